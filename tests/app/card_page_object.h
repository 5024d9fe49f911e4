// The card page as the window's tests meet it: a page object that finds the card's controls by
// their object names and drives them as the user does (clicks, keys and menus through the top-level
// window), and reads what the user sees (the header, the total, the buttons shown, the colours of
// the calendar's days). Beside it what the card tests share: record lines built field by field,
// a worksheet put straight into the record list, and the window of the window's tests.
#pragma once

#include "gui_test_support.h"
#include "list_page_object.h"
#include "window_object.h"

#include "app/card/card_calendar_model.h"
#include "app/card/card_page.h"
#include "app/card/entitlement_model.h"
#include "app/window/main_window.h"
#include "records/record_line.h"
#include "support/record_lines.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <vector>

namespace card_test {

class CardPageObject {
public:
    explicit CardPageObject(MainWindow &window) : m_window(window) {}

    CardPage *page() const { return gui::control<CardPage>(&m_window, "cardPage"); }
    // True while the window shows the card.
    bool isCurrent() const { return WindowObject(&m_window).shownPage() == QLatin1String("cardPage"); }
    // The employee row the card shows, from 1.
    int row() const { return page()->row(); }
    // The card's controls worked out again from the session, as after any of its commands: a test
    // that set the session's state by hand sees what the card makes of it.
    void updateControls() const { page()->updateControls(); }

    template <class T = QWidget>
    T *control(const char *name) const
    {
        return gui::control<T>(page(), name);
    }
    QToolButton *button(const char *name) const { return control<QToolButton>(name); }
    QAction *action(const char *name) const { return gui::control<QAction>(page(), name); }
    QTableView *calendarGrid() const { return control<QTableView>("calendarGrid"); }
    QTableView *entitlementGrid() const { return control<QTableView>("entitlementGrid"); }
    CardCalendarModel *calendar() const { return qobject_cast<CardCalendarModel *>(calendarGrid()->model()); }
    EntitlementModel *entitlement() const { return qobject_cast<EntitlementModel *>(entitlementGrid()->model()); }
    QMenu *kindsMenu() const { return gui::control<QMenu>(page(), "kindsMenu"); }
    QMenu *periodMenu() const { return gui::control<QMenu>(page(), "periodMenu"); }

    // ---- what the header and the message lines say ----
    QString labelText(const char *name) const { return control<QLabel>(name)->text(); }
    QString sheetText() const { return labelText("sheetLabel"); }
    QString personnelText() const { return labelText("personnelLabel"); }
    QString nameText() const { return labelText("nameLabel"); }
    QString positionText() const { return labelText("positionLabel"); }
    QString totalText() const { return labelText("totalLabel"); }
    QLabel *statusLine() const { return control<QLabel>("statusLine"); }
    QString statusText() const { return statusLine()->text(); }
    bool statusShown() const { return gui::shown(statusLine()); }
    QLabel *findingsLine() const { return control<QLabel>("findingsLine"); }

    // The shown ones among the commit and move buttons, e.g. "backToListButton nextEmployeeButton".
    QString visibleButtons() const
    {
        QStringList shown;
        for (const char *name :
             {"cancelCardButton", "backToListButton", "saveCardButton", "nextEmployeeButton", "previousEmployeeButton"})
            if (gui::shown(button(name)))
                shown << QString::fromLatin1(name);
        return shown.join(QChar(u' '));
    }

    // ---- the buttons ----
    void click(const char *buttonName) const { gui::click(button(buttonName)); }
    void save() const { click("saveCardButton"); }
    void cancel() const { click("cancelCardButton"); }
    void backToList() const { click("backToListButton"); }
    // Back to the list whatever the card shows: "Отмена" first when it has changes to drop.
    void leave() const
    {
        if (gui::shown(button("cancelCardButton")))
            cancel();
        backToList();
    }
    void next() const { click("nextEmployeeButton"); }
    void previous() const { click("previousEmployeeButton"); }
    void laterView() const { click("laterViewButton"); }
    void earlierView() const { click("earlierViewButton"); }
    // A key on the card, wherever its focus is.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { gui::key(page(), key, modifiers); }

    // ---- the year calendar ----
    // The cell of a date in the current view (invalid when it is not shown).
    QModelIndex cellOf(const QDate &date) const
    {
        for (int row = 1; row < CardCalendarModel::RowCount; ++row)
            for (int column = 1; column < CardCalendarModel::ColumnCount; ++column)
                if (calendar()->dateAt(row, column) == date)
                    return calendar()->index(row, column);
        return {};
    }
    QColor background(const QDate &date) const { return cellOf(date).data(Qt::BackgroundRole).value<QBrush>().color(); }
    QColor text(const QDate &date) const { return cellOf(date).data(Qt::ForegroundRole).value<QBrush>().color(); }
    bool underlined(const QDate &date) const { return cellOf(date).data(Qt::FontRole).value<QFont>().underline(); }
    // The day in the frame of the calendar's current cell.
    QDate framed() const
    {
        const QModelIndex current = calendarGrid()->currentIndex();
        return calendar()->dateAt(current.row(), current.column());
    }
    void clickCalendarCell(int row, int column, Qt::MouseButton button = Qt::LeftButton) const
    {
        gui::clickCell(calendarGrid(), calendar()->index(row, column), button);
    }
    void clickDay(const QDate &day, Qt::MouseButton button = Qt::LeftButton) const
    {
        const QModelIndex cell = cellOf(day);
        if (!cell.isValid())
            ADD_FAILURE() << "no cell for " << day.toString(Qt::ISODate).toStdString();
        gui::clickCell(calendarGrid(), cell, button);
    }
    // The calendar's period menu, opened by a right click on a day (the first day shown by default).
    QMenu *openPeriodMenu(QDate at = {}) const
    {
        if (!at.isValid())
            at = calendar()->monthOf(1);
        clickDay(at, Qt::RightButton);
        QMenu *menu = periodMenu();
        if (!gui::waitUntil([menu] { return menu->isVisible(); }))
            ADD_FAILURE() << "the period menu did not open";
        return menu;
    }
    // Period `period` made the current one from the calendar's period menu.
    void choosePeriod(int period) const
    {
        QMenu *menu = openPeriodMenu();
        for (QAction *entry : menu->actions())
            if (entry->data().toInt() == period) {
                gui::click(menu, menu->actionGeometry(entry).center());
                return;
            }
        ADD_FAILURE() << "the period menu has no period " << period;
        gui::key(menu, Qt::Key_Escape);
    }

    // ---- the entitlement grid ----
    QModelIndex days(int row) const { return entitlement()->index(row, EntitlementModel::DaysColumn); }
    QString cell(int row, int column) const { return entitlement()->index(row, column).data().toString(); }
    // A click on the "Дни" cell of period `row`: it becomes the current period and the grid has the focus.
    void clickDays(int row) const { gui::clickCell(entitlementGrid(), days(row)); }
    // A day count typed into period `row`'s "Дни" cell, key by key.
    void typeCount(int row, const QString &count) const
    {
        clickDays(row);
        gui::type(entitlementGrid(), count);
    }
    QModelIndex start(int row) const { return entitlement()->index(row, EntitlementModel::StartColumn); }
    // A start typed into period `row`'s "Начало" cell, key by key over the start it shows, and
    // given with Enter.
    void typeStart(int row, const QString &date) const
    {
        gui::clickCell(entitlementGrid(), start(row));
        gui::type(entitlementGrid(), date);
        gui::key(entitlementGrid(), Qt::Key_Return);
    }
    // The grid's in-place editor while it is open.
    QLineEdit *editor() const { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
    bool editorOpen() const { return !entitlementGrid()->findChildren<QLineEdit *>().isEmpty(); }
    // An entry of the grid's menu (a kind, "Добавить строку", "Удалить строку") chosen with a right
    // click on the current row's kind, which leaves the current row as it is (and an open editor
    // over its "Дни" too).
    void chooseFromKindsMenu(const char *actionName) const
    {
        const QModelIndex current = entitlementGrid()->currentIndex();
        const int row = current.isValid() && current.row() >= 1 ? current.row() : 1;
        gui::clickCell(entitlementGrid(), entitlement()->index(row, 2), Qt::RightButton);
        QMenu *menu = kindsMenu();
        if (!gui::waitUntil([menu] { return menu->isVisible(); })) {
            ADD_FAILURE() << "the kinds menu did not open";
            return;
        }
        gui::click(menu, menu->actionGeometry(action(actionName)).center());
        // A disabled entry leaves the menu open, as it does for the user, who then closes it.
        if (menu->isVisible())
            gui::key(menu, Qt::Key_Escape);
    }
    void addRow() const { chooseFromKindsMenu("addRowAction"); }
    void deleteRow() const { chooseFromKindsMenu("deleteRowAction"); }

private:
    MainWindow &m_window;
};

// One vacation period of an employee line.
struct Period {
    QString days;
    QString dates;
    QString kind;
};

// An employee line as loading writes it (23 fields joined, then "~~").
inline QString employeeLine(int row, const QString &name, const std::vector<Period> &periods,
                            const QString &lineCount = QStringLiteral("2"), int sheet = 0)
{
    ScheduleRow rec;
    rec.sheetIndex = QString::number(sheet);
    rec.sourceRow = QString::number(row);
    rec.mark = QStringLiteral("x");
    rec.orderNumber = QString::number(row - 4);
    rec.position = QStringLiteral("Инженер");
    rec.fullName = name;
    rec.personnelNumber = QString::number(1000 + row);
    rec.lineCount = lineCount;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const Period p = k <= int(periods.size()) ? periods[std::size_t(k - 1)] : Period{};
        rec.part(k).days = p.days;
        rec.part(k).period = p.dates;
        rec.part(k).kind = p.kind;
    }
    return RecordLine::lineOf(rec);
}

// The window of the window's tests with the card's page object and the program's state the card
// works on: the stored line of the card's employee and the working copy.
struct Window : gui::Window {
    // today: the date the window's clock gives (a day of 2013 unless a test needs another year's).
    explicit Window(QDate today = QDate(2013, 3, 15)) : gui::Window(true, false, today) {}

    QStringList &errors = gui::Window::errors;
    CardPageObject card{*w};

    const EmployeeCard &employeeCard() const { return w->session().card(); }
    // The row the card's grids show, and the working copy a save stores as its record line.
    const ScheduleRow &shown() const { return employeeCard().row(); }
    QString copyLine() const { return RecordLine::lineOf(employeeCard().working()); }
    int currentPeriod() const { return employeeCard().currentPeriod(); }

    // One worksheet holding these employee lines, chosen in the selector as after a load.
    void loadSheet(const QStringList &lines, const QString &caption = QStringLiteral("Отдел"))
    {
        const QStringList records = QStringList{QStringLiteral("0~0~%1~%2").arg(caption).arg(lines.size() + 4)} + lines;
        ListPageObject(*this).showWorksheet(records, caption, QStringLiteral("/card_test.xls"));
    }

    // Opens the card of employee `row` (from 1) as the user does: back to the list first if a card
    // is open ("Отмена" when it has changes, then "Список"), then a double click on the row.
    void open(int row = 1)
    {
        if (card.isCurrent())
            card.leave();
        ListPageObject(*this).doubleClickRow(row);
    }

    QString stored() const { return RecordLine::lineOf(w->session().storedRow(card.row())); }
    QString storedField(int field) const { return fieldOf(stored(), field); }
    QString copyField(int field) const { return RecordLine::Fields(copyLine()).field(field).toString(); }
    bool changed() const { return stored() != copyLine(); }
};

inline QDate date(int day, int month, int year = 2013)
{
    return QDate(year, month, day);
}

} // namespace card_test
