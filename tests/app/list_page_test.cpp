// The list page driven through the real window: loading a workbook by the open button, the
// worksheet selector, what the grid shows, the control rules of the list, reordering,
// recalculating all, opening a card, and a broken workbook that leaves the loaded one as it was.
#include "records/record_line.h"
#include "list_page_object.h"

#include "card_page_object.h"
#include "window_object.h"
#include "app/list/list_delegate.h"
#include "support/record_lines.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using gui::shown;

namespace {

QString field(MainWindow &w, int row, int n)
{
    return fieldOf(linesOf(w.session()).at(row + firstLineOf(w.session()) - 1), n);
}

struct ListPageTest : ::testing::Test {
    gui::Window win;
    MainWindow &w = *win.w;
    ListPageObject list{win};
    void SetUp() override
    {
        win.loadFixture("list.xls");
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    }
};

} // namespace

TEST_F(ListPageTest, LoadingFillsTheSelectorWithoutTheSkippedSheetAndShowsTheFirstWorksheet)
{
    EXPECT_EQ(w.session().sourcePath(), QDir::cleanPath(gui::fixture("list.xls")));
    ASSERT_EQ(list.sheetSelector()->count(), 3);
    EXPECT_EQ(list.sheetSelector()->itemText(0), "Отдел кадров");
    EXPECT_EQ(list.sheetSelector()->itemText(1), "Склад");
    EXPECT_EQ(list.sheetSelector()->itemText(2), "Пустой");
    EXPECT_EQ(list.sheetSelector()->currentIndex(), 0);
    EXPECT_EQ(firstLineOf(w.session()), 1);
    EXPECT_EQ(lastLineOf(w.session()), 5);
    EXPECT_EQ(list.employeeCount(), 5);
    EXPECT_EQ(list.selectedRow(), 1);

    // The window grows, its shape does not.
    EXPECT_EQ(w.size(), QSize(970, 600));
    EXPECT_EQ(w.mask().boundingRect(), QRect(0, 0, 959, 572));
    const WindowObject shell(win);
    EXPECT_EQ(shell.pages()->geometry(), QRect(7, 53, 945, 502));
    EXPECT_EQ(shell.closeButton()->pos(), QPoint(900, 21));
    EXPECT_TRUE(shown(shell.yearTitleLabel()));
    EXPECT_EQ(shell.yearTitle(), "Otpusk 2013");
    EXPECT_TRUE(shown(list.fileLink()));
    EXPECT_EQ(list.fileLink()->text(), "list.xls");

    for (QWidget *visible : {(QWidget *)list.grid(), (QWidget *)list.sheetSelector(), (QWidget *)list.moveUpButton(),
                             (QWidget *)list.moveDownButton(), (QWidget *)list.recalculateButton(),
                             (QWidget *)list.saveButton(), (QWidget *)list.yearSelector()})
        EXPECT_TRUE(shown(visible)) << visible->metaObject()->className();
    for (QWidget *hidden : {(QWidget *)shell.aboutLink(), (QWidget *)shell.titleLabel(), (QWidget *)shell.helpLabel()})
        EXPECT_FALSE(shown(hidden));
}

TEST_F(ListPageTest, GridShowsEachEmployeeFromItsLineWithRowsAsHighAsItsPeriods)
{
    EXPECT_EQ(list.grid()->model()->columnCount(), 7);
    // The order number column fits five digits; what it needs more is taken from the name column.
    const int widths[] = {30, 70, 330, 150, 100, 40, 40};
    const int order = list.grid()->columnWidth(0);
    EXPECT_GE(order - 2 * ListDelegate::TextMargin, list.grid()->fontMetrics().horizontalAdvance("99999"));
    EXPECT_EQ(list.grid()->columnWidth(2), 330 - (order - 30));
    for (int c : {1, 3, 4, 5, 6})
        EXPECT_EQ(list.grid()->columnWidth(c), widths[c]) << c;
    EXPECT_EQ(list.grid()->horizontalHeader()->height(), 18);

    EXPECT_EQ(list.cell(1, ListModel::ColOrder), "1");
    EXPECT_EQ(list.cell(1, ListModel::ColPersonnel), "1001");
    EXPECT_EQ(list.cell(1, ListModel::ColName), "Иванов Иван Иванович\nНачальник отдела");
    EXPECT_EQ(list.cell(1, ListModel::ColPeriods), "01.05.2013-31.05.2013\n01.08.2013-14.08.2013\n\n\n");
    EXPECT_EQ(list.cell(1, ListModel::ColKinds), "  Основной\n  Дополн\n  \n  \n  ");
    EXPECT_EQ(list.cell(1, ListModel::ColDays), "28\n14\n\n\n");
    EXPECT_EQ(list.cell(1, ListModel::ColTotal), "42");
    EXPECT_EQ(list.cell(2, ListModel::ColDays), "28\n\n\n\n");    // a number cell reads as its digits
    EXPECT_EQ(list.cell(4, ListModel::ColName), "Без Должности"); // no position: the name alone
    EXPECT_EQ(list.cell(4, ListModel::ColPersonnel), "1004");

    // Line counts 2, 2, 3, 2 and 5 as loaded.
    const int heights[] = {36, 36, 54, 36, 90};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(list.grid()->rowHeight(r - 1), heights[r - 1]) << r;
    EXPECT_EQ(list.cell(5, ListModel::ColName), "\n\nКузнецова Мария\nБухгалтер");
}

TEST_F(ListPageTest, ChoosingAWorksheetPairsTheSelectorWithTheSheetsOwnNumber)
{
    list.chooseSheet(1); // "Склад" follows the skipped sheet: its lines carry sheet index 2
    EXPECT_EQ(list.employeeCount(), 1);
    EXPECT_EQ(list.cell(1, ListModel::ColPersonnel), "2001");
    EXPECT_EQ(field(w, 1, Field::SheetIndex), "2");
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(list.grid()->columnWidth(2), 330 - (list.grid()->columnWidth(0) - 30));
    // One employee: neither move is offered.
    EXPECT_FALSE(list.moveUpButton()->isEnabled());
    EXPECT_FALSE(list.moveDownButton()->isEnabled());

    list.chooseSheet(2); // "Пустой": headings only
    EXPECT_EQ(list.employeeCount(), 0);
    EXPECT_GT(firstLineOf(w.session()), 0);
    EXPECT_EQ(lastLineOf(w.session()), 0);
    EXPECT_TRUE(shown(list.grid()));
    EXPECT_FALSE(list.moveUpButton()->isEnabled());
    EXPECT_FALSE(list.moveDownButton()->isEnabled());
    const QStringList before = linesOf(w.session());
    list.moveSelected(1);
    list.pressEnter(); // no employee, no card
    EXPECT_EQ(linesOf(w.session()), before);
    EXPECT_TRUE(list.isCurrent());

    list.chooseSheet(0);
    EXPECT_EQ(firstLineOf(w.session()), 1);
    EXPECT_EQ(list.employeeCount(), 5);
    EXPECT_EQ(list.selectedRow(), 1);
}

TEST_F(ListPageTest, MoveButtonsFollowTheSelectionAndCarryTheEmployeeWithIt)
{
    EXPECT_FALSE(list.moveUpButton()->isEnabled()); // first employee
    EXPECT_TRUE(list.moveDownButton()->isEnabled());
    gui::clickCell(list.grid(), list.index(3, 3));
    EXPECT_EQ(list.selectedRow(), 3);
    EXPECT_TRUE(list.moveUpButton()->isEnabled());
    EXPECT_TRUE(list.moveDownButton()->isEnabled());

    const QStringList before = linesOf(w.session());
    const QString third = linesOf(w.session()).at(3);
    gui::click(list.moveDownButton());
    EXPECT_EQ(list.selectedRow(), 4);
    EXPECT_EQ(list.names(), QStringList({"Иванов Иван Иванович", "Петрова Анна Сергеевна", "Без Должности",
                                         "Сидоров Пётр Ильич", "Кузнецова Мария"}));
    EXPECT_EQ(field(w, 4, Field::OrderNumber), "4");
    EXPECT_EQ(field(w, 3, Field::OrderNumber), "3");
    EXPECT_EQ(field(w, 4, Field::RowNumber), "7"); // the worksheet row travels with the employee
    EXPECT_EQ(field(w, 3, Field::PersonnelNumber), "1004");
    // Apart from the order number, the 24-field form of a loaded line is the same text.
    EXPECT_EQ(linesOf(w.session()).at(4), withFields(third, {{Field::OrderNumber, "4"}}));
    EXPECT_EQ(list.grid()->rowHeight(3), 54);
    EXPECT_EQ(list.grid()->rowHeight(2), 36);

    gui::click(list.moveDownButton());
    EXPECT_EQ(list.selectedRow(), 5);
    EXPECT_FALSE(list.moveDownButton()->isEnabled()); // last employee
    list.moveSelected(1);                             // the page asks again
    EXPECT_EQ(list.selectedRow(), 5);
    gui::click(list.moveUpButton());
    gui::click(list.moveUpButton());
    EXPECT_EQ(list.selectedRow(), 3);
    EXPECT_EQ(linesOf(w.session()), before);

    list.selectRow(1);
    list.moveSelected(-1);
    EXPECT_EQ(linesOf(w.session()), before);
    EXPECT_EQ(list.selectedRow(), 1);
}

// Sizing every row at each change made the list cost the square of its length: a change sizes only
// the rows whose height it changed.
TEST_F(ListPageTest, OnlyTheRowsWhoseHeightChangedAreResized)
{
    QList<int> resized;
    QObject::connect(list.grid()->verticalHeader(), &QHeaderView::sectionResized, list.grid(),
                     [&resized](int row, int, int) { resized << row; });
    list.selectRow(1);
    gui::click(list.moveDownButton()); // rows 1 and 2 are both two lines high
    EXPECT_TRUE(resized.isEmpty()) << resized.size();
    list.selectRow(3);
    gui::click(list.moveDownButton()); // three lines and two change places
    EXPECT_EQ(resized, QList<int>({2, 3}));
    EXPECT_EQ(list.grid()->rowHeight(2), 36);
    EXPECT_EQ(list.grid()->rowHeight(3), 54);

    // Recalculating resizes the rows whose line count it changed, and leaves the selected employee
    // selected and in view.
    // Two periods: the recalculation makes the line count 2 again.
    setLine(w.session(), firstLineOf(w.session()),
            withFields(linesOf(w.session()).at(firstLineOf(w.session())), {{Field::LineCount, "4"}}));
    resized.clear();
    list.showChangedLines();
    EXPECT_EQ(resized, QList<int>({0}));
    QList<int> before;
    for (int row = 0; row < list.employeeCount(); ++row)
        before << list.grid()->rowHeight(row);
    resized.clear();
    list.selectRow(5);
    gui::click(list.recalculateButton());
    EXPECT_EQ(list.selectedRow(), 5);
    EXPECT_TRUE(list.grid()->viewport()->rect().intersects(list.grid()->visualRect(list.index(5, 0))));
    QList<int> changed;
    for (int row = 0; row < list.employeeCount(); ++row) {
        EXPECT_EQ(list.grid()->rowHeight(row), list.model()->rowHeight(row)) << row;
        if (list.grid()->rowHeight(row) != before.at(row))
            changed << row;
    }
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(resized, changed);
}

// A personnel officer's day from the keyboard: the list has the focus after a load, Enter opens the
// card, F9 recalculates, Ctrl+S saves, Ctrl+O opens, and Tab walks the page's controls.
TEST_F(ListPageTest, TheKeyboardReachesEveryCommandOfThePage)
{
    ASSERT_TRUE(list.grid()->hasFocus());
    gui::key(list.grid(), Qt::Key_Down);
    gui::key(list.grid(), Qt::Key_Down);
    EXPECT_EQ(list.selectedRow(), 3);
    gui::key(list.grid(), Qt::Key_Return);
    EXPECT_EQ(WindowObject(win).shownPage(), "cardPage");
    EXPECT_EQ(card_test::CardPageObject(w).nameText(), "Сидоров Пётр Ильич");
    card_test::CardPageObject(w).leave();
    list.grid()->setFocus();

    gui::key(list.grid(), Qt::Key_F9);
    EXPECT_EQ(list.cell(1, ListModel::ColPeriods), "01.05.2013-30.05.2013\n01.08.2013-14.08.2013\n\n\n");
    QStringList proposed;
    w.workbook().chooseSaveFile = [&proposed](const QString &path) {
        proposed << path;
        return QString(); // cancelled
    };
    gui::key(list.grid(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(proposed.size(), 1);
    win.chosen = gui::fixture("year2014.xls");
    gui::key(list.grid(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(list.fileLink()->text(), "year2014.xls");
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();

    list.openButton()->setFocus();
    QList<QWidget *> reached;
    for (int i = 0; i < 11; ++i) {
        gui::key(list.grid(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    // The first employee is selected: moving up is disabled and left out.
    EXPECT_EQ(reached,
              (QList<QWidget *>{list.fileLink(), list.sheetSelector(), list.yearSelector(), list.searchField(),
                                list.printButton(), list.checkButton(), list.overviewButton(), list.recalculateButton(),
                                list.saveButton(), list.grid(), list.moveDownButton()}));
}

TEST(ListPageLoaded, ALongFileNameIsShortenedInTheMiddleWithTheWholePathAsTooltip)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("График отпусков производственного объединения на планируемый год, "
                                        "согласованный с профсоюзом, окончательная редакция.xls");
    const QString path = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(gui::fixture("list.xls"), path));
    gui::Window win;
    ListPageObject list(win);
    win.load(path);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    const QString shown = list.fileLink()->text();
    EXPECT_NE(shown, name);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("График"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("редакция.xls"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(list.fileLink()->geometry().right(), list.overviewButton()->x());
    EXPECT_EQ(list.fileLink()->toolTip(), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

TEST(ListPageLoaded, AWorkbookWithOnlyTheSkippedSheetSaysSo)
{
    gui::Window win;
    ListPageObject list(win);
    win.loadFixture("only_skipped.xls");
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    ASSERT_EQ(win.notices.size(), 1);
    EXPECT_TRUE(win.notices.first().contains("«only_skipped.xls»")) << win.notices.first().toStdString();
    EXPECT_TRUE(win.notices.first().contains("«Тальвиса»"));
    EXPECT_EQ(list.sheetSelector()->count(), 0);
    EXPECT_EQ(list.employeeCount(), 0);
}

TEST_F(ListPageTest, RecalculateAllRewritesEveryWorksheetAndRepaints)
{
    gui::click(list.recalculateButton());
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    // Орлов's vacation begun in 2012, three employees with 14 days of basic leave only, and one
    // whose vacation starts on a public holiday.
    ASSERT_EQ(win.notices.size(), 1);
    EXPECT_EQ(win.notices.front().toStdString(), "Рассчитано сотрудников: 6 из 6, с замечаниями: 5.");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.session().calendarYear(), 2013);
    EXPECT_EQ(w.session().viewStart(), QDate(2013, 1, 1));
    // 28 days from 01.05.2013 end on 30.05.2013 (1 and 9 May are not counted).
    EXPECT_EQ(list.cell(1, ListModel::ColPeriods), "01.05.2013-30.05.2013\n01.08.2013-14.08.2013\n\n\n");
    EXPECT_EQ(field(w, 4, Field::kind(1)), "Основной");
    // The other worksheet was recalculated too: a period begun in 2012 is marked.
    list.chooseSheet(1);
    EXPECT_EQ(field(w, 1, Field::Mark), "W");
    EXPECT_EQ(list.index(1, ListModel::ColPeriods).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    const QStringList once = linesOf(w.session());
    list.recalculate();
    EXPECT_EQ(linesOf(w.session()), once);
}

TEST_F(ListPageTest, AWorkbookThatCannotBeReadReportsOnceAndKeepsTheLoadedOne)
{
    const QStringList records = linesOf(w.session());
    list.chooseSheet(0);
    list.selectRow(2);
    win.loadFixture("broken.xls");
    ASSERT_EQ(win.errors.size(), 1);
    EXPECT_FALSE(win.errors.first().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(linesOf(w.session()), records);
    EXPECT_EQ(list.sheetSelector()->count(), 3);
    EXPECT_EQ(list.employeeCount(), 5);
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(list.fileLink()->text(), "list.xls");
    EXPECT_EQ(w.session().sourcePath(), QDir::cleanPath(gui::fixture("list.xls")));

    win.errors.clear();
    win.loadFixture("no such file.xls");
    EXPECT_EQ(win.errors.size(), 1);
    EXPECT_EQ(linesOf(w.session()), records);

    // A cancelled dialog changes nothing and says nothing.
    win.errors.clear();
    win.load(QString());
    EXPECT_TRUE(win.errors.isEmpty());
    EXPECT_EQ(linesOf(w.session()), records);
}

TEST_F(ListPageTest, ErrorsReachTheStandardErrorBoxAndNoExceptionLeavesAHandler)
{
    win.loadFixture("bad_days.xls");
    ASSERT_TRUE(win.errors.isEmpty());
    // A day count that is no number shows as not computable, without a message per paint.
    EXPECT_EQ(list.cell(2, ListModel::ColTotal), "?");
    list.grid()->grab();
    EXPECT_TRUE(win.errors.isEmpty());

    // The real box: the recalculation goes on past the second employee and names it with the
    // conversion's text.
    w.showError = [this](const QString &message) { QMessageBox::critical(&w, QStringLiteral("otpusk"), message); };
    QString shownText;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shownText, &closer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownText = box->text();
            closer.stop();
            box->accept();
        }
    });
    closer.start(20);
    gui::click(list.recalculateButton());
    EXPECT_EQ(shownText, "Рассчитано сотрудников: 2 из 3, с замечаниями: 3.\n"
                         "Не удалось рассчитать:\n"
                         "Цех, строка 6, Зайцев Павел: «1x» — не целое число");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The employees before and after the failure are computed.
    EXPECT_EQ(field(w, 1, Field::period(1)), "01.07.2013-14.07.2013");
    EXPECT_EQ(field(w, 3, Field::period(1)), "01.09.2013-14.09.2013");
    EXPECT_TRUE(list.isCurrent());
}

TEST_F(ListPageTest, DoubleClickOpensTheSelectedEmployeesCard)
{
    list.selectRow(3);
    gui::clickCell(list.grid(), list.index(3, 2));
    gui::doubleClickCell(list.grid(), list.index(3, 2));
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(WindowObject(win).shownPage(), "cardPage");
    EXPECT_EQ(w.session().card().currentPeriod(), 1);
    EXPECT_EQ(w.session().calendarYear(), 2013);
    EXPECT_EQ(w.session().viewStart(), QDate(2013, 1, 1));
    const card_test::CardPageObject card(w);
    EXPECT_EQ(card.sheetText(), "Отдел кадров (3/5)");
    EXPECT_EQ(card.nameText(), "Сидоров Пётр Ильич");
    EXPECT_TRUE(shown(card.button("laterViewButton")));
    EXPECT_FALSE(shown(card.button("earlierViewButton")));
    // Coming back to the list keeps the employee selected.
    card.leave();
    EXPECT_EQ(list.selectedRow(), 3);
}

TEST(ListPageLoaded, AShortFileNameStillShowsTheWorkbook)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(gui::fixture("list.xls"), dir.filePath("a.xls")));
    gui::Window win;
    ListPageObject list(win);
    win.load(dir.filePath("a.xls"));
    const WindowObject shell(win);
    ASSERT_TRUE(win.errors.isEmpty());
    EXPECT_EQ(list.fileLink()->text(), "a.xls");
    EXPECT_EQ(list.sheetSelector()->count(), 3);
    for (QWidget *visible :
         {(QWidget *)list.grid(), (QWidget *)list.sheetSelector(), (QWidget *)list.moveUpButton(),
          (QWidget *)list.moveDownButton(), (QWidget *)list.recalculateButton(), (QWidget *)list.saveButton()})
        EXPECT_TRUE(shown(visible));
    for (QWidget *hidden : {(QWidget *)shell.aboutLink(), (QWidget *)shell.titleLabel(), (QWidget *)shell.helpLabel()})
        EXPECT_FALSE(shown(hidden));
}

TEST(ListPageLoaded, FileLabelOpensTheWorkbookAsChosenNotItsWorkingCopy)
{
    gui::Window win;
    ListPageObject list(win);
    win.loadFixture("list.xls");
    MainWindow &w = *win.w;
    ASSERT_FALSE(workPathOf(w.session()).isEmpty());
    gui::click(list.fileLink());
    ASSERT_EQ(win.opened.size(), 1);
    EXPECT_EQ(win.opened.first(), QUrl::fromLocalFile(w.session().sourcePath()));
    EXPECT_NE(win.opened.first(), QUrl::fromLocalFile(workPathOf(w.session())));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ListPageTest, CardButtonsFollowTheSelectionAndWhetherTheWorkingCopyDiffers)
{
    const struct {
        int row;
        bool changed;
        bool save, cancel, next, previous, back;
    } cases[] = {
        {1, false, false, false, true, false, true}, {3, false, false, false, true, true, true},
        {5, false, false, false, false, true, true}, {1, true, true, true, false, false, false},
        {3, true, true, true, false, false, false},  {5, true, true, true, false, false, false},
    };
    const card_test::CardPageObject card(w);
    for (const auto &c : cases) {
        if (card.isCurrent())
            card.leave();
        list.doubleClickRow(c.row);
        const QString stored = linesOf(w.session()).at(c.row + firstLineOf(w.session()) - 1);
        // The same fields in another line form count as a change: the comparison is on the text.
        // The card shows that line as it stands, nothing computed.
        w.session().card().open(RecordLine::rowOf(c.changed ? stored.chopped(1) : stored));
        w.session().card().showStored();
        card.updateControls();
        EXPECT_EQ(shown(card.button("saveCardButton")), c.save) << c.row << c.changed;
        EXPECT_EQ(shown(card.button("cancelCardButton")), c.cancel) << c.row << c.changed;
        EXPECT_EQ(shown(card.button("nextEmployeeButton")), c.next) << c.row << c.changed;
        EXPECT_EQ(shown(card.button("previousEmployeeButton")), c.previous) << c.row << c.changed;
        EXPECT_EQ(shown(card.button("backToListButton")), c.back) << c.row << c.changed;
    }
}

TEST(ListPageLoaded, TheCommandLinesFileIsLoadedOnceTheWindowHasStarted)
{
    gui::Window win;
    ListPageObject list(win);
    win->startWith({"otpusk", gui::fixture("list.xls")});
    ASSERT_TRUE(gui::waitUntil([&list] { return list.employeeCount() == 5; }));
    EXPECT_EQ(list.fileLink()->text(), "list.xls");
    EXPECT_TRUE(shown(list.grid()));

    gui::Window plain;
    plain->startWith({"otpusk"});
    QTest::qWait(30);
    EXPECT_TRUE(linesOf(plain->session()).isEmpty());
    EXPECT_TRUE(plain.errors.isEmpty());
}

TEST(ListPageLoaded, TheProgramStartsItsWindowOnAWorkbookAndKeepsRunning)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    program.setProcessEnvironment(environment);
    program.start(OTPUSK_BINARY, {gui::fixture("list.xls")});
    ASSERT_TRUE(program.waitForStarted(5000));
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.terminate();
    if (!program.waitForFinished(3000))
        program.kill();
    program.waitForFinished(3000);
}
