// The card page built: its header, the entitlement grid with the kinds menu, the year calendar with
// the period menu, the view and commit buttons, the card's keys and its two message lines. Every
// control gets an object name after its role, the name the window's tests find it by.
#include "app/card/card_page.h"

#include "app/card/card_calendar_delegate.h"
#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/card_editing.h"
#include "app/card/card_navigation.h"
#include "app/card/entitlement_delegate.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/kind_colour.h"
#include "calendar/vacation_kinds.h"
#include "app/widgets/background_picture.h"
#include "app/widgets/down_by.h"
#include "app/widgets/enter_presses.h"
#include "app/widgets/key_table.h"
#include "app/widgets/look.h"
#include "app/session.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

static void initCardResources()
{
    Q_INIT_RESOURCE(card_resources);
}

namespace {

const QColor Navy(0, 0, 128);
const QColor GridLine(176, 190, 210);

constexpr int CalendarColumn0 = 121; // 120 px of cell and its grid line
constexpr int CalendarColumn = 19;   // 18 px of cell and its grid line
constexpr int CalendarRow = 21;      // 20 px of cell and its grid line
constexpr int EntitlementWidths[EntitlementModel::ColumnCount] = {70, 80, 80, 40};
constexpr int EntitlementRow = 18;
// Where the entitlement grid stands in the header panel: 20 px down, 2 px when its five rows and
// more would run out of the panel there.
constexpr int EntitlementTop = 20;
constexpr int TallEntitlementTop = 2;
constexpr int TallEntitlementRows = 5;
// The header panel's border, inside which its layout begins.
constexpr int PanelBorder = 1;

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              const QColor &colour = Qt::black)
{
    QLabel *result = transparentLabel(parent, text, font, colour);
    result->setObjectName(QLatin1String(name));
    return result;
}

// A caption before a value, laid out to end just short of the values' column whatever the font's
// width, so a wider fallback font never runs it into its value.
QLabel *caption(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    return label(parent, name, text, font, Navy);
}

// A value label: it fills its column and no more, so a long text is cut rather than running into
// the entitlement grid; the whole text is in the tooltip.
QLabel *valueLabel(QWidget *parent, const char *name, const QString &text, const QFont &font,
                   const QColor &colour = Qt::black)
{
    QLabel *result = label(parent, name, text, font, colour);
    result->setMinimumWidth(345);
    result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return result;
}

// Shown or hidden, a button keeps its place: the card's buttons stand where they always stand.
void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

const QString ButtonStyle =
    QStringLiteral("QToolButton { color: rgb(0, 0, 110); border: 1px solid rgba(0, 0, 80, 90); border-radius: 4px;"
                   " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255, 255, 255),"
                   " stop:1 rgb(214, 228, 247)); padding: 0 2px; }"
                   "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                   " stop:0 rgb(255, 255, 255), stop:1 rgb(188, 212, 245)); border-color: rgb(40, 83, 172); }"
                   "QToolButton:pressed { background: rgb(176, 200, 236); }"
                   "QToolButton:focus { border: 2px solid rgb(0, 0, 128); }");

QToolButton *glyphButton(QWidget *parent, const char *name, const QString &glyph, const QString &hint, QSize size,
                         const QString &caption = {})
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/card/images/") + glyph));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(size);
    keepPlaceWhenHidden(button);
    // Reached with Tab and pressed with Space, yet a click leaves the focus where the user works.
    button->setFocusPolicy(Qt::TabFocus);
    pressWithEnter(button);
    button->setStyleSheet(ButtonStyle);
    if (caption.isEmpty()) {
        button->setIconSize(size - QSize(9, 9));
    } else {
        button->setText(caption);
        button->setFont(fontOf(QStringLiteral("Tahoma"), 11, true));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

// A message line under the calendar: three lines of text, the status line and the findings' line
// in one place, as wide as the room left of the buttons.
// `style` is the rule's body: the rule names the line, since one for any QLabel would style the
// line's tooltip too.
QLabel *messageLine(QWidget *parent, const char *name, const QString &style)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setMinimumWidth(432);
    line->setFixedHeight(46);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setFont(fontOf(QStringLiteral("Tahoma"), 11));
    line->setStyleSheet(QStringLiteral("QLabel#%1 { %2 }").arg(QLatin1String(name), style));
    // Said or not, the lines keep their place, and the buttons beside them theirs.
    keepPlaceWhenHidden(line);
    line->hide();
    return line;
}

// A swatch of the colour the grids give a kind, so the menu shows what a choice will look like.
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
    setAccessibleName(tr("Calculation"));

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
    layOutPage();
    attachModels();
    m_editing = new CardEditing(*this, m_session);
    m_navigation = new CardNavigation(*this, *m_editing, m_session);
    connectControls();
    connectKeys();
    // A period computed anywhere (a click, a typed count) may change which buttons apply.
    m_session.card().periodComputed = [this] { updateControls(); };
}

void CardPage::saveCard()
{
    m_navigation->onSaveCard();
}

void CardPage::reopenOnStoredLine()
{
    m_navigation->reopenKeepingRow();
}

void CardPage::buildHeader()
{
    m_headerPanel = new QFrame(m_cardPicture);
    m_headerPanel->setObjectName(QStringLiteral("headerPanel"));
    m_headerPanel->setFixedHeight(113);
    m_headerPanel->setAutoFillBackground(true);
    m_headerPanel->setPalette(m_backgroundPanel->palette());
    m_headerPanel->setFrameShape(QFrame::StyledPanel);
    m_headerPanel->setStyleSheet(
        QStringLiteral("QFrame#headerPanel { background: rgb(147, 184, 230); border: 1px solid rgba(0, 0, 80, 70);"
                       " border-radius: 6px; }"));
    const QFont tahoma = fontOf(QStringLiteral("Tahoma"), 11);
    m_headerPanel->setFont(tahoma);

    QWidget *panel = m_headerPanel;
    m_sheetCaption = caption(panel, "sheetCaption", tr("Department:"), tahoma);
    m_sheetLabel = valueLabel(panel, "sheetLabel", tr("Department"), tahoma);
    m_personnelCaption = caption(panel, "personnelCaption", tr("Personnel No.:"), tahoma);
    m_personnelLabel = valueLabel(panel, "personnelLabel", tr("Personnel No."), tahoma);
    m_nameCaption = caption(panel, "nameCaption", tr("Full name:"), tahoma);
    // The name is written a size larger, a pixel higher than its caption.
    m_nameCaption->setContentsMargins(0, 1, 0, 0);
    m_nameLabel =
        valueLabel(panel, "nameLabel", tr("Full name"), fontOf(QStringLiteral("Verdana"), 12), QColor(128, 0, 0));
    m_positionCaption = caption(panel, "positionCaption", tr("Position:"), tahoma);
    m_positionLabel = valueLabel(panel, "positionLabel", tr("Position"), tahoma);
    m_totalCaption = label(panel, "totalCaption", tr("Total:"), fontOf(QStringLiteral("Arial"), 12, true));
    m_totalLabel = label(panel, "totalLabel", QStringLiteral("45"), fontOf(QStringLiteral("Arial"), 21, true),
                         QColor(255, 255, 0));
    m_totalLabel->setFixedWidth(64);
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
    m_entitlementDelegate = new EntitlementDelegate(grid);
    grid->setItemDelegate(m_entitlementDelegate);
    grid->setToolTip(tr("Days: type the day count; right mouse button: the kind of vacation, add a row (%1) or "
                        "delete it (%2), move the period (%3) or record its actual start (%4)")
                         .arg(keyText(KeyCommand::AddPeriodRow), keyText(KeyCommand::DeletePeriodRow),
                              keyText(KeyCommand::MovePart), keyText(KeyCommand::RecordActualStart)));

    // The kinds menu with its row entries.
    m_kindsMenu = new QMenu(this);
    m_kindsMenu->setObjectName(QStringLiteral("kindsMenu"));
    const char *kindNames[] = {"mainKindAction",      "additionalKindAction", "harmfulKindAction",
                               "irregularKindAction", "agreementKindAction",  "seniorityKindAction"};
    for (int tag = 0; tag < 6; ++tag) {
        const QString kind = VacationKinds::captions()[std::size_t(tag)];
        m_kindActions[tag] = m_kindsMenu->addAction(kind);
        m_kindActions[tag]->setObjectName(QLatin1String(kindNames[tag]));
        m_kindActions[tag]->setData(tag);
        m_kindActions[tag]->setIcon(kindSwatch(kind));
    }
    m_kindsMenu->addSeparator()->setObjectName(QStringLiteral("rowActionSeparator"));
    m_addRowAction = m_kindsMenu->addAction(tr("Add a row"));
    m_addRowAction->setObjectName(QStringLiteral("addRowAction"));
    m_addRowAction->setShortcuts(keysOf(KeyCommand::AddPeriodRow));
    m_deleteRowAction = m_kindsMenu->addAction(tr("Delete the row"));
    m_deleteRowAction->setObjectName(QStringLiteral("deleteRowAction"));
    m_deleteRowAction->setShortcuts(keysOf(KeyCommand::DeletePeriodRow));
    for (QAction *rowAction : {m_addRowAction, m_deleteRowAction}) {
        // Taken while the focus is in the grid or in its in-place editor, and only there.
        rowAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid->addAction(rowAction);
    }
    m_kindsMenu->addSeparator()->setObjectName(QStringLiteral("yearActionSeparator"));
    m_movePartAction = m_kindsMenu->addAction(tr("Move…"));
    m_movePartAction->setObjectName(QStringLiteral("movePartAction"));
    m_movePartAction->setShortcuts(keysOf(KeyCommand::MovePart));
    m_actualStartAction = m_kindsMenu->addAction(tr("Began…"));
    m_actualStartAction->setObjectName(QStringLiteral("actualStartAction"));
    m_actualStartAction->setShortcuts(keysOf(KeyCommand::RecordActualStart));
    for (QAction *yearAction : {m_movePartAction, m_actualStartAction}) {
        // Taken anywhere on the card: the period is the current one, whichever control has the focus.
        yearAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(yearAction);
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
    // Twelve months of 37 day columns at 20 x 18 px at the least; a larger window makes the days larger.
    grid->setMinimumSize(CalendarColumn0 + 37 * CalendarColumn, 13 * CalendarRow);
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
                                    tr("April to March of the next year"), {33, 33});
    m_earlierViewButton = glyphButton(picture, "earlierViewButton", QStringLiteral("card_earlier.svg"),
                                      tr("January to December"), {33, 33});
    m_earlierViewButton->hide();

    m_previousEmployeeButton = glyphButton(picture, "previousEmployeeButton", QStringLiteral("card_previous.svg"),
                                           tr("Previous employee"), {79, 24}, tr("Prev."));
    m_nextEmployeeButton = glyphButton(picture, "nextEmployeeButton", QStringLiteral("card_next.svg"),
                                       tr("Next employee"), {79, 24}, tr("Next"));
    m_nextEmployeeButton->setLayoutDirection(Qt::RightToLeft);
    m_saveCardButton = glyphButton(picture, "saveCardButton", QStringLiteral("card_save.svg"), tr("Save the changes"),
                                   {79, 24}, tr("Save"));
    m_cancelCardButton = glyphButton(picture, "cancelCardButton", QStringLiteral("card_cancel.svg"),
                                     tr("Cancel the changes"), {79, 24}, tr("Cancel"));
    m_backToListButton = glyphButton(picture, "backToListButton", QStringLiteral("card_list.svg"),
                                     tr("Back to the list"), {79, 24}, tr("List"));
    m_saveCardButton->hide();
    m_cancelCardButton->hide();

    const auto pageKey = [this](const char *name, KeyCommand command, QToolButton *button) {
        if (button)
            button->setToolTip(withKey(button->toolTip(), command));
        return addKeyAction(this, command, Qt::WidgetWithChildrenShortcut, name);
    };
    m_saveKey = pageKey("saveKey", KeyCommand::SaveCard, m_saveCardButton);
    m_saveWorkbookKey = pageKey("saveWorkbookKey", KeyCommand::SaveWorkbookFromCard, nullptr);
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
    m_statusLine =
        messageLine(m_cardPicture, "statusLine",
                    QStringLiteral("color: rgb(128, 0, 0); background: rgb(255, 248, 214);"
                                   " border: 1px solid rgb(222, 200, 120); border-radius: 3px; padding: 1px 6px;"));
    m_findingsLine =
        messageLine(m_cardPicture, "findingsLine",
                    QStringLiteral("color: rgb(150, 20, 20); background: rgb(255, 236, 236);"
                                   " border: 1px solid rgb(224, 150, 150); border-radius: 3px; padding: 1px 6px;"));
    // The card's own messages cover the findings while they last.
    m_statusLine->raise();
}

void CardPage::layOutPage()
{
    // The header panel: the captions and their values, the grid of periods, the total. The panel
    // draws a border of a pixel, inside which its layout begins: the places below are a pixel
    // less than where the controls stand in the panel.
    auto *fields = new QGridLayout;
    fields->setContentsMargins(0, 18, 0, 0);
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(0);
    fields->setColumnMinimumWidth(0, 103);
    const std::pair<QLabel *, QLabel *> rows[] = {{m_sheetCaption, m_sheetLabel},
                                                  {m_personnelCaption, m_personnelLabel},
                                                  {m_nameCaption, m_nameLabel},
                                                  {m_positionCaption, m_positionLabel}};
    // The rows stand 23 px apart; the name's, a size larger, begins a pixel higher.
    const int rowHeights[] = {23, 22, 24, 23};
    for (int row = 0; row < 4; ++row) {
        fields->addWidget(rows[row].first, row, 0, Qt::AlignRight | Qt::AlignTop);
        fields->addWidget(rows[row].second, row, 1, Qt::AlignTop);
        fields->setRowMinimumHeight(row, rowHeights[row]);
    }
    fields->setRowStretch(4, 1);
    fields->setColumnStretch(1, 1);

    m_entitlementColumn = new QVBoxLayout;
    m_entitlementColumn->setContentsMargins(0, EntitlementTop - PanelBorder, 0, 0);
    m_entitlementColumn->setSpacing(0);
    m_entitlementColumn->addWidget(m_entitlementGrid);
    m_entitlementColumn->addStretch(1);
    auto *total = new QVBoxLayout;
    total->setContentsMargins(0, 24 - PanelBorder, 0, 0);
    total->setSpacing(0);
    // The caption stands 12 px in from the total's left edge.
    m_totalCaption->setContentsMargins(12, 0, 0, 0);
    total->addWidget(m_totalCaption, 0, Qt::AlignLeft | Qt::AlignTop);
    total->addSpacing(6);
    total->addWidget(m_totalLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    total->addStretch(1);

    auto *header = new QHBoxLayout(m_headerPanel);
    header->setContentsMargins(0, 0, 12 - PanelBorder, 0);
    header->setSpacing(0);
    header->addLayout(fields, 1);
    header->addSpacing(8);
    header->addLayout(m_entitlementColumn);
    header->addSpacing(14);
    header->addLayout(total);

    // The view buttons left of the calendar, each in its own place whichever of them shows.
    auto *views = new QVBoxLayout;
    views->setContentsMargins(11, 1, 10, 0);
    views->setSpacing(7);
    views->addWidget(m_laterViewButton);
    views->addWidget(m_earlierViewButton);
    views->addStretch(1);
    auto *calendar = new QHBoxLayout;
    calendar->setContentsMargins(0, 0, 67, 0);
    calendar->setSpacing(0);
    calendar->addLayout(views);
    calendar->addWidget(m_calendarGrid, 1);

    // Under the calendar the message lines, and right of them the commit and move buttons.
    auto *messages = new QGridLayout;
    messages->setContentsMargins(0, 0, 0, 0);
    messages->addWidget(m_statusLine, 0, 0);
    messages->addWidget(m_findingsLine, 0, 0);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(54, 0, 73, 0);
    buttons->setSpacing(0);
    buttons->addLayout(messages, 1);
    buttons->addSpacing(10);
    buttons->addLayout(downBy(13, m_previousEmployeeButton));
    buttons->addSpacing(6);
    buttons->addLayout(downBy(13, m_nextEmployeeButton));
    buttons->addSpacing(25);
    buttons->addLayout(downBy(14, m_saveCardButton));
    buttons->addSpacing(29);
    // "Отмена" and "Список" share a place: the card shows one of them.
    auto *leave = new QGridLayout;
    leave->setContentsMargins(0, 14, 0, 0);
    leave->addWidget(m_cancelCardButton, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    leave->addWidget(m_backToListButton, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    leave->setRowStretch(1, 1);
    buttons->addLayout(leave);

    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(55, 0, 69, 0);
    headerRow->addWidget(m_headerPanel);

    auto *page = new QVBoxLayout(m_cardPicture);
    page->setContentsMargins(0, 37, 0, 21);
    page->setSpacing(0);
    page->addLayout(headerRow);
    page->addSpacing(7);
    page->addLayout(calendar, 1);
    page->addSpacing(5);
    page->addLayout(buttons);
}

void CardPage::attachModels()
{
    m_calendarModel = new CardCalendarModel(m_session.card(), m_session.viewStart(), this);
    m_entitlementModel = new EntitlementModel(m_session.card(), this);
    m_calendarGrid->setModel(m_calendarModel);
    m_entitlementGrid->setModel(m_entitlementModel);
    sizeGridColumns();
    fitEntitlementGrid();
}

void CardPage::sizeGridColumns()
{
    // The month column and the weekdays' row keep their size; the days and the months share the
    // rest of the room.
    QHeaderView *days = m_calendarGrid->horizontalHeader();
    days->setSectionResizeMode(QHeaderView::Stretch);
    days->setSectionResizeMode(0, QHeaderView::Fixed);
    days->resizeSection(0, CalendarColumn0);
    QHeaderView *months = m_calendarGrid->verticalHeader();
    months->setSectionResizeMode(QHeaderView::Stretch);
    months->setSectionResizeMode(0, QHeaderView::Fixed);
    months->resizeSection(0, CalendarRow);
    for (int c = 0; c < EntitlementModel::ColumnCount; ++c)
        m_entitlementGrid->setColumnWidth(c, EntitlementWidths[c]);
    m_entitlementGrid->verticalHeader()->setDefaultSectionSize(EntitlementRow);
}

void CardPage::fitEntitlementGrid()
{
    const int rows = m_entitlementModel ? m_entitlementModel->rowCount() : 2;
    int width = 0;
    for (int w : EntitlementWidths)
        width += w;
    m_entitlementGrid->setFixedSize(width, EntitlementRow * rows);
}

void CardPage::placeEntitlementGrid(int rows)
{
    const int top = (rows >= TallEntitlementRows ? TallEntitlementTop : EntitlementTop) - PanelBorder;
    if (m_entitlementColumn->contentsMargins().top() != top)
        m_entitlementColumn->setContentsMargins(0, top, 0, 0);
    // At once, not at the next layout pass (nothing, when the panel is laid out already): the grid
    // is where the rules put it when they return, also on a card that has not shown yet.
    m_headerPanel->layout()->activate();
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
