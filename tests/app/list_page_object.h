// The list page as a test meets it: its controls found by their names, what the user reads off
// the grid and the bars, and what the user does there (choose a worksheet or a year, click a row,
// move an employee, recalculate, save), all through the running window.
#pragma once

#include "gui_test_support.h"
#include "session_lines.h"

#include "app/list/list_model.h"
#include "app/list/list_notice_bar.h"
#include "app/list/list_page.h"
#include "app/widgets/background_picture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

class ListPageObject {
public:
    explicit ListPageObject(MainWindow *window) : m_window(window) {}
    explicit ListPageObject(const gui::Window &window) : m_window(window.w.get()) {}

    ListPage *page() const { return gui::control<ListPage>(m_window, "listPage"); }
    template <class T = QWidget>
    T *control(const char *name) const
    {
        return gui::control<T>(page(), name);
    }

    // ---- the controls ----
    BackgroundPicture *picture() const { return control<BackgroundPicture>("listPicture"); }
    QToolButton *openButton() const { return control<QToolButton>("openButton"); }
    QLabel *fileLink() const { return control<QLabel>("fileLink"); }
    QComboBox *sheetSelector() const { return control<QComboBox>("sheetSelector"); }
    QComboBox *yearSelector() const { return control<QComboBox>("yearSelector"); }
    QTableView *grid() const { return control<QTableView>("listGrid"); }
    ListModel *model() const { return qobject_cast<ListModel *>(grid()->model()); }
    QToolButton *moveUpButton() const { return control<QToolButton>("moveUpButton"); }
    QToolButton *moveDownButton() const { return control<QToolButton>("moveDownButton"); }
    QToolButton *recalculateButton() const { return control<QToolButton>("recalculateButton"); }
    QToolButton *saveButton() const { return control<QToolButton>("saveButton"); }
    QToolButton *overviewButton() const { return control<QToolButton>("overviewButton"); }
    QToolButton *printButton() const { return control<QToolButton>("printButton"); }
    QToolButton *checkButton() const { return control<QToolButton>("checkButton"); }
    QLineEdit *searchField() const { return control<QLineEdit>("searchField"); }
    QLabel *searchStatus() const { return control<QLabel>("searchStatus"); }
    NoticeBar *yearOfferBar() const { return control<NoticeBar>("yearOfferBar"); }
    NoticeBar *recalcOfferBar() const { return control<NoticeBar>("recalcOfferBar"); }
    NoticeBar *savedBar() const { return control<NoticeBar>("savedBar"); }

    // ---- what the user sees ----
    // The list is the page in front.
    bool isCurrent() const
    {
        const auto *pages = qobject_cast<QStackedWidget *>(page()->parentWidget());
        return pages && pages->currentWidget() == page();
    }
    int employeeCount() const { return model()->rowCount(); }
    // The selected employee's row, from 1.
    int selectedRow() const { return page()->selectedRow(); }
    QModelIndex index(int row, int column) const { return model()->index(row - 1, column); }
    // The text of a cell of employee `row` (from 1).
    QString cell(int row, int column) const { return index(row, column).data().toString(); }
    // The names the list shows, from the top.
    QStringList names() const
    {
        QStringList result;
        for (int r = 1; r <= employeeCount(); ++r)
            result << cell(r, ListModel::ColName).split(QChar(u'\n'), Qt::SkipEmptyParts).value(0);
        return result;
    }
    // The year the bar offers to switch to, as its button names it (0 while no offer shows).
    int offeredYear() const
    {
        if (!gui::shown(yearOfferBar()))
            return 0;
        return QRegularExpression(QStringLiteral("\\d{4}")).match(yearOfferBar()->action()->text()).captured().toInt();
    }

    // ---- what the user does ----
    // A worksheet chosen in the selector.
    void chooseSheet(int item) const
    {
        QComboBox *selector = sheetSelector();
        selector->setCurrentIndex(item);
        emit selector->activated(item);
    }
    void chooseYear(int year) const
    {
        QComboBox *selector = yearSelector();
        const int item = selector->findData(year);
        ASSERT_GE(item, 0) << year;
        selector->setCurrentIndex(item);
        emit selector->activated(item);
    }
    // A click on employee `row` (from 1), on the periods column.
    void clickRow(int row) const { gui::clickCell(grid(), index(row, ListModel::ColPeriods)); }
    void doubleClickRow(int row) const { gui::doubleClickCell(grid(), index(row, ListModel::ColName)); }
    void moveUp() const { gui::click(moveUpButton()); }
    void moveDown() const { gui::click(moveDownButton()); }
    void recalculate() const { gui::click(recalculateButton()); }
    // "Запись": the save button itself writes the workbook that is open.
    void save() const { gui::click(saveButton()); }
    // "Записать как…": the save button's arrow, then the entry of the menu it opens.
    void saveAs() const { chooseSaveMenuEntry("saveAsAction"); }
    void chooseSaveMenuEntry(const char *entryName) const
    {
        QToolButton *button = saveButton();
        QMenu *menu = button->menu();
        ASSERT_NE(menu, nullptr);
        QAction *entry = menu->findChild<QAction *>(QLatin1String(entryName));
        ASSERT_NE(entry, nullptr) << entryName;
        // The menu is modal: it is worked from the event loop it runs.
        bool chosen = false;
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, menu, [&] {
            if (!chosen && menu->isVisible()) {
                chosen = true;
                QTimer::singleShot(0, menu, [menu, entry] { gui::click(menu, menu->actionGeometry(entry).center()); });
            }
        });
        hand.start(20);
        gui::click(button, QPoint(button->width() - 5, button->height() / 2));
        EXPECT_TRUE(gui::waitUntil([&] { return chosen && !menu->isVisible(); })) << "the save menu never showed";
    }
    // Enter on the list, which opens the selected employee's card.
    void pressEnter() const
    {
        grid()->setFocus();
        gui::key(grid(), Qt::Key_Return);
    }

    // ---- commands of the window the tests use as it does ----
    // The employee of `row` selected, as the card's navigation and the checks' page do.
    void selectRow(int row) const { page()->selectRow(row); }
    // The move as asked of the page whatever its buttons offer: nothing moves past either end.
    void moveSelected(int step) const { page()->moveSelected(step); }
    // The shown lines repainted with their new texts, as after a card's commit.
    void showChangedLines() const { page()->showChangedLines(); }
    // The records of one worksheet (its header line first, worksheet number 0) shown as after a load
    // of the workbook at `path`.
    void showWorksheet(const QStringList &records, const QString &caption, const QString &path) const
    {
        const Schedule schedule = RecordLine::scheduleOf(records);
        page()->replaceSchedule(schedule, workbookOf(path, schedule, {SheetEntry{caption, 0}}));
        page()->showWorkbook();
    }

private:
    MainWindow *m_window;
};
