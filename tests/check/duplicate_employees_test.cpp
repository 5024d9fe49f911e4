// One employee planned twice: by personnel number across the workbook, by name and position on a
// worksheet; each row named once however many ways it repeats another.
#include "calendar/schedule_row_fixture.h"
#include "check/duplicate_employees.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// The vacation is the same for everybody, so that only the name, number and position can make two
// rows one employee. `row` is the number the sentences print; a RowRef holds the index in the
// worksheet instead.
ScheduleRow person(const char *name, const char *number, const char *position = "Инженер", const char *row = "5")
{
    ScheduleRow r = employeeRow({{"28", "01.07.2027"}}, QString::fromUtf8(name), QString::fromUtf8(number));
    r.position = QString::fromUtf8(position);
    r.sourceRow = QString::fromUtf8(row);
    return r;
}

// The order of the list is the order of the worksheets, so {1, 0} is the first row of the second
// one.
Schedule scheduleOf(std::vector<std::pair<const char *, std::vector<ScheduleRow>>> sheets)
{
    Schedule schedule;
    for (auto &[name, rows] : sheets) {
        Worksheet sheet;
        sheet.name = QString::fromUtf8(name);
        sheet.rows = std::move(rows);
        schedule.worksheets.push_back(std::move(sheet));
    }
    return schedule;
}

std::vector<RowRef> rowsOf(const std::vector<RowFinding> &findings)
{
    std::vector<RowRef> rows;
    for (const RowFinding &f : findings) {
        // Not fatal, so a wrong code is reported and the rows are still compared.
        EXPECT_EQ(f.finding.code, FindingCode::DuplicateEmployee);
        rows.push_back(f.row);
    }
    return rows;
}

TEST(DuplicateEmployees, OnePersonOnTwoRows)
{
    ScheduleRow blank;
    // Both rows of a pair are expected, in schedule order. The numbers match in spite of the space
    // before " 117", and "Ёлкина А.А." matches " елкина  а.а." in spite of its case, its е for ё
    // and its spaces. A name alone is not enough: it needs the same position on the same
    // worksheet. Blank rows and empty numbers are equal to each other and still match nothing.
    const struct {
        const char *name;
        Schedule schedule;
        std::vector<RowRef> rows;
    } cases[] = {
        {"one personnel number on two worksheets",
         scheduleOf({{"Склад", {person("Иванов И.И.", "117")}}, {"Цех", {person("Иванов Иван", " 117")}}}),
         {{0, 0}, {1, 0}}},
        {"one name and position twice on a worksheet, however typed",
         scheduleOf(
             {{"Склад", {person("Ёлкина А.А.", "1"), person("Петров П.П.", "2"), person(" елкина  а.а.", "3")}}}),
         {{0, 0}, {0, 2}}},
        {"namesakes in other positions",
         scheduleOf({{"Склад", {person("Ёлкина А.А.", "1"), person("Ёлкина А.А.", "2", "Бухгалтер")}}}),
         {}},
        {"one name and position on two worksheets",
         scheduleOf({{"Склад", {person("Ёлкина А.А.", "1")}}, {"Цех", {person("Ёлкина А.А.", "2")}}}),
         {}},
        {"rows that hold no employee", scheduleOf({{"Склад", {blank, blank}}}), {}},
        {"no personnel numbers are no duplicates",
         scheduleOf({{"Склад", {person("Иванов И.И.", ""), person("Петров П.П.", "")}}}),
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowsOf(duplicateEmployeeFindings(c.schedule)), c.rows);
    }
}

TEST(DuplicateEmployees, EachOtherRowIsNamedOnce)
{
    const Schedule schedule = scheduleOf(
        {{"Склад", {person("Иванов И.И.", "117", "Инженер", "5"), person("Иванов И.И.", "117", "Инженер", "6")}},
         {"Цех", {person("Сидоров С.С.", "117", "Мастер", "9")}}});
    const std::vector<RowFinding> findings = duplicateEmployeeFindings(schedule);
    ASSERT_EQ(findings.size(), 3u);
    // Row 6 repeats row 5 by number and by name with position, and is listed once. Row 9 has
    // another name and position and is there for its number alone.
    EXPECT_EQ(findings[0].finding.text, "the employee is also on row 6 of worksheet \"Склад\" (Иванов И.И., 117); "
                                        "row 9 of worksheet \"Цех\" (Сидоров С.С., 117)");
}

TEST(DuplicateEmployees, ThousandsOfRowsOfOneNumberNameAFewEach)
{
    std::vector<ScheduleRow> rows;
    // All rows share one number, so naming every other row in each sentence would take 20000 ×
    // 19999 mentions, close to 400 million. The alternating names show which rows are listed: the
    // first row is Петров, and the three after it read Иванов, Петров, Иванов. The total of 19999
    // includes those three.
    for (int r = 0; r < 20000; ++r)
        rows.push_back(person(r % 2 ? "Иванов И.И." : "Петров П.П.", "0", "Инженер", "7"));
    const std::vector<RowFinding> findings = duplicateEmployeeFindings(scheduleOf({{"Склад", std::move(rows)}}));
    ASSERT_EQ(findings.size(), 20000u);
    EXPECT_EQ(findings[0].finding.text,
              "the employee is also on row 7 of worksheet \"Склад\" (Иванов И.И., 0); row 7 of worksheet \"Склад\" "
              "(Петров П.П., 0); row 7 of worksheet \"Склад\" (Иванов И.И., 0) and on other rows (other rows in all: "
              "19999)");
}

} // namespace
