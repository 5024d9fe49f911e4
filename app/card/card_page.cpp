// The card page built: its header, the entitlement grid with the kinds menu, the year calendar with
// the period menu, the view and commit buttons, the card's keys and its two message lines. Every
// control gets an object name after its role, the name the window's tests find it by.
#include "app/card/card_page.h"

#include "app/card/card_calendar_delegate.h"
#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/entitlement_delegate.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/kind_colour.h"
#include "calendar/vacation_kinds.h"
#include "app/window/background_picture.h"
#include "app/window/enter_presses.h"
#include "app/window/key_table.h"
#include "app/window/look.h"
#include "app/session.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

static void initCardResources() { Q_INIT_RESOURCE(card_resources); }

namespace {

const QColor Navy(0, 0, 128);
const QColor GridLine(176, 190, 210);

constexpr int CalendarColumn0 = 121;   // 120 px of cell and its grid line
constexpr int CalendarColumn = 19;     // 18 px of cell and its grid line
constexpr int CalendarRow = 21;        // 20 px of cell and its grid line
constexpr int EntitlementWidths[EntitlementModel::ColumnCount] = {70, 80, 80, 40};
constexpr int EntitlementRow = 18;

QLabel *label(QWidget *parent, const char *name, const QString &text, QPoint place, const QFont &font,
              const QColor &colour = Qt::black)
{
    QLabel *result = transparentLabel(parent, text, font, colour);
    result->setObjectName(QLatin1String(name));
    result->move(place);
    return result;
}

// A caption before a value: it ends just short of the values' column, whatever the font's width,
// so a wider fallback font never runs it into its value.
QLabel *caption(QWidget *parent, const char *name, const QString &text, int y, const QFont &font)
{
    constexpr int captionsEnd = 104;
    QLabel *result = label(parent, name, text, {0, y}, font, Navy);
    result->move(captionsEnd - result->width(), y);
    return result;
}

// A value label: the width it may fill is fixed, so a long text is cut rather than running into
// the entitlement grid; the whole text is in the tooltip.
QLabel *valueLabel(QWidget *parent, const char *name, const QString &text, QPoint place, int width,
                   const QFont &font, const QColor &colour = Qt::black)
{
    QLabel *result = label(parent, name, text, place, font, colour);
    result->resize(width, result->height());
    return result;
}

const QString ButtonStyle = QStringLiteral(
    "QToolButton { color: rgb(0, 0, 110); border: 1px solid rgba(0, 0, 80, 90); border-radius: 4px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255, 255, 255),"
    " stop:1 rgb(214, 228, 247)); padding: 0 2px; }"
    "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 rgb(255, 255, 255), stop:1 rgb(188, 212, 245)); border-color: rgb(40, 83, 172); }"
    "QToolButton:pressed { background: rgb(176, 200, 236); }"
    "QToolButton:focus { border: 2px solid rgb(0, 0, 128); }");

QToolButton *glyphButton(QWidget *parent, const char *name, const QString &glyph, const QString &hint,
                         QRect place, const QString &caption = {})
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/card/images/") + glyph));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(place);
    // Reached with Tab and pressed with Space, yet a click leaves the focus where the user works.
    button->setFocusPolicy(Qt::TabFocus);
    pressWithEnter(button);
    button->setStyleSheet(ButtonStyle);
    if (caption.isEmpty()) {
        button->setIconSize(place.size() - QSize(9, 9));
    } else {
        button->setText(caption);
        button->setFont(fontOf(QStringLiteral("Tahoma"), 11, true));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

// A swatch of the colour the grids give a kind, so the menu shows what a choice will look like.
// A message line under the calendar: three lines of text in the place of the status line.
// `style` is the rule's body: the rule names the line, since one for any QLabel would style the
// line's tooltip too.
QLabel *messageLine(QWidget *parent, const char *name, const QString &style)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(54, 435, 432, 46);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setFont(fontOf(QStringLiteral("Tahoma"), 11));
    line->setStyleSheet(QStringLiteral("QLabel#%1 { %2 }").arg(QLatin1String(name), style));
    line->hide();
    return line;
}

QIcon kindSwatch(const QString &kind)
{
    QPixmap swatch(14, 14);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(QColor(0, 0, 80, 140));
    painter.setBrush(QColor::fromRgb(kindColour(kind)));
    painter.drawRect(1, 1, 11, 11);
    return QIcon(swatch);
}

void setFixedSections(QHeaderView *header, int size)
{
    header->hide();
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(size);
    header->setSectionResizeMode(QHeaderView::Fixed);
}

void makePlainGrid(QTableView *grid, const char *name)
{
    grid->setObjectName(QLatin1String(name));
    grid->setFrameShape(QFrame::NoFrame);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setTabKeyNavigation(false);
    grid->setAutoScroll(false);
    grid->setCornerButtonEnabled(false);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->setFont(fontOf(QStringLiteral("Tahoma"), 11));
}

} // namespace

CardPage::CardPage(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    initCardResources();
    setObjectName(QStringLiteral("cardPage"));
    setAccessibleName(tr("Расчет"));

    auto *fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    m_backgroundPanel = new QFrame(this);
    m_backgroundPanel->setObjectName(QStringLiteral("backgroundPanel"));
    m_backgroundPanel->setAutoFillBackground(true);
    QPalette pagePalette = m_backgroundPanel->palette();
    pagePalette.setColor(QPalette::Window, WindowColour);
    m_backgroundPanel->setPalette(pagePalette);
    fill->addWidget(m_backgroundPanel);

    m_cardPicture = new BackgroundPicture(m_backgroundPanel);
    m_cardPicture->setObjectName(QStringLiteral("cardPicture"));
    m_cardPicture->setPicture(QStringLiteral(":/images/background.svg"));
    // The picture carries every control of the page, so it must take the mouse: a widget that is
    // transparent for mouse events hides its children from clicks as well. A press on the bare
    // picture drags the window, as on the other page.
    auto *picture = new QHBoxLayout(m_backgroundPanel);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(m_cardPicture);

    buildHeader();
    buildEntitlementGrid();
    buildCalendar();
    buildButtons();
    buildMessageLines();
    attachModels();
    connectControls();
    connectKeys();
    // A period computed anywhere (a click, a typed count) may change which buttons apply.
    m_session.card.periodComputed = [this] { updateControls(); };
}

void CardPage::buildHeader()
{
    m_headerPanel = new QFrame(m_cardPicture);
    m_headerPanel->setObjectName(QStringLiteral("headerPanel"));
    m_headerPanel->setGeometry(55, 37, 821, 113);
    m_headerPanel->setAutoFillBackground(true);
    m_headerPanel->setPalette(m_backgroundPanel->palette());
    m_headerPanel->setFrameShape(QFrame::StyledPanel);
    m_headerPanel->setStyleSheet(QStringLiteral(
        "QFrame#headerPanel { background: rgb(147, 184, 230); border: 1px solid rgba(0, 0, 80, 70);"
        " border-radius: 6px; }"));
    const QFont tahoma = fontOf(QStringLiteral("Tahoma"), 11);
    m_headerPanel->setFont(tahoma);

    QWidget *panel = m_headerPanel;
    m_sheetCaption = caption(panel, "sheetCaption", tr("Подразделение :"), 19, tahoma);
    m_sheetLabel = valueLabel(panel, "sheetLabel", tr("Подразделение"), {108, 19}, 345, tahoma);
    m_personnelCaption = caption(panel, "personnelCaption", tr("Таб № :"), 42, tahoma);
    m_personnelLabel = valueLabel(panel, "personnelLabel", tr("Таб№"), {108, 42}, 345, tahoma);
    m_nameCaption = caption(panel, "nameCaption", tr("ФИО :"), 65, tahoma);
    m_nameLabel = valueLabel(panel, "nameLabel", tr("ФИО"), {108, 64}, 345,
                             fontOf(QStringLiteral("Verdana"), 12), QColor(128, 0, 0));
    m_positionCaption = caption(panel, "positionCaption", tr("Должн Проф :"), 88, tahoma);
    m_positionLabel = valueLabel(panel, "positionLabel", tr("Должн Проф"), {108, 88}, 345, tahoma);
    m_totalCaption = label(panel, "totalCaption", tr("Всего :"), {757, 24},
                           fontOf(QStringLiteral("Arial"), 12, true));
    m_totalLabel = label(panel, "totalLabel", QStringLiteral("45"), {745, 44}, fontOf(QStringLiteral("Arial"), 21, true),
                         QColor(255, 255, 0));
    m_totalLabel->resize(64, m_totalLabel->height());
    m_totalLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void CardPage::buildEntitlementGrid()
{
    m_entitlementGrid = new EntitlementGrid(m_headerPanel);
    QTableView *grid = m_entitlementGrid;
    makePlainGrid(grid, "entitlementGrid");
    grid->setShowGrid(false);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                          | QAbstractItemView::EditKeyPressed);
    setFixedSections(grid->verticalHeader(), EntitlementRow);
    setFixedSections(grid->horizontalHeader(), EntitlementWidths[0]);
    grid->setGeometry(461, 20, 270, 2 * EntitlementRow);
    m_entitlementDelegate = new EntitlementDelegate(grid);
    grid->setItemDelegate(m_entitlementDelegate);
    grid->setToolTip(tr("Дни: введите число дней; правая кнопка мыши: вид отпуска, "
                        "добавить (%1) или удалить строку (%2)")
                         .arg(keyText(KeyCommand::AddPeriodRow), keyText(KeyCommand::DeletePeriodRow)));

    // The kinds menu with its row entries.
    m_kindsMenu = new QMenu(this);
    m_kindsMenu->setObjectName(QStringLiteral("kindsMenu"));
    const char *kindNames[] = {"mainKindAction", "additionalKindAction", "harmfulKindAction",
                               "irregularKindAction", "agreementKindAction", "seniorityKindAction"};
    for (int tag = 0; tag < 6; ++tag) {
        const QString kind = VacationKinds::captions()[std::size_t(tag)];
        m_kindActions[tag] = m_kindsMenu->addAction(kind);
        m_kindActions[tag]->setObjectName(QLatin1String(kindNames[tag]));
        m_kindActions[tag]->setData(tag);
        m_kindActions[tag]->setIcon(kindSwatch(kind));
    }
    m_kindsMenu->addSeparator()->setObjectName(QStringLiteral("rowActionSeparator"));
    m_addRowAction = m_kindsMenu->addAction(tr("Добавить строку"));
    m_addRowAction->setObjectName(QStringLiteral("addRowAction"));
    m_addRowAction->setShortcuts(keysOf(KeyCommand::AddPeriodRow));
    m_deleteRowAction = m_kindsMenu->addAction(tr("Удалить строку"));
    m_deleteRowAction->setObjectName(QStringLiteral("deleteRowAction"));
    m_deleteRowAction->setShortcuts(keysOf(KeyCommand::DeletePeriodRow));
    for (QAction *rowAction : {m_addRowAction, m_deleteRowAction}) {
        // Taken while the focus is in the grid or in its in-place editor, and only there.
        rowAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid->addAction(rowAction);
    }
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_kindsMenu->popup(m_entitlementGrid->viewport()->mapToGlobal(at)); });
}

void CardPage::buildCalendar()
{
    m_calendarGrid = new CardCalendarGrid(m_cardPicture);
    QTableView *grid = m_calendarGrid;
    makePlainGrid(grid, "calendarGrid");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(true);
    grid->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(176, 190, 210); }"));
    setFixedSections(grid->verticalHeader(), CalendarRow);
    setFixedSections(grid->horizontalHeader(), CalendarColumn);
    grid->setGeometry(54, 157, 824, 273);
    grid->setItemDelegate(new CardCalendarDelegate(grid));
    grid->setMouseTracking(true);
    QPalette gridPalette = grid->palette();
    gridPalette.setColor(QPalette::Base, GridLine);
    grid->setPalette(gridPalette);
    m_periodMenu = new QMenu(this);
    m_periodMenu->setObjectName(QStringLiteral("periodMenu"));
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_periodMenu->popup(m_calendarGrid->viewport()->mapToGlobal(at)); });
}

void CardPage::buildButtons()
{
    QWidget *picture = m_cardPicture;
    m_laterViewButton = glyphButton(picture, "laterViewButton", QStringLiteral("card_later.svg"),
                                    tr("Апрель – март следующего года"), {11, 158, 33, 33});
    m_earlierViewButton = glyphButton(picture, "earlierViewButton", QStringLiteral("card_earlier.svg"),
                                      tr("Январь – декабрь"), {11, 198, 33, 33});
    m_earlierViewButton->hide();

    m_previousEmployeeButton = glyphButton(picture, "previousEmployeeButton", QStringLiteral("card_previous.svg"),
                                           tr("Предыдущий сотрудник"), {496, 448, 79, 24},
                                           tr("Пред."));
    m_nextEmployeeButton = glyphButton(picture, "nextEmployeeButton", QStringLiteral("card_next.svg"),
                                       tr("Следующий сотрудник"), {581, 448, 79, 24},
                                       tr("След."));
    m_nextEmployeeButton->setLayoutDirection(Qt::RightToLeft);
    m_saveCardButton = glyphButton(picture, "saveCardButton", QStringLiteral("card_save.svg"),
                                   tr("Сохранить изменения"), {685, 449, 79, 24}, tr("Сохр."));
    m_cancelCardButton = glyphButton(picture, "cancelCardButton", QStringLiteral("card_cancel.svg"),
                                     tr("Отменить изменения"), {793, 449, 79, 24}, tr("Отмена"));
    m_backToListButton = glyphButton(picture, "backToListButton", QStringLiteral("card_list.svg"),
                                     tr("Вернуться к списку"), {793, 449, 79, 24}, tr("Список"));
    m_saveCardButton->hide();
    m_cancelCardButton->hide();

    const auto pageKey = [this](const char *name, KeyCommand command, QToolButton *button) {
        if (button)
            button->setToolTip(withKey(button->toolTip(), command));
        return addKeyAction(this, command, Qt::WidgetWithChildrenShortcut, name);
    };
    m_saveKey = pageKey("saveKey", KeyCommand::SaveCard, m_saveCardButton);
    m_cancelKey = pageKey("cancelKey", KeyCommand::CancelCard, m_cancelCardButton);
    m_backToListButton->setToolTip(withKey(m_backToListButton->toolTip(), KeyCommand::CancelCard));
    m_nextKey = pageKey("nextKey", KeyCommand::NextEmployee, m_nextEmployeeButton);
    m_previousKey = pageKey("previousKey", KeyCommand::PreviousEmployee, m_previousEmployeeButton);

    // Tab goes from the grid of periods to the calendar, its view buttons and the card's buttons.
    setTabOrder(m_entitlementGrid, m_calendarGrid);
    setTabOrder(m_calendarGrid, m_laterViewButton);
    setTabOrder(m_laterViewButton, m_earlierViewButton);
    setTabOrder(m_earlierViewButton, m_previousEmployeeButton);
    setTabOrder(m_previousEmployeeButton, m_nextEmployeeButton);
    setTabOrder(m_nextEmployeeButton, m_saveCardButton);
    setTabOrder(m_saveCardButton, m_cancelCardButton);
    setTabOrder(m_cancelCardButton, m_backToListButton);
}

void CardPage::buildMessageLines()
{
    m_statusLine = messageLine(m_cardPicture, "statusLine", QStringLiteral(
        "color: rgb(128, 0, 0); background: rgb(255, 248, 214);"
        " border: 1px solid rgb(222, 200, 120); border-radius: 3px; padding: 1px 6px;"));
    m_findingsLine = messageLine(m_cardPicture, "findingsLine", QStringLiteral(
        "color: rgb(150, 20, 20); background: rgb(255, 236, 236);"
        " border: 1px solid rgb(224, 150, 150); border-radius: 3px; padding: 1px 6px;"));
    // The card's own messages cover the findings while they last.
    m_statusLine->raise();
}

void CardPage::attachModels()
{
    m_calendarModel = new CardCalendarModel(m_session.card, m_session.viewStart, this);
    m_entitlementModel = new EntitlementModel(m_session.card, this);
    m_calendarGrid->setModel(m_calendarModel);
    m_entitlementGrid->setModel(m_entitlementModel);
    sizeGridColumns();
    fitEntitlementGrid();
}

void CardPage::sizeGridColumns()
{
    m_calendarGrid->setColumnWidth(0, CalendarColumn0);
    for (int c = 0; c < EntitlementModel::ColumnCount; ++c)
        m_entitlementGrid->setColumnWidth(c, EntitlementWidths[c]);
    m_entitlementGrid->verticalHeader()->setDefaultSectionSize(EntitlementRow);
}

void CardPage::fitEntitlementGrid()
{
    const int rows = m_entitlementModel ? m_entitlementModel->rowCount() : 2;
    m_entitlementGrid->resize(m_entitlementGrid->width(), EntitlementRow * rows);
}

void CardPage::showStatus(const QString &text)
{
    m_statusLine->setText(text);
    m_statusLine->setToolTip(text);
    m_statusLine->show();
}

void CardPage::clearStatus()
{
    m_statusLine->clear();
    m_statusLine->hide();
}

void CardPage::showFindings(const QString &text, const QString &toolTip)
{
    m_findingsLine->setText(text);
    m_findingsLine->setToolTip(toolTip);
    m_findingsLine->setVisible(!text.isEmpty());
}
