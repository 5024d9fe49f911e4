// Finding employees by a part of their name or personnel number: which lines a query finds, and
// the way F3 goes from one found employee to the next, round the workbook.
#include "records/employee_search.h"

#include <gtest/gtest.h>

namespace {

// An employee line of worksheet `sheet`, row `row`, with a name and a personnel number.
QString employee(int sheet, int row, const QString &name, const QString &number)
{
    return QStringLiteral("%1~%2~x~1~Кладовщик~%3~%4~2~14~~~~~01.05.2013-14.05.2013~~~~~Основной~~~~~~")
        .arg(sheet).arg(row).arg(name, number);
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
        EXPECT_EQ(EmployeeSearch(c.query).matches(employee(0, 5, c.fullName, c.number)), c.found);
    }
}

TEST(EmployeeSearch, GoesThroughEveryWorksheetButNeverFindsAHeaderLine)
{
    const QStringList records{
        QStringLiteral("0~0~Склад~6"),
        employee(0, 5, QStringLiteral("Орлов Олег"), QStringLiteral("7")),
        employee(0, 6, QStringLiteral("Семёнова Анна"), QStringLiteral("8")),
        QStringLiteral("1~0~Семеново~5"),        // a worksheet named like the query
        employee(1, 5, QStringLiteral("Семенов Иван"), QStringLiteral("21")),
        QStringLiteral("~~~"),                  // neither a header nor an employee worth finding
        QString(),
    };
    EXPECT_EQ(EmployeeSearch(QStringLiteral("семен")).matchingLines(records), (std::vector<qsizetype>{2, 4}));
    EXPECT_EQ(EmployeeSearch(QStringLiteral("2")).matchingLines(records), (std::vector<qsizetype>{4}));
    EXPECT_TRUE(EmployeeSearch(QStringLiteral(" ")).matchingLines(records).empty());
    EXPECT_TRUE(EmployeeSearch(QStringLiteral(" ")).isEmpty());
}

TEST(EmployeeSearch, TheNextMatchGoesRoundPastEitherEnd)
{
    const std::vector<qsizetype> found{2, 4, 9};
    const struct {
        qsizetype line;
        int step;
        bool including;
        qsizetype next;
    } cases[] = {
        {0, +1, true, 2},  {2, +1, true, 2},  {2, +1, false, 4}, {3, +1, false, 4},
        {9, +1, false, 2}, {12, +1, true, 2}, {4, -1, false, 2}, {4, -1, true, 4},
        {3, -1, true, 2},  {2, -1, false, 9}, {0, -1, false, 9}, {-1, +1, true, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.line << " step " << c.step << (c.including ? " including" : ""));
        EXPECT_EQ(nextMatch(found, c.line, c.step, c.including), c.next);
    }
    EXPECT_EQ(nextMatch({}, 3, +1, true), -1);
    EXPECT_EQ(nextMatch({5}, 5, +1, false), 5) << "the only one found is found again";
}

} // namespace
