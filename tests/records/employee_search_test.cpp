// Finding employees by a part of their name or personnel number: which rows a query finds, and
// the way F3 goes from one found employee to the next, round the workbook.
#include "records/employee_search.h"
#include "records/record_line.h"

#include <gtest/gtest.h>

namespace {

// An employee line of worksheet `sheet`, row `row`, with a name and a personnel number.
QString employee(int sheet, int row, const QString &name, const QString &number)
{
    return QStringLiteral("%1~%2~x~1~Кладовщик~%3~%4~2~14~~~~~01.05.2013-14.05.2013~~~~~Основной~~~~~~")
        .arg(sheet)
        .arg(row)
        .arg(name, number);
}

TEST(EmployeeSearch, FindsAnyPartOfTheNameOrTheNumberInEitherCaseWithYoAsYe)
{
    const struct {
        const char *name;
        QString query;
        QString fullName;
        QString number;
        bool found;
    } cases[] = {
        {"the surname's start", "Семен", "Семёнов Пётр Ильич", "0014", true},
        {"ё in the query, е in the name", "Пётр", "Петров Пётр", "1", true},
        {"е in the query, ё in the name", "петр", "Семёнов Пётр Ильич", "0014", true},
        {"capital Ё", "СЕМЁНОВ", "Семенов Петр", "0014", true},
        {"the middle of the name", "ёнов п", "Семёнов Пётр Ильич", "0014", true},
        {"blanks of the query and the name as one", "  семенов    петр ", "Семёнов  Пётр\tИльич", "0014", true},
        {"a part of the number", "14", "Семёнов Пётр", "0014", true},
        {"the whole number", "0014", "Семёнов Пётр", "0014", true},
        {"latin letters in either case", "SMITH", "John Smith", "7", true},
        {"another name", "Иванов", "Семёнов Пётр", "0014", false},
        {"name and number together are no part of either", "Семёнов 0014", "Семёнов Пётр", "0014", false},
        {"the position is not searched", "Кладовщик", "Семёнов Пётр", "0014", false},
        {"blanks only find no one", "   ", "Семёнов Пётр", "0014", false},
        {"nothing finds no one", "", "Семёнов Пётр", "0014", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EmployeeSearch(c.query).matches(RecordLine::rowOf(employee(0, 5, c.fullName, c.number))), c.found);
    }
}

TEST(EmployeeSearch, GoesThroughEveryWorksheetButNeverFindsAHeaderLine)
{
    const QStringList records{
        QStringLiteral("0~0~Склад~6"),
        employee(0, 5, QStringLiteral("Орлов Олег"), QStringLiteral("7")),
        employee(0, 6, QStringLiteral("Семёнова Анна"), QStringLiteral("8")),
        QStringLiteral("1~0~Семеново~5"), // a worksheet named like the query
        employee(1, 5, QStringLiteral("Семенов Иван"), QStringLiteral("21")),
        QStringLiteral("~~~"), // neither a header nor an employee worth finding
        QString(),
    };
    // Lines 2 and 4: the second row of the first worksheet and the first of the second.
    const Schedule schedule = RecordLine::scheduleOf(records);
    EXPECT_EQ(EmployeeSearch(QStringLiteral("семен")).matchingRows(schedule), (std::vector<RowRef>{{0, 1}, {1, 0}}));
    EXPECT_EQ(EmployeeSearch(QStringLiteral("2")).matchingRows(schedule), (std::vector<RowRef>{{1, 0}}));
    EXPECT_TRUE(EmployeeSearch(QStringLiteral(" ")).matchingRows(schedule).empty());
    EXPECT_TRUE(EmployeeSearch(QStringLiteral(" ")).isEmpty());
}

TEST(EmployeeSearch, TheNextMatchGoesRoundPastEitherEnd)
{
    // Rows 2, 4 and 9 of one worksheet.
    const auto at = [](int row) { return RowRef{0, row}; };
    const std::vector<RowRef> found{at(2), at(4), at(9)};
    const struct {
        qsizetype line;
        int step;
        bool including;
        qsizetype next;
    } cases[] = {
        {0, +1, true, 2},  {2, +1, true, 2}, {2, +1, false, 4}, {3, +1, false, 4}, {9, +1, false, 2}, {12, +1, true, 2},
        {4, -1, false, 2}, {4, -1, true, 4}, {3, -1, true, 2},  {2, -1, false, 9}, {0, -1, false, 9}, {-1, +1, true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.line << " step " << c.step
                                        << (c.including ? " including" : ""));
        EXPECT_EQ(nextMatch(found, at(int(c.line)), c.step, c.including), at(int(c.next)));
    }
    EXPECT_EQ(nextMatch({}, at(3), +1, true), RowRef{});
    EXPECT_EQ(nextMatch({at(5)}, at(5), +1, false), at(5)) << "the only one found is found again";
}

} // namespace
