#include "card_page.h"

#include "card_calendar_delegate.h"
#include "card_calendar_grid.h"
#include "card_calendar_model.h"
#include "entitlement_delegate.h"
#include "entitlement_grid.h"
#include "entitlement_model.h"
#include "kind_color.h"
#include "vacation_kinds.h"
#include "window_background.h"
#include "window_look.h"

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
    painter.setBrush(QColor::fromRgb(KindColor(kind)));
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
    P3 = new QFrame(this);
    P3->setAutoFillBackground(true);
    QPalette pagePalette = P3->palette();
    pagePalette.setColor(QPalette::Window, WindowColour);
    P3->setPalette(pagePalette);
    fill->addWidget(P3);

    Image3 = new BackgroundPicture(P3);
    Image3->setPicture(QStringLiteral(":/images/background.svg"));
    // The picture carries every control of the page, so it must take the mouse: a widget that is
    // transparent for mouse events hides its children from clicks as well. A press on the bare
    // picture drags the window, as on the other page.
    auto *picture = new QHBoxLayout(P3);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(Image3);

    // The header panel.
    Panel1 = new QFrame(Image3);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(55, 37, 821, 113);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(pagePalette);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setStyleSheet(QStringLiteral(
        "QFrame#Panel1 { background: rgb(147, 184, 230); border: 1px solid rgba(0, 0, 80, 70);"
        " border-radius: 6px; }"));
    const QFont tahoma = fontOf(QStringLiteral("Tahoma"), 11);
    Panel1->setFont(tahoma);

    Lb12 = caption(Panel1, QStringLiteral("Подразделение :"), 19, tahoma);
    Lb5 = valueLabel(Panel1, QStringLiteral("Подразделение"), {108, 19}, 345, tahoma);
    Lb7 = caption(Panel1, QStringLiteral("Таб № :"), 42, tahoma);
    Lb1 = valueLabel(Panel1, QStringLiteral("Таб№"), {108, 42}, 345, tahoma);
    Lb10 = caption(Panel1, QStringLiteral("ФИО :"), 65, tahoma);
    Lb2 = valueLabel(Panel1, QStringLiteral("ФИО"), {108, 64}, 345,
                     fontOf(QStringLiteral("Verdana"), 12), QColor(128, 0, 0));
    Lb11 = caption(Panel1, QStringLiteral("Должн Проф :"), 88, tahoma);
    Lb3 = valueLabel(Panel1, QStringLiteral("Должн Проф"), {108, 88}, 345, tahoma);
    Lb8 = label(Panel1, QStringLiteral("Всего :"), {757, 24}, fontOf(QStringLiteral("Arial"), 12, true));
    Lb9 = label(Panel1, QStringLiteral("45"), {745, 44}, fontOf(QStringLiteral("Arial"), 21, true),
                QColor(255, 255, 0));
    Lb9->resize(64, Lb9->height());
    Lb9->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // The entitlement grid.
    auto *dg = new EntitlementGrid(Panel1);
    DG = dg;
    makePlainGrid(DG);
    DG->setShowGrid(false);
    DG->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                        | QAbstractItemView::EditKeyPressed);
    setFixedSections(DG->verticalHeader(), EntitlementRow);
    setFixedSections(DG->horizontalHeader(), EntitlementWidths[0]);
    DG->setGeometry(461, 20, 270, 2 * EntitlementRow);
    DGDelegate = new EntitlementDelegate(DG);
    DG->setItemDelegate(DGDelegate);
    DG->setToolTip(QStringLiteral("Дни: введите число дней; правая кнопка мыши: вид отпуска, "
                                  "добавить или удалить строку"));

    // The kinds menu with its row entries.
    PM2 = new QMenu(this);
    QAction **kinds[] = {&N1, &N2, &N3, &N4, &N9, &N5};
    for (int tag = 0; tag < 6; ++tag) {
        *kinds[tag] = PM2->addAction(VacationKinds::captions()[std::size_t(tag)]);
        (*kinds[tag])->setData(tag);
        (*kinds[tag])->setIcon(kindSwatch(VacationKinds::captions()[std::size_t(tag)]));
    }
    N6 = PM2->addSeparator();
    N7 = PM2->addAction(QStringLiteral("Добавить строку"));
    N7->setShortcut(QKeySequence(Qt::Key_Insert));
    N8 = PM2->addAction(QStringLiteral("Удалить строку"));
    N8->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction *rowAction : {N7, N8}) {
        // Taken while the focus is in the grid or in its in-place editor, and only there.
        rowAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        DG->addAction(rowAction);
    }
    connect(DG, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PM2->popup(DG->viewport()->mapToGlobal(at)); });

    // The year calendar.
    auto *sgc = new CardCalendarGrid(Image3);
    SGC = sgc;
    makePlainGrid(SGC);
    SGC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGC->setShowGrid(true);
    SGC->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(176, 190, 210); }"));
    setFixedSections(SGC->verticalHeader(), CalendarRow);
    setFixedSections(SGC->horizontalHeader(), CalendarColumn);
    SGC->setGeometry(54, 157, 824, 273);
    SGC->setItemDelegate(new CardCalendarDelegate(SGC));
    SGC->setMouseTracking(true);
    QPalette gridPalette = SGC->palette();
    gridPalette.setColor(QPalette::Base, GridLine);
    SGC->setPalette(gridPalette);
    connect(sgc, &CardCalendarGrid::cellChosen, this, &CardPage::calendarCellChosen);
    PM1 = new QMenu(this);
    connect(SGC, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PM1->popup(SGC->viewport()->mapToGlobal(at)); });

    Bt4 = glyphButton(Image3, QStringLiteral("card_later.svg"),
                      QStringLiteral("Апрель – март следующего года"), {11, 158, 33, 33});
    Bt2 = glyphButton(Image3, QStringLiteral("card_earlier.svg"),
                      QStringLiteral("Январь – декабрь"), {11, 198, 33, 33});
    Bt2->hide();

    RSB5 = glyphButton(Image3, QStringLiteral("card_previous.svg"),
                       QStringLiteral("Предыдущий сотрудник"), {496, 448, 79, 24}, QStringLiteral("Пред."));
    RSB4 = glyphButton(Image3, QStringLiteral("card_next.svg"), QStringLiteral("Следующий сотрудник"),
                       {581, 448, 79, 24}, QStringLiteral("След."));
    RSB4->setLayoutDirection(Qt::RightToLeft);
    RSB3 = glyphButton(Image3, QStringLiteral("card_save.svg"), QStringLiteral("Сохранить изменения"),
                       {685, 449, 79, 24}, QStringLiteral("Сохр."));
    RSB1 = glyphButton(Image3, QStringLiteral("card_cancel.svg"), QStringLiteral("Отменить изменения"),
                       {793, 449, 79, 24}, QStringLiteral("Отмена"));
    RSB2 = glyphButton(Image3, QStringLiteral("card_list.svg"), QStringLiteral("Вернуться к списку"),
                       {793, 449, 79, 24}, QStringLiteral("Список"));
    RSB3->hide();
    RSB1->hide();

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
    saveKey = pageKey(QKeySequence::Save, RSB3);
    cancelKey = pageKey(QKeySequence(Qt::Key_Escape), RSB1);
    RSB2->setToolTip(RSB2->toolTip() + QStringLiteral(" (Esc)"));
    nextKey = pageKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), RSB4);
    previousKey = pageKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), RSB5);

    // Tab goes from the grid of periods to the calendar, its view buttons and the card's buttons.
    setTabOrder(DG, SGC);
    setTabOrder(SGC, Bt4);
    setTabOrder(Bt4, Bt2);
    setTabOrder(Bt2, RSB5);
    setTabOrder(RSB5, RSB4);
    setTabOrder(RSB4, RSB3);
    setTabOrder(RSB3, RSB1);
    setTabOrder(RSB1, RSB2);

    Status = new QLabel(Image3);
    Status->setGeometry(54, 435, 432, 46); // three lines of text
    Status->setWordWrap(true);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Status->setFont(fontOf(QStringLiteral("Tahoma"), 11));
    Status->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(128, 0, 0); background: rgb(255, 248, 214);"
        " border: 1px solid rgb(222, 200, 120); border-radius: 3px; padding: 1px 6px; }"));
    Status->hide();
}

void CardPage::attachModels(CardCalendarModel *calendar, EntitlementModel *entitlement)
{
    SGCModel = calendar;
    DGModel = entitlement;
    SGC->setModel(calendar);
    DG->setModel(entitlement);
    sizeGridColumns();
    fitEntitlementGrid();
}

void CardPage::sizeGridColumns()
{
    SGC->setColumnWidth(0, CalendarColumn0);
    for (int c = 0; c < EntitlementModel::ColumnCount; ++c)
        DG->setColumnWidth(c, EntitlementWidths[c]);
    DG->verticalHeader()->setDefaultSectionSize(EntitlementRow);
}

void CardPage::fitEntitlementGrid()
{
    const int rows = DGModel ? DGModel->rowCount() : 2;
    DG->resize(DG->width(), EntitlementRow * rows);
}

void CardPage::showStatus(const QString &text)
{
    Status->setText(text);
    Status->setToolTip(text);
    Status->show();
}

void CardPage::clearStatus()
{
    Status->clear();
    Status->hide();
}
