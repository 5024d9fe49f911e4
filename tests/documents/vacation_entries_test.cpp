// The schedule's vacations as the documents list them: one per period, in the list's order, the
// ends computed, columns 7..9 from the workbook.
#include "document_fixture.h"

#include "documents/vacation_entries.h"
#include "calendar/vacation_kind_table.h"
#include "records/record_line.h"

namespace {

struct Expected {
    QString department;
    QString fullName;
    QString dayCount;
    QDate start;
    QDate end;
    QString kind;
    QString actualDate;
};

TEST(VacationEntries, OnePerPeriodInTheListsOrder)
{
    const BuiltSchedule schedule = builtSchedule();
    const QList<VacationEntry> entries = collectVacations(schedule.schedule, calendar2013());
    const Expected expected[] = {
        // 9 May lies inside the first: it ends a day later than 28 calendar days would.
        {"Отдел", "Иванов Иван Иванович", "28", QDate(2013, 5, 2), QDate(2013, 5, 30), "Основной", "03.05.2013"},
        // 8 March is a holiday: not counted, the period grows by a day.
        {"Отдел", "Иванов Иван Иванович", "7", QDate(2013, 3, 8), QDate(2013, 3, 15), "Дополн", ""},
        // A day count that is not a number keeps the end the line holds.
        {"Отдел", "Петрова Анна", "abc", QDate(2013, 7, 1), QDate(2013, 7, 14), "", ""},
        // Before the calendar: the line's own end.
        {"Склад", "Сидоров Олег", "14", QDate(2012, 12, 24), QDate(2013, 1, 9), "Основной", ""},
    };
    ASSERT_EQ(entries.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const VacationEntry &entry = entries.at(i);
        const Expected &want = expected[i];
        EXPECT_EQ(entry.department, want.department) << i;
        EXPECT_EQ(entry.fullName, want.fullName) << i;
        EXPECT_EQ(entry.dayCount, want.dayCount) << i;
        EXPECT_EQ(entry.start, want.start) << i;
        EXPECT_EQ(entry.end, want.end) << i;
        EXPECT_EQ(entry.kind, want.kind) << i;
        EXPECT_EQ(entry.actualDate, want.actualDate) << i;
    }
    EXPECT_EQ(entries.at(0).transferBasis, "Заявление от 20.04.2013");
    EXPECT_EQ(entries.at(0).expectedDate, "01.06.2013");
    EXPECT_EQ(entries.at(0).personnelNumber, "101");
    EXPECT_EQ(entries.at(0).position, "Инженер");
    EXPECT_EQ(entries.at(0).row, 5);
}

TEST(VacationEntries, TheChosenWorksheetsOnly)
{
    const BuiltSchedule schedule = builtSchedule();
    EXPECT_EQ(sheetIndicesOf(schedule.schedule), (QList<int>{0, 2}));
    const QList<VacationEntry> store = collectVacations(schedule.schedule, calendar2013(), {2});
    ASSERT_EQ(store.size(), 1);
    EXPECT_EQ(store.at(0).fullName, "Сидоров Олег");
}

TEST(VacationEntries, AReorderedEmployeeKeepsHisOwnWorkbookColumns)
{
    BuiltSchedule schedule = builtSchedule();
    // Moving an employee swaps the rows; the row number travels with the employee.
    std::vector<ScheduleRow> &rows = schedule.schedule.worksheets.front().rows;
    std::swap(rows[0], rows[1]);
    const QList<VacationEntry> entries = collectVacations(schedule.schedule, calendar2013(), {0});
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0).fullName, "Петрова Анна");
    EXPECT_TRUE(entries.at(0).actualDate.isEmpty());
    EXPECT_EQ(entries.at(1).fullName, "Иванов Иван Иванович");
    EXPECT_EQ(entries.at(1).actualDate, "03.05.2013");
}

TEST(VacationEntries, LinesThatAreNoEmployeesGiveNothing)
{
    const QStringList records{
        "0~0~Отдел~9",
        "0~5~x~~~~~2~~~~~~~~~~~~~~~~~",                                            // an empty row
        "0~6~x~~Начальник отдела кадров ____ Л.П. Гусева~~~2~~~~~~~~~~~~~~~~~",    // the signature row
        "0~7~x~1~Инженер~   ~ ~2~14~~~~~01.07.2013-14.07.2013~~~~~Основной~~~~~~", // a blank name and number
        "0~8~x~2~Инженер~Орлов~2~2~~~~~~~~~~~~~~~~~",                              // an employee without periods
        "garbage",
    };
    EXPECT_TRUE(collectVacations(RecordLine::scheduleOf(records), calendar2013()).isEmpty());

    // An employee the worksheet knows only by a personnel number is one all the same.
    const QList<VacationEntry> numbered = collectVacations(
        RecordLine::scheduleOf(
            records + QStringList{"0~9~x~3~Инженер~~0117~2~14~~~~~01.07.2013-14.07.2013~~~~~Основной~~~~~~"}),
        calendar2013());
    ASSERT_EQ(numbered.size(), 1);
    EXPECT_EQ(numbered.at(0).personnelNumber, "0117");
    EXPECT_EQ(numbered.at(0).row, 9);
}

TEST(VacationEntries, KindsInTheWordingOfANotice)
{
    EXPECT_EQ(kindFullName("Основной"), "ежегодный основной оплачиваемый отпуск");
    EXPECT_EQ(kindFullName("Ненорм"), "ежегодный дополнительный оплачиваемый отпуск за ненормированный рабочий день");
    EXPECT_EQ(kindFullName(""), "ежегодный оплачиваемый отпуск");
    EXPECT_EQ(kindFullName("Учебный"), "отпуск (Учебный)");
}

} // namespace
