// Which rows are employees, as their lines state them, and a row without a name that says it
// plans a vacation.
#include "records/record_line.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

namespace Field = RecordLine::Field;

// A row's line as loaded, with these fields set.
QString row(std::initializer_list<std::pair<int, const char *>> fields)
{
    QStringList line(23);
    line[Field::SheetIndex - 1] = QStringLiteral("0");
    line[Field::RowNumber - 1] = QStringLiteral("14");
    line[Field::Mark - 1] = QStringLiteral("x");
    line[Field::LineCount - 1] = QStringLiteral("2");
    for (const auto &[field, text] : fields)
        line[field - 1] = QString::fromUtf8(text);
    return line.join(RecordLine::Separator) + QStringLiteral("~~");
}

TEST(EmployeeRow, ANameOrAPersonnelNumberMakesAnEmployee)
{
    const struct {
        const char *name;
        QString line;
        bool employee;
        bool vacation;
    } cases[] = {
        {"a header line", QStringLiteral("0~0~Отдел~15"), false, false},
        {"a blank row", row({}), false, false},
        {"the signature in the position's column", row({{Field::Position, "Начальник ____ Л.П. Гусева"}}), false,
         false},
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
        // A header line opens a worksheet: it is no row at all.
        const bool header = RecordLine::isHeaderLine(c.line);
        const ScheduleRow row = RecordLine::rowOf(c.line);
        EXPECT_EQ(!header && row.holdsEmployee(), c.employee);
        EXPECT_EQ(!header && row.holdsVacationData(), c.vacation);
    }
}

TEST(EmployeeRow, AnEmployeeIsNamedByTheNumberWhenTheNameIsMissing)
{
    EXPECT_EQ(employeeLabel(RecordLine::rowOf(QStringLiteral("0~5~x~1~Инженер~ Иванов ~0117~2"))),
              QStringLiteral("Иванов"));
    EXPECT_EQ(employeeLabel(RecordLine::rowOf(QStringLiteral("0~5~x~1~Инженер~~0117~2"))),
              QStringLiteral("personnel No. 0117"));
}

} // namespace
