// The list page's controls and their places, its keys, and which of them show and apply.
#include "app/list/list_page.h"

#include "app/list/list_delegate.h"
#include "app/list/list_model.h"
#include "app/list/list_notice_bar.h"
#include "app/session.h"
#include "app/widgets/background_picture.h"
#include "app/widgets/click_label.h"
#include "app/widgets/down_by.h"
#include "app/widgets/enter_presses.h"
#include "app/widgets/guards.h"
#include "app/widgets/key_table.h"
#include "app/widgets/look.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

// Outside any namespace: Q_INIT_RESOURCE declares the resource's initialiser at file scope. The
// check button's icon is among the checks' pictures.
static void initCheckResources()
{
    Q_INIT_RESOURCE(check_resources);
}

namespace {

QToolButton *glyphButton(QWidget *parent, const QString &glyph, const QString &hint, QSize size, int iconSize)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon(glyph));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(size);
    // Reached with Tab and pressed with Space, yet a click leaves the focus where the user works.
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(
        QStringLiteral("QToolButton:focus { border: 1px solid rgb(0, 0, 128); border-radius: 3px; }"));
    pressWithEnter(button);
    return button;
}

// A command of the row above the list: its glyph with its caption beside it.
QToolButton *rowCommand(QWidget *parent, const QString &glyph, const QString &hint, const QString &caption, int width)
{
    QToolButton *button = glyphButton(parent, glyph, hint, QSize(width, 24), 18);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFont(fontOf(QStringLiteral("Tahoma"), 11, true));
    return button;
}

// A widget `left` pixels in from the left of its row.
QHBoxLayout *indented(int left, QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(left);
    row->addWidget(widget);
    row->addStretch(1);
    return row;
}

} // namespace

ListPage::ListPage(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    initCheckResources();
    setObjectName(QStringLiteral("listPage"));
    setAccessibleName(tr("Main"));
    // A grid of one cell: the picture, and over its middle what a load shows while it reads.
    auto *fill = new QGridLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    m_picture = new BackgroundPicture(this);
    m_picture->setObjectName(QStringLiteral("listPicture"));
    m_picture->setTrim(BackgroundPicture::Trim::PageEdge);
    fill->addWidget(m_picture, 0, 0);

    m_openButton = glyphButton(m_picture, QStringLiteral(":/images/open.svg"),
                               withKey(tr("Choose a file"), KeyCommand::OpenWorkbook), QSize(59, 66), 48);
    m_openButton->setObjectName(QStringLiteral("openButton"));
    connect(m_openButton, &QToolButton::clicked, this, &ListPage::openWorkbookRequested);
    // Beside a workbook of one's own, a schedule that several people share in a store.
    auto *openMenu = new QMenu(m_openButton);
    QAction *openStore =
        openMenu->addAction(tr("Open a Shared Schedule…") + QLatin1Char('\t') + keyText(KeyCommand::OpenStore));
    openStore->setObjectName(QStringLiteral("openStoreAction"));
    connect(openStore, &QAction::triggered, this, &ListPage::openStoreRequested);
    m_openButton->setMenu(openMenu);
    m_openButton->setPopupMode(QToolButton::MenuButtonPopup);

    m_fileLink = linkLabel(m_picture, tr("File"), fontOf(QStringLiteral("Verdana"), 11), QStringLiteral("navy"));
    m_fileLink->setObjectName(QStringLiteral("fileLink"));
    m_fileLink->hide();
    connect(m_fileLink, &ClickLabel::clicked, this, &ListPage::workbookFileRequested);

    m_sheetSelector = new QComboBox(m_picture);
    m_sheetSelector->setObjectName(QStringLiteral("sheetSelector"));
    m_sheetSelector->setFixedSize(253, 21);
    m_sheetSelector->setFont(fontOf(QStringLiteral("Verdana"), 11));
    m_sheetSelector->setToolTip(tr("Department"));
    connectGuarded(this, m_sheetSelector, &QComboBox::activated, &ListPage::onSheetChosen);

    buildYearSelector();
    buildSearch();
    buildNoticeBars();
    buildGrid();
    buildCommands();
    layOutPage();
    setupKeys();
    setupTabOrder();
}

void ListPage::layOutPage()
{
    // Left of the list: the open button, and below it the arrows that move an employee.
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addSpacerItem(new QSpacerItem(84, 15, QSizePolicy::Fixed, QSizePolicy::Fixed));
    left->addLayout(indented(9, m_openButton));
    left->addSpacing(29);
    left->addLayout(indented(19, m_moveUpButton));
    left->addSpacing(7);
    left->addLayout(indented(19, m_moveDownButton));
    left->addStretch(1);

    // Above the list: the file, then from the right "Запись", "Расчёт", "Обзор", "Проверка", "Печать".
    auto *commands = new QHBoxLayout;
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(0);
    commands->addLayout(downBy(5, m_fileLink));
    commands->addStretch(1);
    const std::pair<QWidget *, int> row[] = {
        {m_printButton, 4}, {m_checkButton, 4}, {m_overviewButton, 8}, {m_recalculateButton, 8}, {m_saveButton, 8}};
    for (const auto &[command, gap] : row) {
        commands->addWidget(command);
        commands->addSpacing(gap);
    }

    // The worksheet and the year at the left, the search at the right.
    auto *selectors = new QHBoxLayout;
    selectors->setContentsMargins(0, 0, 0, 0);
    selectors->setSpacing(0);
    selectors->addWidget(m_sheetSelector);
    selectors->addSpacing(11);
    selectors->addWidget(m_yearLabel);
    selectors->addSpacing(2);
    selectors->addWidget(m_yearSelector);
    selectors->addSpacing(10);
    selectors->addStretch(1);
    selectors->addWidget(m_searchStatus);
    selectors->addSpacing(6);
    selectors->addWidget(m_searchField);

    // The list takes the room; below it the one place of the bars, kept while none shows so that
    // the list does not change its height as they come and go.
    auto *barSlot = new QWidget(m_picture);
    barSlot->setObjectName(QStringLiteral("noticeBarSlot"));
    barSlot->setFixedHeight(20);
    auto *bars = new QGridLayout(barSlot);
    bars->setContentsMargins(0, 0, 0, 0);
    for (NoticeBar *bar : {m_yearOfferBar, m_recalcOfferBar, m_savedBar})
        bars->addWidget(bar, 0, 0);

    auto *main = new QVBoxLayout;
    main->setContentsMargins(0, 34, 74, 2);
    main->setSpacing(0);
    main->addLayout(commands);
    main->addSpacing(8);
    main->addLayout(selectors);
    main->addSpacing(9);
    main->addWidget(m_grid, 1);
    main->addSpacing(2);
    main->addWidget(barSlot);

    auto *page = new QHBoxLayout(m_picture);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(left);
    page->addLayout(main, 1);
    // The file's name is shortened to the room the commands leave it, as that room changes.
    m_picture->installEventFilter(this);
}

void ListPage::showOverPage(QWidget *overlay)
{
    static_cast<QGridLayout *>(layout())->addWidget(overlay, 0, 0, Qt::AlignCenter);
    overlay->show();
    overlay->raise();
}

void ListPage::buildGrid()
{
    m_model = new ListModel(m_session.schedule(), m_session.shownSheet(), this);
    m_grid = new QTableView(m_picture);
    m_grid->setObjectName(QStringLiteral("listGrid"));
    m_grid->setFont(fontOf(QStringLiteral("Tahoma"), 11));
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new ListDelegate(m_grid));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_grid->setWordWrap(true);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(ListModel::DefaultRowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(2 * ListModel::DefaultRowHeight); // the least a data row has
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setFixedHeight(ListModel::DefaultRowHeight);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setFont(m_grid->font());
    m_grid->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(240, 251, 255); color: black;"
                                         " border: none; border-right: 1px solid rgb(200, 214, 230);"
                                         " border-bottom: 1px solid rgb(200, 214, 230); padding: 0 2px; }"
                                         "QTableView { gridline-color: rgb(200, 214, 230); background: white;"
                                         " selection-background-color: rgb(204, 228, 247); selection-color: black; }"));
    QPalette gridPalette = m_grid->palette();
    gridPalette.setColor(QPalette::Highlight, QColor(204, 228, 247));
    gridPalette.setColor(QPalette::HighlightedText, Qt::black);
    m_grid->setPalette(gridPalette);
    m_grid->hide();
    // The checks waiting for a load's list to show learn when it has painted.
    m_grid->viewport()->installEventFilter(this);
    // A letter typed in the list begins a search rather than jumping by the order number.
    m_grid->installEventFilter(this);
    connectGuarded(this, m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, &ListPage::onListRowChosen);
    connectGuarded(this, m_grid, &QTableView::clicked, &ListPage::onListRowChosen);
    connectGuarded(this, m_grid, &QTableView::doubleClicked, &ListPage::onOpenCard);
}

void ListPage::buildCommands()
{
    m_moveUpButton = glyphButton(m_picture, QStringLiteral(":/images/up.svg"), tr("Move up"), QSize(33, 33), 26);
    m_moveUpButton->setObjectName(QStringLiteral("moveUpButton"));
    m_moveDownButton = glyphButton(m_picture, QStringLiteral(":/images/down.svg"), tr("Move down"), QSize(33, 33), 26);
    m_moveDownButton->setObjectName(QStringLiteral("moveDownButton"));
    connectGuarded(this, m_moveUpButton, &QToolButton::clicked, &ListPage::onMoveUp);
    connectGuarded(this, m_moveDownButton, &QToolButton::clicked, &ListPage::onMoveDown);

    // The row of commands above the list, from the right: "Запись", "Расчёт", "Обзор", "Проверка", "Печать".
    m_recalculateButton =
        rowCommand(m_picture, QStringLiteral(":/images/calc.svg"),
                   withKey(tr("Calculate all records"), KeyCommand::Recalculate), tr("Calculate"), 79);
    m_recalculateButton->setObjectName(QStringLiteral("recalculateButton"));
    m_saveButton = rowCommand(m_picture, QStringLiteral(":/images/save.svg"),
                              withKey(tr("Save to an Excel file"), KeyCommand::SaveWorkbook), tr("Save"), 97);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    buildSaveMenu();
    m_overviewButton = rowCommand(m_picture, QStringLiteral(":/images/overview.svg"),
                                  withKey(tr("Who is away when"), KeyCommand::Overview), tr("Overview"), 79);
    m_overviewButton->setObjectName(QStringLiteral("overviewButton"));
    connectGuarded(this, m_recalculateButton, &QToolButton::clicked, &ListPage::onRecalculateAll);
    connect(m_overviewButton, &QToolButton::clicked, this, &ListPage::overviewRequested);

    m_checkButton =
        rowCommand(m_picture, QStringLiteral(":/check/images/check.svg"),
                   withKey(tr("Check the schedule against the Labour Code"), KeyCommand::Checks), tr("Check"), 91);
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    connect(m_checkButton, &QToolButton::clicked, this, &ListPage::checksRequested);

    m_printButton = rowCommand(
        m_picture, QStringLiteral(":/images/print.svg"),
        tr("Print the vacation schedule (%1) and the vacation notices").arg(keyText(KeyCommand::PrintSchedule)),
        tr("Print"), 79);
    m_printButton->setObjectName(QStringLiteral("printButton"));
    m_printButton->setPopupMode(QToolButton::InstantPopup);

    for (QWidget *hidden : {static_cast<QWidget *>(m_moveUpButton), static_cast<QWidget *>(m_moveDownButton),
                            static_cast<QWidget *>(m_recalculateButton), static_cast<QWidget *>(m_saveButton),
                            static_cast<QWidget *>(m_overviewButton), static_cast<QWidget *>(m_checkButton),
                            static_cast<QWidget *>(m_printButton), static_cast<QWidget *>(m_sheetSelector)})
        hidden->hide();
}

void ListPage::setupKeys()
{
    // The list page's keys work wherever the focus is on the page; the card has keys of its own.
    const auto pageKey = [this](KeyCommand command, QWidget *scope, Qt::ShortcutContext context, const char *name,
                                auto run) {
        QAction *action = addKeyAction(scope, command, context, name);
        connect(action, &QAction::triggered, this, [this, run] { runGuarded(this, run); });
    };
    const auto withChildren = Qt::WidgetWithChildrenShortcut;
    pageKey(KeyCommand::OpenWorkbook, this, withChildren, "openKey", [this] { emit openWorkbookRequested(); });
    pageKey(KeyCommand::OpenStore, this, withChildren, "openStoreKey", [this] { emit openStoreRequested(); });
    pageKey(KeyCommand::Recalculate, this, withChildren, "recalculateKey", [this] {
        if (!m_recalculateButton->isHidden())
            onRecalculateAll();
    });
    pageKey(KeyCommand::OpenCard, m_grid, Qt::WidgetShortcut, "openCardKey", [this] { onOpenCard(); });
    // The overview's and the checks' keys work anywhere in the window while the list page shows,
    // even where the frameless window holds the focus nowhere.
    pageKey(KeyCommand::Overview, this, Qt::WindowShortcut, "overviewKey", [this] {
        if (m_overviewButton->isVisible())
            emit overviewRequested();
    });
    pageKey(KeyCommand::Checks, this, Qt::WindowShortcut, "checksKey", [this] {
        if (m_checkButton->isVisible())
            emit checksRequested();
    });
}

void ListPage::setupTabOrder()
{
    // Tab walks the page from the open button and the file through the selectors and the search to
    // the commands above the list, the list and its arrows, and the bars below it; the window's
    // caption buttons follow. A click on a button leaves the focus where it was.
    m_fileLink->setFocusPolicy(Qt::TabFocus);
    m_grid->setFocusPolicy(Qt::StrongFocus);
    m_grid->setTabKeyNavigation(false); // rows are walked with the arrows; Tab leaves the list
    QList<QWidget *> order{m_openButton,  m_fileLink,     m_sheetSelector,  m_yearSelector,      m_searchField,
                           m_printButton, m_checkButton,  m_overviewButton, m_recalculateButton, m_saveButton,
                           m_grid,        m_moveUpButton, m_moveDownButton};
    for (NoticeBar *bar : {m_yearOfferBar, m_recalcOfferBar, m_savedBar})
        order << bar->action() << bar->dismiss();
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

// "Запись" writes the workbook that is open; its arrow offers writing it elsewhere too. The menu's
// entries carry the keys, which work on the page while a workbook is loaded.
void ListPage::buildSaveMenu()
{
    auto *menu = new QMenu(m_saveButton);
    menu->setObjectName(QStringLiteral("saveMenu"));
    m_saveAction = menu->addAction(tr("Save Workbook"));
    m_saveAction->setObjectName(QStringLiteral("saveAction"));
    m_saveAction->setToolTip(tr("Save the schedule into the workbook that is open"));
    m_saveAction->setShortcuts(keysOf(KeyCommand::SaveWorkbook));
    m_saveAsAction = menu->addAction(tr("Save Workbook As…"));
    m_saveAsAction->setObjectName(QStringLiteral("saveAsAction"));
    m_saveAsAction->setToolTip(tr("Save the schedule into a copy of the workbook under another name"));
    m_saveAsAction->setShortcuts(keysOf(KeyCommand::SaveWorkbookAs));
    for (QAction *action : {m_saveAction, m_saveAsAction}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    m_saveButton->setMenu(menu);
    m_saveButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_saveButton, &QToolButton::clicked, this, &ListPage::saveRequested);
    connect(m_saveAction, &QAction::triggered, this, &ListPage::saveRequested);
    connect(m_saveAsAction, &QAction::triggered, this, &ListPage::saveAsRequested);
}

void ListPage::setPrintMenu(QMenu *menu)
{
    m_printButton->setMenu(menu);
    // The shortcuts work on the list page while there is a schedule to print.
    for (QAction *action : menu->actions()) {
        addAction(action);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
}

void ListPage::setPicture(const QString &resource)
{
    m_picture->setPicture(resource);
}

bool ListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::Resize && !m_fileLink->isHidden())
        fitFileLink();
    if (watched == m_grid && event->type() == QEvent::Resize)
        fitColumns();
    if (watched == m_grid->viewport() && event->type() == QEvent::Paint)
        emit gridPainted();
    if (watched == m_grid && event->type() == QEvent::KeyPress && startSearchWith(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ListPage::updateControls()
{
    const int row = selectedRow();
    const bool loaded = m_session.loaded();
    m_grid->setVisible(loaded);
    // An employee changes places with the next one above or below; a row that holds no employee
    // is not moved.
    const bool employee = m_session.isEmployeeRow(row);
    m_moveUpButton->setVisible(loaded);
    m_moveUpButton->setEnabled(employee && m_session.previousEmployeeRow(row) > 0);
    m_moveDownButton->setVisible(loaded);
    m_moveDownButton->setEnabled(employee && m_session.nextEmployeeRow(row) > 0);
    for (QWidget *command : {static_cast<QWidget *>(m_sheetSelector), static_cast<QWidget *>(m_yearLabel),
                             static_cast<QWidget *>(m_searchField), static_cast<QWidget *>(m_searchStatus),
                             static_cast<QWidget *>(m_yearSelector), static_cast<QWidget *>(m_saveButton),
                             static_cast<QWidget *>(m_checkButton), static_cast<QWidget *>(m_recalculateButton),
                             static_cast<QWidget *>(m_overviewButton), static_cast<QWidget *>(m_printButton)})
        command->setVisible(loaded);
    m_saveAction->setEnabled(loaded);
    m_saveAsAction->setEnabled(loaded);
}
