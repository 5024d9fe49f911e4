// A worksheet's rows as the list moves them: an employee changes places with the next employee
// above or below, past the rows that hold none, and both take the order numbers of their places.
#include "records/record_line.h"
#include "records/worksheet.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

ScheduleRow employee(const QString &name, const QString &order)
{
    ScheduleRow row;
    row.sheetIndex = QStringLiteral("0");
    row.mark = QStringLiteral("x");
    row.orderNumber = order;
    row.fullName = name;
    row.lineCount = QStringLiteral("2");
    row.part(1).days = QStringLiteral("14");
    return row;
}

// A row that holds no employee: a blank row, or the signature under the table.
ScheduleRow noone(const QString &position = {})
{
    ScheduleRow row;
    row.sheetIndex = QStringLiteral("0");
    row.position = position;
    return row;
}

// The worksheet's rows as "name:order", a row without an employee as "-".
QString shown(const Worksheet &sheet)
{
    QStringList rows;
    for (const ScheduleRow &row : sheet.rows)
        rows << (row.holdsEmployee() ? row.fullName + QLatin1Char(':') + row.orderNumber : QStringLiteral("-"));
    return rows.join(QLatin1Char(' '));
}

Worksheet department()
{
    // Employees numbered as a workbook may number them, not by their places.
    Worksheet sheet;
    sheet.rows = {employee(QStringLiteral("А"), QStringLiteral("7")),
                  employee(QStringLiteral("Б"), QStringLiteral("8")),
                  noone(),
                  employee(QStringLiteral("В"), QStringLiteral("9")),
                  employee(QStringLiteral("Г"), QString()),
                  noone(QStringLiteral("Начальник ____ Гусева"))};
    return sheet;
}

TEST(Worksheet, AMoveChangesPlacesWithTheNextEmployeePastRowsOfNoOne)
{
    const struct {
        const char *name;
        int row;
        int step;
        int to;
        const char *after;
    } cases[] = {
        {"the first one up", 0, -1, -1, "А:7 Б:8 - В:9 Г: -"},
        {"the last one down", 4, +1, -1, "А:7 Б:8 - В:9 Г: -"},
        {"down to the neighbour", 0, +1, 1, "Б:1 А:2 - В:9 Г: -"},
        {"down past a blank row", 1, +1, 3, "А:7 В:2 - Б:3 Г: -"},
        {"up past a blank row", 3, -1, 1, "А:7 В:2 - Б:3 Г: -"},
        {"a blank row does not move", 2, +1, -1, "А:7 Б:8 - В:9 Г: -"},
        {"the signature does not move", 5, -1, -1, "А:7 Б:8 - В:9 Г: -"},
        {"no step", 1, 0, -1, "А:7 Б:8 - В:9 Г: -"},
        {"a row beyond the table", 9, -1, -1, "А:7 Б:8 - В:9 Г: -"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet sheet = department();
        EXPECT_EQ(sheet.moveEmployee(c.row, c.step), c.to);
        EXPECT_EQ(shown(sheet), QString::fromUtf8(c.after));
    }
}

TEST(Worksheet, MovesThereAndBackRestoreTheOrderAndWriteTheMovedRowsIn24Fields)
{
    Worksheet sheet = department();
    const ScheduleRow untouched = sheet.rows[4];
    EXPECT_EQ(sheet.moveEmployee(0, +1), 1);
    EXPECT_EQ(sheet.moveEmployee(1, +1), 3);
    EXPECT_EQ(sheet.moveEmployee(3, -1), 1);
    EXPECT_EQ(sheet.moveEmployee(1, -1), 0);
    // The order numbers of the rows touched are their places among the employees now.
    EXPECT_EQ(shown(sheet), QStringLiteral("А:1 Б:2 - В:3 Г: -"));
    EXPECT_EQ(sheet.rows[0].form(), LineForm::Fields24);
    EXPECT_EQ(sheet.rows[4], untouched);

    Worksheet alone;
    alone.rows = {noone(), employee(QStringLiteral("Д"), QStringLiteral("1")), noone()};
    EXPECT_EQ(alone.nextEmployeeRow(1, +1), -1);
    EXPECT_EQ(alone.nextEmployeeRow(1, -1), -1);
    EXPECT_EQ(alone.nextEmployeeRow(-1, +1), 1);
    EXPECT_EQ(alone.moveEmployee(1, +1), -1);
    EXPECT_EQ(alone.moveEmployee(1, -1), -1);
}

// A line whose double quote is never closed takes in the separators after it; a move writes the
// line anew and cuts it again, as every reader of the line would.
TEST(Worksheet, AMovedRowWithAnUnpairedQuoteIsCutAgainAsItsLine)
{
    Worksheet sheet;
    sheet.rows = {employee(QStringLiteral("А"), QStringLiteral("1")),
                  RecordLine::rowOf(QStringLiteral("0~6~x~2~~\"Б~1~2~28~~~~~~~~~~~~~~~~~~"))};
    ASSERT_EQ(sheet.rows[1].fullName, QStringLiteral("\"Б~1~2~28~~~~~~~~~~~~~~~~~~"));
    EXPECT_EQ(sheet.moveEmployee(1, -1), 0);
    EXPECT_EQ(RecordLine::lineOf(sheet.rows[0]),
              QStringLiteral("0~6~x~1~~\"Б~1~2~28~~~~~~~~~~~~~~~~~~") + QString(19, u'~'));
    EXPECT_EQ(sheet.rows[0].fullName, RecordLine::lineOf(sheet.rows[0]).mid(9));
    EXPECT_EQ(sheet.rows[0].orderNumber, QStringLiteral("1"));
}

} // namespace
