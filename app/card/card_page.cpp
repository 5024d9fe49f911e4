#include "app/card/card_page.h"

#include "app/card/card_calendar_delegate.h"
#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/entitlement_delegate.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "calendar/kind_colour.h"
#include "calendar/vacation_kinds.h"
#include "app/window/background_picture.h"
#include "app/window/look.h"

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

QLabel *label(QWidget *parent, const QString &text, QPoint place, const QFont &font,
              const QColor &colour = Qt::black)
{
    QLabel *result = transparentLabel(parent, text, font, colour);
    result->move(place);
    return result;
}

// A caption before a value: it ends just short of the values' column, whatever the font's width,
// so a wider fallback font never runs it into its value.
QLabel *caption(QWidget *parent, const QString &text, int y, const QFont &font)
{
    constexpr int captionsEnd = 104;
    QLabel *result = label(parent, text, {0, y}, font, Navy);
    result->move(captionsEnd - result->width(), y);
    return result;
}

// A value label: the width it may fill is fixed, so a long text is cut rather than running into
// the entitlement grid; the whole text is in the tooltip.
QLabel *valueLabel(QWidget *parent, const QString &text, QPoint place, int width, const QFont &font,
                   const QColor &colour = Qt::black)
{
    QLabel *result = label(parent, text, place, font, colour);
    result->resize(width, result->height());
    return result;
}

const QString ButtonStyle = QStringLiteral(
    "QToolButton { color: rgb(0, 0, 110); border: 1px solid rgba(0, 0, 80, 90); border-radius: 4px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255, 255, 255),"
    " stop:1 rgb(214, 228, 247)); padding: 0 2px; }"
    "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 rgb(255, 255, 255), stop:1 rgb(188, 212, 245)); border-color: rgb(40, 83, 172); }"
    "QToolButton:pressed { background: rgb(176, 200, 236); }");

QToolButton *glyphButton(QWidget *parent, const QString &glyph, const QString &hint, QRect place,
                         const QString &caption = {})
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(QStringLiteral(":/card/images/") + glyph));
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(place);
    // Reached with Tab and pressed with Space, yet a click leaves the focus where the user works.
    button->setFocusPolicy(Qt::TabFocus);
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

void makePlainGrid(QTableView *grid)
{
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

CardPage::CardPage(QWidget *parent) : QWidget(parent)
{
    initCardResources();
    setAccessibleName(QStringLiteral("Расчет"));

    auto *fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    backgroundPanel = new QFrame(this);
    backgroundPanel->setAutoFillBackground(true);
    QPalette pagePalette = backgroundPanel->palette();
    pagePalette.setColor(QPalette::Window, WindowColour);
    backgroundPanel->setPalette(pagePalette);
    fill->addWidget(backgroundPanel);

    cardPicture = new BackgroundPicture(backgroundPanel);
    cardPicture->setPicture(QStringLiteral(":/images/background.svg"));
    // The picture carries every control of the page, so it must take the mouse: a widget that is
    // transparent for mouse events hides its children from clicks as well. A press on the bare
    // picture drags the window, as on the other page.
    auto *picture = new QHBoxLayout(backgroundPanel);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(cardPicture);

    // The header panel.
    headerPanel = new QFrame(cardPicture);
    headerPanel->setObjectName(QStringLiteral("headerPanel"));
    headerPanel->setGeometry(55, 37, 821, 113);
    headerPanel->setAutoFillBackground(true);
    headerPanel->setPalette(pagePalette);
    headerPanel->setFrameShape(QFrame::StyledPanel);
    headerPanel->setStyleSheet(QStringLiteral(
        "QFrame#headerPanel { background: rgb(147, 184, 230); border: 1px solid rgba(0, 0, 80, 70);"
        " border-radius: 6px; }"));
    const QFont tahoma = fontOf(QStringLiteral("Tahoma"), 11);
    headerPanel->setFont(tahoma);

    sheetCaption = caption(headerPanel, QStringLiteral("Подразделение :"), 19, tahoma);
    sheetLabel = valueLabel(headerPanel, QStringLiteral("Подразделение"), {108, 19}, 345, tahoma);
    personnelCaption = caption(headerPanel, QStringLiteral("Таб № :"), 42, tahoma);
    personnelLabel = valueLabel(headerPanel, QStringLiteral("Таб№"), {108, 42}, 345, tahoma);
    nameCaption = caption(headerPanel, QStringLiteral("ФИО :"), 65, tahoma);
    nameLabel = valueLabel(headerPanel, QStringLiteral("ФИО"), {108, 64}, 345,
                     fontOf(QStringLiteral("Verdana"), 12), QColor(128, 0, 0));
    positionCaption = caption(headerPanel, QStringLiteral("Должн Проф :"), 88, tahoma);
    positionLabel = valueLabel(headerPanel, QStringLiteral("Должн Проф"), {108, 88}, 345, tahoma);
    totalCaption = label(headerPanel, QStringLiteral("Всего :"), {757, 24}, fontOf(QStringLiteral("Arial"), 12, true));
    totalLabel = label(headerPanel, QStringLiteral("45"), {745, 44}, fontOf(QStringLiteral("Arial"), 21, true),
                QColor(255, 255, 0));
    totalLabel->resize(64, totalLabel->height());
    totalLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // The entitlement grid.
    auto *dg = new EntitlementGrid(headerPanel);
    entitlementGrid = dg;
    makePlainGrid(entitlementGrid);
    entitlementGrid->setShowGrid(false);
    entitlementGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                        | QAbstractItemView::EditKeyPressed);
    setFixedSections(entitlementGrid->verticalHeader(), EntitlementRow);
    setFixedSections(entitlementGrid->horizontalHeader(), EntitlementWidths[0]);
    entitlementGrid->setGeometry(461, 20, 270, 2 * EntitlementRow);
    entitlementDelegate = new EntitlementDelegate(entitlementGrid);
    entitlementGrid->setItemDelegate(entitlementDelegate);
    entitlementGrid->setToolTip(QStringLiteral("Дни: введите число дней; правая кнопка мыши: вид отпуска, "
                                  "добавить или удалить строку"));

    // The kinds menu with its row entries.
    kindsMenu = new QMenu(this);
    QAction **kinds[] = {&mainKindAction, &additionalKindAction, &harmfulKindAction, &irregularKindAction, &agreementKindAction, &seniorityKindAction};
    for (int tag = 0; tag < 6; ++tag) {
        *kinds[tag] = kindsMenu->addAction(VacationKinds::captions()[std::size_t(tag)]);
        (*kinds[tag])->setData(tag);
        (*kinds[tag])->setIcon(kindSwatch(VacationKinds::captions()[std::size_t(tag)]));
    }
    rowActionSeparator = kindsMenu->addSeparator();
    addRowAction = kindsMenu->addAction(QStringLiteral("Добавить строку"));
    addRowAction->setShortcut(QKeySequence(Qt::Key_Insert));
    deleteRowAction = kindsMenu->addAction(QStringLiteral("Удалить строку"));
    deleteRowAction->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction *rowAction : {addRowAction, deleteRowAction}) {
        // Taken while the focus is in the grid or in its in-place editor, and only there.
        rowAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        entitlementGrid->addAction(rowAction);
    }
    connect(entitlementGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { kindsMenu->popup(entitlementGrid->viewport()->mapToGlobal(at)); });

    // The year calendar.
    auto *sgc = new CardCalendarGrid(cardPicture);
    calendarGrid = sgc;
    makePlainGrid(calendarGrid);
    calendarGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    calendarGrid->setShowGrid(true);
    calendarGrid->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(176, 190, 210); }"));
    setFixedSections(calendarGrid->verticalHeader(), CalendarRow);
    setFixedSections(calendarGrid->horizontalHeader(), CalendarColumn);
    calendarGrid->setGeometry(54, 157, 824, 273);
    calendarGrid->setItemDelegate(new CardCalendarDelegate(calendarGrid));
    calendarGrid->setMouseTracking(true);
    QPalette gridPalette = calendarGrid->palette();
    gridPalette.setColor(QPalette::Base, GridLine);
    calendarGrid->setPalette(gridPalette);
    connect(sgc, &CardCalendarGrid::cellChosen, this, &CardPage::calendarCellChosen);
    periodMenu = new QMenu(this);
    connect(calendarGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { periodMenu->popup(calendarGrid->viewport()->mapToGlobal(at)); });

    laterViewButton = glyphButton(cardPicture, QStringLiteral("card_later.svg"),
                      QStringLiteral("Апрель – март следующего года"), {11, 158, 33, 33});
    earlierViewButton = glyphButton(cardPicture, QStringLiteral("card_earlier.svg"),
                      QStringLiteral("Январь – декабрь"), {11, 198, 33, 33});
    earlierViewButton->hide();

    previousEmployeeButton = glyphButton(cardPicture, QStringLiteral("card_previous.svg"),
                       QStringLiteral("Предыдущий сотрудник"), {496, 448, 79, 24}, QStringLiteral("Пред."));
    nextEmployeeButton = glyphButton(cardPicture, QStringLiteral("card_next.svg"), QStringLiteral("Следующий сотрудник"),
                       {581, 448, 79, 24}, QStringLiteral("След."));
    nextEmployeeButton->setLayoutDirection(Qt::RightToLeft);
    saveCardButton = glyphButton(cardPicture, QStringLiteral("card_save.svg"), QStringLiteral("Сохранить изменения"),
                       {685, 449, 79, 24}, QStringLiteral("Сохр."));
    cancelCardButton = glyphButton(cardPicture, QStringLiteral("card_cancel.svg"), QStringLiteral("Отменить изменения"),
                       {793, 449, 79, 24}, QStringLiteral("Отмена"));
    backToListButton = glyphButton(cardPicture, QStringLiteral("card_list.svg"), QStringLiteral("Вернуться к списку"),
                       {793, 449, 79, 24}, QStringLiteral("Список"));
    saveCardButton->hide();
    cancelCardButton->hide();

    const auto pageKey = [this](const QKeySequence &keys, QToolButton *button) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        if (button)
            button->setToolTip(button->toolTip() + QStringLiteral(" (")
                               + keys.toString(QKeySequence::NativeText) + QChar(u')'));
        return action;
    };
    saveKey = pageKey(QKeySequence::Save, saveCardButton);
    cancelKey = pageKey(QKeySequence(Qt::Key_Escape), cancelCardButton);
    backToListButton->setToolTip(backToListButton->toolTip() + QStringLiteral(" (Esc)"));
    nextKey = pageKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), nextEmployeeButton);
    previousKey = pageKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), previousEmployeeButton);

    // Tab goes from the grid of periods to the calendar, its view buttons and the card's buttons.
    setTabOrder(entitlementGrid, calendarGrid);
    setTabOrder(calendarGrid, laterViewButton);
    setTabOrder(laterViewButton, earlierViewButton);
    setTabOrder(earlierViewButton, previousEmployeeButton);
    setTabOrder(previousEmployeeButton, nextEmployeeButton);
    setTabOrder(nextEmployeeButton, saveCardButton);
    setTabOrder(saveCardButton, cancelCardButton);
    setTabOrder(cancelCardButton, backToListButton);

    status = new QLabel(cardPicture);
    status->setGeometry(54, 435, 432, 46); // three lines of text
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status->setFont(fontOf(QStringLiteral("Tahoma"), 11));
    status->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(128, 0, 0); background: rgb(255, 248, 214);"
        " border: 1px solid rgb(222, 200, 120); border-radius: 3px; padding: 1px 6px; }"));
    status->hide();
}

void CardPage::attachModels(CardCalendarModel *calendar, EntitlementModel *entitlement)
{
    calendarModel = calendar;
    entitlementModel = entitlement;
    calendarGrid->setModel(calendar);
    entitlementGrid->setModel(entitlement);
    sizeGridColumns();
    fitEntitlementGrid();
}

void CardPage::sizeGridColumns()
{
    calendarGrid->setColumnWidth(0, CalendarColumn0);
    for (int c = 0; c < EntitlementModel::ColumnCount; ++c)
        entitlementGrid->setColumnWidth(c, EntitlementWidths[c]);
    entitlementGrid->verticalHeader()->setDefaultSectionSize(EntitlementRow);
}

void CardPage::fitEntitlementGrid()
{
    const int rows = entitlementModel ? entitlementModel->rowCount() : 2;
    entitlementGrid->resize(entitlementGrid->width(), EntitlementRow * rows);
}

void CardPage::showStatus(const QString &text)
{
    status->setText(text);
    status->setToolTip(text);
    status->show();
}

void CardPage::clearStatus()
{
    status->clear();
    status->hide();
}
