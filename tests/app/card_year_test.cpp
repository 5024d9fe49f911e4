// The year's commands on the card, as the user meets them: "Перенести…" from the grid's menu and
// Ctrl+M with the new start clicked on the card's calendar, "Начат…" with Ctrl+B, what they refuse
// said in their dialogs, the calendar and the grid painting planned and effective days, and the
// card's save taking them into the schedule.
#include "card_page_object.h"
#include "list_page_object.h"

#include "app/kind_colour.h"
#include "app/overview/overview_page.h"
#include "app/session.h"
#include "import/workbook_loader.h"

#include <QComboBox>
#include <algorithm>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

using card_test::Period;

// The dialog open beside the window under this object name, or nullptr.
QDialog *openDialog(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            return qobject_cast<QDialog *>(top);
    return nullptr;
}

QDialog *waitForDialog(const char *name)
{
    QDialog *dialog = nullptr;
    gui::waitUntil([&] { return (dialog = openDialog(name)) != nullptr; });
    return dialog;
}

// Text typed into a field of a dialog, over what it holds, as the user clicks into it and types.
void typeInto(QLineEdit *field, const QString &text)
{
    gui::click(field);
    field->selectAll();
    gui::type(field, text);
}

QColor kindColourOf(const char *kind)
{
    return QColor::fromRgb(kindColour(QString::fromUtf8(kind)));
}

struct CardYear : ::testing::Test {
    card_test::Window win{QDate(2027, 6, 10)};
    card_test::CardPageObject &card = win.card;

    void SetUp() override
    {
        win.loadSheet({card_test::employeeLine(
            5, QStringLiteral("Петров П.П."),
            {{QStringLiteral("14"), QStringLiteral("01.06.2027-14.06.2027"), QStringLiteral("Основной")},
             {QStringLiteral("14"), QStringLiteral("01.09.2027-14.09.2027"), QStringLiteral("Ненорм")}})});
        ListPageObject(win).chooseYear(2027);
        win.open(1);
        ASSERT_TRUE(card.isCurrent());
        // What the computation writes of a hand-made line is saved first: the card then starts unchanged.
        if (win.changed())
            card.save();
        ASSERT_FALSE(win.changed());
    }

    // "Перенести…" on period `period` by its key, the new start clicked on the card's calendar.
    QDialog *openMoveDialog(int period)
    {
        card.clickDays(period);
        card.key(Qt::Key_M, Qt::ControlModifier);
        return waitForDialog("partMoveDialog");
    }
};

TEST_F(CardYear, AMoveMadeInItsDialogIsTheCardsChangeAndItsSaveStoresIt)
{
    QDialog *dialog = openMoveDialog(2);
    ASSERT_NE(dialog, nullptr) << "Ctrl+M opens the move's dialog";
    card.clickDay(QDate(2027, 10, 1));
    EXPECT_EQ(gui::control<QLineEdit>(dialog, "newStartEdit")->text(), "01.10.2027")
        << "a day clicked on the calendar is the new start";
    EXPECT_EQ(win.shown().part(2).period, "01.09.2027-14.09.2027") << "and not the period's planned one";
    auto *kind = gui::control<QComboBox>(dialog, "basisKindBox");
    kind->setCurrentIndex(1);
    typeInto(gui::control<QLineEdit>(dialog, "basisNumberEdit"), QStringLiteral("12-к"));
    typeInto(gui::control<QLineEdit>(dialog, "basisDateEdit"), QStringLiteral("20.08.2027"));
    gui::click(gui::control<QPushButton>(dialog, "applyMoveButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("partMoveDialog") == nullptr; }));

    const VacationPart &moved = win.employeeCard().working().part(2);
    EXPECT_EQ(moved.expectedStart, "01.10.2027");
    EXPECT_EQ(moved.transferBasis, "Приказ № 12-к от 20.08.2027");
    EXPECT_EQ(moved.period, "01.09.2027-14.09.2027");
    EXPECT_EQ(card.visibleButtons(), "cancelCardButton saveCardButton");
    EXPECT_TRUE(win->windowTitle().contains(u'*')) << win->windowTitle().toStdString();

    // The calendar: the effective days in the kind's colour, the planned ones faint, the grid
    // the effective dates with the planned ones in the tooltip.
    EXPECT_EQ(card.background(QDate(2027, 10, 5)), kindColourOf("Ненорм"));
    const QColor planned = card.background(QDate(2027, 9, 6));
    EXPECT_NE(planned, kindColourOf("Ненорм"));
    EXPECT_NE(planned, QColor(Qt::white)) << "the planned days still show";
    EXPECT_EQ(card.cell(2, 0), "01.10.2027");
    EXPECT_EQ(card.cell(2, 1), "14.10.2027");
    const QString tip = card.entitlement()->index(2, 0).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains("01.09.2027-14.09.2027")) << tip.toStdString();
    EXPECT_TRUE(tip.contains("Приказ № 12-к от 20.08.2027")) << tip.toStdString();

    card.save();
    const ScheduleRow stored = win->session().storedRow(card.row());
    EXPECT_EQ(stored.part(2).expectedStart, "01.10.2027");
    EXPECT_EQ(stored.part(2).transferBasis, "Приказ № 12-к от 20.08.2027");
    EXPECT_EQ(card.visibleButtons(), "backToListButton");
}

// Ctrl+G after the move: the overview draws the part where it is now, with where it was planned as
// a ghost behind it.
TEST_F(CardYear, TheOverviewShowsWhereAMovedPartWasPlanned)
{
    QDialog *dialog = openMoveDialog(2);
    ASSERT_NE(dialog, nullptr);
    typeInto(gui::control<QLineEdit>(dialog, "newStartEdit"), QStringLiteral("01.10.2027"));
    typeInto(gui::control<QLineEdit>(dialog, "basisDateEdit"), QStringLiteral("01.08.2027"));
    gui::click(gui::control<QPushButton>(dialog, "applyMoveButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("partMoveDialog") == nullptr; }));
    card.save();
    card.backToList();
    gui::click(ListPageObject(win).overviewButton());
    auto *overview = gui::control<OverviewPage>(win.w.get(), "overviewPage");
    ASSERT_TRUE(gui::waitUntil([&] { return overview->isVisible(); }));
    const std::vector<PlannedGhost> &ghosts = overview->ghosts().of(0);
    ASSERT_EQ(ghosts.size(), 1u);
    const QDate yearStart(2027, 1, 1);
    EXPECT_EQ(ghosts[0].firstDay, yearStart.daysTo(QDate(2027, 9, 1)));
    EXPECT_EQ(ghosts[0].lastDay, yearStart.daysTo(QDate(2027, 9, 14)));
    EXPECT_EQ(ghosts[0].kind, "Ненорм");
    EXPECT_TRUE(overview->ghosts().of(1).empty());
    // The bar itself stands where the part is now.
    const std::vector<AbsenceSpan> &bars = overview->absences().employees().front().spans;
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [&](const AbsenceSpan &bar) {
        return bar.firstDay == yearStart.daysTo(QDate(2027, 10, 1))
               && bar.lastDay == yearStart.daysTo(QDate(2027, 10, 14));
    }));
}

TEST_F(CardYear, SomeDaysMovedFromTheGridsMenuLeaveTheRestAndAMovedPartMovedAgainKeepsItsEarlierMove)
{
    card.clickDays(1);
    card.chooseFromKindsMenu("movePartAction");
    QDialog *dialog = waitForDialog("partMoveDialog");
    ASSERT_NE(dialog, nullptr);
    typeInto(gui::control<QLineEdit>(dialog, "newStartEdit"), QStringLiteral("01.07.2027"));
    auto *days = gui::control<QSpinBox>(dialog, "movedDaysBox");
    EXPECT_EQ(days->value(), 14);
    days->setValue(7);
    typeInto(gui::control<QLineEdit>(dialog, "basisDateEdit"), QStringLiteral("01.05.2027"));
    gui::click(gui::control<QPushButton>(dialog, "applyMoveButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("partMoveDialog") == nullptr; }));
    EXPECT_EQ(card.entitlement()->rowCount(), 4) << "the 7 days that stay are period 3";
    EXPECT_EQ(card.cell(3, 3), "7");
    EXPECT_EQ(win.employeeCard().working().part(1).transferBasis, "Заявление работника от 01.05.2027");

    dialog = openMoveDialog(1);
    ASSERT_NE(dialog, nullptr);
    typeInto(gui::control<QLineEdit>(dialog, "newStartEdit"), QStringLiteral("01.08.2027"));
    typeInto(gui::control<QLineEdit>(dialog, "basisDateEdit"), QStringLiteral("20.06.2027"));
    gui::click(gui::control<QPushButton>(dialog, "applyMoveButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("partMoveDialog") == nullptr; }));
    card.save();
    const std::vector<EarlierMove> &earlier = win->session().schedule().earlierMoves.moves;
    ASSERT_EQ(earlier.size(), 1u);
    EXPECT_EQ(earlier[0].worksheet, "Отдел");
    EXPECT_EQ(earlier[0].movedTo, "01.07.2027");
    EXPECT_EQ(earlier[0].part, 1);
}

TEST_F(CardYear, WhatTheCardRefusesIsSaidInTheDialogWhichStaysOpenAndANextYearMoveIsNamed)
{
    QDialog *dialog = openMoveDialog(2);
    ASSERT_NE(dialog, nullptr);
    auto *error = gui::control<QLabel>(dialog, "moveErrorLine");
    auto *nextYear = gui::control<QLabel>(dialog, "nextYearLine");
    const struct {
        const char *start;
        const char *basisDate;
    } refused[] = {
        {"32.13.2027", "01.05.2027"}, // no date
        {"01.10.2027", ""},           // a basis without its date
        {"01.10.2026", "01.05.2027"}, // before the year
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.start);
        error->hide();
        typeInto(gui::control<QLineEdit>(dialog, "newStartEdit"), QString::fromLatin1(c.start));
        typeInto(gui::control<QLineEdit>(dialog, "basisDateEdit"), QString::fromLatin1(c.basisDate));
        gui::click(gui::control<QPushButton>(dialog, "applyMoveButton"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(gui::shown(error));
        EXPECT_FALSE(error->text().isEmpty());
        EXPECT_FALSE(win.changed());
    }
    typeInto(gui::control<QLineEdit>(dialog, "newStartEdit"), QStringLiteral("17.01.2028"));
    EXPECT_TRUE(gui::shown(nextYear));
    EXPECT_TRUE(nextYear->text().contains("2028"));
    EXPECT_TRUE(nextYear->text().contains("124"));
    gui::click(gui::control<QPushButton>(dialog, "applyMoveButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("partMoveDialog") == nullptr; }));
    EXPECT_EQ(win.employeeCard().working().part(2).expectedStart, "17.01.2028");

    // "Отмена" on the card drops the move, and closes a dialog left open over it.
    dialog = openMoveDialog(1);
    ASSERT_NE(dialog, nullptr);
    card.cancel();
    EXPECT_TRUE(gui::waitUntil([] { return openDialog("partMoveDialog") == nullptr; }));
    EXPECT_FALSE(win.changed());
}

TEST_F(CardYear, AnActualStartIsRecordedByItsKeyAndNeverAfterToday)
{
    card.clickDays(1);
    card.key(Qt::Key_B, Qt::ControlModifier);
    QDialog *dialog = waitForDialog("actualStartDialog");
    ASSERT_NE(dialog, nullptr);
    auto *start = gui::control<QLineEdit>(dialog, "actualStartEdit");
    EXPECT_EQ(start->text(), "01.06.2027") << "the planned start, which is past";
    typeInto(start, QStringLiteral("11.06.2027"));
    gui::click(gui::control<QPushButton>(dialog, "applyActualStartButton"));
    EXPECT_TRUE(dialog->isVisible()) << "the day after today is refused";
    EXPECT_TRUE(gui::shown(gui::control<QLabel>(dialog, "actualStartErrorLine")));
    EXPECT_FALSE(win.changed());
    typeInto(start, QStringLiteral("03.06.2027"));
    gui::click(gui::control<QPushButton>(dialog, "applyActualStartButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("actualStartDialog") == nullptr; }));
    EXPECT_EQ(win.employeeCard().working().part(1).actualStart, "03.06.2027");
    EXPECT_EQ(card.cell(1, 0), "03.06.2027");
    EXPECT_EQ(card.cell(1, 1), "17.06.2027") << "12 June is no vacation day";
    EXPECT_TRUE(card.cell(1, 2).contains("Основной"));
    card.save();
    EXPECT_EQ(win->session().storedRow(card.row()).part(1).actualStart, "03.06.2027");

    // A period that holds nothing is refused before any dialog.
    card.addRow();
    card.clickDays(3);
    card.key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(openDialog("partMoveDialog"), nullptr);
    EXPECT_TRUE(card.statusShown());
}

// The sample through the real window: a move of Корнилов's part 2 and the actual start of his part 1
// made on the card, the card saved, the workbook saved with Ctrl+S; the workbook read again has them
// in columns 7 to 9 of their own parts.
TEST(CardYearSave, AMoveAndAnActualStartMadeOnTheCardReachTheSavedWorkbooksColumns7To9)
{
    QTemporaryDir dir;
    const QString workbook = dir.filePath(QStringLiteral("график.xls"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls"), workbook));
    card_test::Window win{QDate(2027, 6, 10)};
    win.load(workbook);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    ListPageObject(win).chooseYear(2027);
    ListPageObject(win).doubleClickRow(1);
    card_test::CardPageObject &card = win.card;
    ASSERT_TRUE(card.isCurrent());
    ASSERT_EQ(win.employeeCard().row().fullName, QStringLiteral("Корнилов Андрей Викторович"));

    card.clickDays(2);
    card.chooseFromKindsMenu("movePartAction");
    QDialog *move = waitForDialog("partMoveDialog");
    ASSERT_NE(move, nullptr);
    card.clickDay(QDate(2027, 8, 2));
    typeInto(gui::control<QLineEdit>(move, "basisNumberEdit"), QStringLiteral("5"));
    typeInto(gui::control<QLineEdit>(move, "basisDateEdit"), QStringLiteral("01.06.2027"));
    gui::click(gui::control<QPushButton>(move, "applyMoveButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("partMoveDialog") == nullptr; }));

    card.clickDays(1);
    card.chooseFromKindsMenu("actualStartAction");
    QDialog *began = waitForDialog("actualStartDialog");
    ASSERT_NE(began, nullptr);
    typeInto(gui::control<QLineEdit>(began, "actualStartEdit"), QStringLiteral("03.05.2027"));
    gui::click(gui::control<QPushButton>(began, "applyActualStartButton"));
    ASSERT_TRUE(gui::waitUntil([] { return openDialog("actualStartDialog") == nullptr; }));

    card.save();
    gui::key(card.page(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(gui::waitUntil([&] { return !win->session().unsavedChanges(); }));
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();

    const LoadResult reread = loadWorkbook(workbook);
    const ScheduleRow &row = reread.schedule.worksheets.front().rows.front();
    ASSERT_EQ(row.fullName, QStringLiteral("Корнилов Андрей Викторович"));
    EXPECT_EQ(row.part(1).actualStart, "03.05.2027");
    EXPECT_TRUE(row.part(1).expectedStart.isEmpty());
    EXPECT_EQ(row.part(2).transferBasis, "Заявление работника № 5 от 01.06.2027");
    EXPECT_EQ(row.part(2).expectedStart, "02.08.2027");
    EXPECT_EQ(row.part(2).period, "15.07.2027-21.07.2027") << "the planned dates stay";
    EXPECT_TRUE(row.part(2).actualStart.isEmpty());
}

} // namespace
