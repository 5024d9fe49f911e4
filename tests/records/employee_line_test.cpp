// Which lines are employees: both forms of a cut line give the same answer, and a line without a
// name says it plans a vacation.
#include "records/employee_line.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"

#include <gtest/gtest.h>

namespace {

// A row's line as loaded, with these fields set.
QString row(std::initializer_list<std::pair<int, const char *>> fields)
{
    RecordFields rec;
    rec.setField(Field::SheetIndex, QStringLiteral("0"));
    rec.setField(Field::RowNumber, QStringLiteral("14"));
    rec.setField(Field::Mark, QStringLiteral("x"));
    rec.setField(Field::LineCount, QStringLiteral("2"));
    rec.setField(Field::Spare, QString());
    for (const auto &[field, text] : fields)
        rec.setField(field, QString::fromUtf8(text));
    return joinLoaded(rec);
}

TEST(EmployeeLine, ANameOrAPersonnelNumberMakesAnEmployee)
{
    const struct {
        const char *name;
        QString line;
        bool employee;
        bool vacation;
    } cases[] = {
        {"a header line", QStringLiteral("0~0~Отдел~15"), false, false},
        {"a blank row", row({}), false, false},
        {"the signature in the position's column", row({{Field::Position, "Начальник ____ Л.П. Гусева"}}), false, false},
        {"blanks in the name and the number", row({{Field::FullName, " \t"}, {Field::PersonnelNumber, "  "}}), false,
         false},
        {"an order number alone", row({{Field::OrderNumber, "12"}}), false, false},
        {"a period on a row that names nobody", row({{Field::period(1), "01.07.2013"}}), false, true},
        {"a kind alone", row({{Field::kind(2), "Стаж"}}), false, true},
        {"a day count of blanks", row({{Field::days(1), " "}}), false, false},
        {"a name", row({{Field::FullName, "Иванов"}, {Field::days(1), "14"}}), true, true},
        {"a personnel number without a name", row({{Field::PersonnelNumber, "0117"}}), true, false},
        // A separator inside double quotes is text: the name is the sixth field all the same.
        {"a quoted position", QStringLiteral("0~7~x~3~\"ООО~Север\"~Петров~~2~~~~~~~~~~~~~~~~~~~"), true, false},
        {"a short line", QStringLiteral("0~8"), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const RecordFields rec = splitRecord(c.line);
        EXPECT_EQ(isEmployeeLine(rec), c.employee);
        EXPECT_EQ(isEmployeeLine(LineFields(c.line, Field::PersonnelNumber)), c.employee);
        EXPECT_EQ(hasVacationData(rec), c.vacation);
    }
}

TEST(EmployeeLine, AnEmployeeIsNamedByTheNumberWhenTheNameIsMissing)
{
    EXPECT_EQ(employeeLabel(splitRecord(QStringLiteral("0~5~x~1~Инженер~ Иванов ~0117~2"))), QStringLiteral("Иванов"));
    EXPECT_EQ(employeeLabel(splitRecord(QStringLiteral("0~5~x~1~Инженер~~0117~2"))), QStringLiteral("personnel No. 0117"));
}

} // namespace
