#include "check_fixture.h"
#include "check/schedule_check.h"
#include "support/russian_translation.h"

#include <gtest/gtest.h>

namespace {

const QString Basic = QStringLiteral("Основной");

using Codes = std::vector<std::pair<QString, int>>; // code name and period

Codes codesOf(const std::vector<Finding> &findings)
{
    Codes codes;
    for (const Finding &f : findings)
        codes.emplace_back(findingCodeName(f.code), f.period);
    return codes;
}

std::string shown(const Codes &codes)
{
    std::string text;
    for (const auto &[code, period] : codes)
        text += code.toStdString() + "/" + std::to_string(period) + " ";
    return text;
}

TEST(EmployeeFindings, OneCodeEachWithItsBoundaries)
{
    const struct {
        const char *name;
        QList<PeriodFields> periods;
        Codes expected;
        int norm = CheckSettings::DefaultBasicNorm;
    } cases[] = {
        {"a clean schedule", {{"28", "01.07.2013", Basic}}, {}},
        {"days-not-number",
         {{"2x", "01.03.2013", Basic}, {"28", "01.06.2013-28.06.2013", Basic}},
         {{"days-not-number", 1}}},
        // A number below one is a count, but of no vacation: days-not-positive since the year's rules.
        {"a negative count is no vacation",
         {{"-3", "01.03.2013", Basic}, {"28", "01.07.2013", Basic}},
         {{"days-not-positive", 1}}},
        {"days-not-positive: 0", {{"0", "01.03.2013", Basic}, {"28", "01.07.2013", Basic}}, {{"days-not-positive", 1}}},
        {"one day is a vacation", {{"1", "01.03.2013", Basic}, {"28", "01.07.2013", Basic}}, {}},
        {"days-not-number: a trailing blank the computation does not read",
         {{"28 ", "01.07.2013", Basic}},
         {{"days-not-number", 1}, {"basic-below-28", 0}}},
        {"no-start: no period at all", {{"28", "", Basic}}, {{"no-start", 1}}},
        {"no-start: not a date", {{"28", "31.02.2013", Basic}}, {{"no-start", 1}}},
        {"no-days", {{"", "01.03.2013", Basic}, {"28", "01.07.2013", Basic}}, {{"no-days", 1}}},
        {"a day count of blanks is no day count",
         {{"  ", "01.03.2013", Basic}, {"28", "01.07.2013", Basic}},
         {{"no-days", 1}}},
        {"no-end", {{"400", "01.03.2013", Basic}}, {{"no-end", 1}}},
        // 1 January is a public holiday: a start on it is named, the first day that counts after it.
        {"before-year: no no-end and no overlap with it",
         {{"400", "31.12.2012", Basic}, {"28", "01.01.2013", Basic}},
         {{"starts-on-holiday", 2}, {"before-year", 1}}},
        {"the first and the last day of the year are in it",
         {{"14", "01.01.2013", Basic}, {"14", "31.12.2013", Basic}},
         {{"starts-on-holiday", 1}}},
        {"after-year",
         {{"28", "01.07.2013", Basic}, {"400", "01.01.2014", Basic}},
         {{"starts-on-holiday", 2}, {"after-year", 2}}},
        {"starts-on-holiday: 8 March, not on the 9th",
         {{"14", "08.03.2013", Basic}, {"14", "09.07.2013", Basic}},
         {{"starts-on-holiday", 1}}},
        {"overlap: sharing one day", {{"14", "01.07.2013", Basic}, {"14", "14.07.2013", Basic}}, {{"overlap", 1}}},
        {"periods touching without sharing a day", {{"14", "01.07.2013", Basic}, {"14", "15.07.2013", Basic}}, {}},
        {"overlap through the holidays that lengthen a period",
         {{"28", "01.05.2013-28.05.2013", Basic}, {"7", "30.05.2013", "Дополн"}},
         {{"starts-on-holiday", 1}, {"overlap", 1}}},
        {"a period right after the lengthened end",
         {{"28", "01.05.2013", Basic}, {"7", "31.05.2013", "Дополн"}},
         {{"starts-on-holiday", 1}}},
        {"overlap: each pair once, three of them",
         {{"14", "01.07.2013", Basic}, {"14", "05.07.2013", Basic}, {"3", "10.07.2013", "Стаж"}},
         {{"overlap", 1}, {"overlap", 1}, {"overlap", 2}}},
        {"exactly 28 basic days in two parts", {{"14", "01.03.2013", Basic}, {"14", "01.07.2013", Basic}}, {}},
        {"basic-below-28: 27", {{"14", "01.03.2013", Basic}, {"13", "01.07.2013", Basic}}, {{"basic-below-28", 0}}},
        {"basic-below-28: other kinds do not count", {{"28", "01.07.2013", "Дополн"}}, {{"basic-below-28", 0}}},
        // Not dated yet it is of this year's schedule; begun in the year before it is not.
        {"a vacation begun the year before counts nothing toward the norm",
         {{"20", "", Basic}, {"8", "24.12.2012", Basic}},
         {{"no-start", 1}, {"before-year", 2}, {"basic-below-28", 0}}},
        {"an empty first kind becomes the basic one when it is computed", {{"28", "01.07.2013", ""}}, {}},
        {"basic-below-28 when nothing is planned", {}, {{"basic-below-28", 0}}},
        {"the norm is a setting", {{"28", "01.07.2013", Basic}}, {{"basic-below-28", 0}}, 31},
        {"no-part-of-14",
         {{"13", "01.03.2013", Basic}, {"13", "01.07.2013", Basic}, {"2", "01.10.2013", Basic}},
         {{"no-part-of-14", 0}}},
        {"exactly 14 in one of three parts",
         {{"14", "01.03.2013", Basic}, {"7", "01.07.2013", Basic}, {"7", "01.10.2013", Basic}},
         {}},
        {"one short period is no split leave", {{"10", "01.03.2013", Basic}}, {{"basic-below-28", 0}}},
        {"several codes in the table's order",
         {{"", "01.02.2013", Basic}, {"7", "01.03.2013", Basic}, {"7", "05.03.2013", Basic}},
         {{"no-days", 1}, {"overlap", 2}, {"basic-below-28", 0}, {"no-part-of-14", 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CheckSettings settings;
        settings.basicNorm = c.norm;
        ScheduleCheck check(calendar2013(), settings);
        const Codes found =
            codesOf(check.employeeFindings(RecordLine::rowOf(line({1, 5, QStringLiteral("Иванов И.И."), c.periods}))));
        EXPECT_EQ(found, c.expected) << shown(found);
    }
}

TEST(EmployeeFindings, OnlyEmployeesAreChecked)
{
    ScheduleCheck check(calendar2013(), {});
    EXPECT_TRUE(check.employeeFindings(RecordLine::rowOf(line(nobody(1, 14)))).empty());
    EXPECT_TRUE(check.employeeFindings(RecordLine::rowOf(line({1, 15, QStringLiteral("  "), {}, QStringLiteral(" ")})))
                    .empty());
    EXPECT_TRUE(check.employeeFindings(RecordLine::rowOf(header(1, QStringLiteral("Склад")))).empty());
    EXPECT_TRUE(check.employeeFindings(RecordLine::rowOf(QString())).empty());
}

// A line without a full name that plans a vacation is said, not passed by: a line that names
// nobody gets that finding alone, an employee known by a personnel number gets the rest too.
TEST(EmployeeFindings, VacationDataWithoutANameIsAFinding)
{
    const struct {
        const char *name;
        EmployeeFields line;
        Codes expected;
    } cases[] = {
        {"a period on a line that names nobody", nobody(1, 14, {{"", "01.02.2013", ""}}), {{"no-name", 0}}},
        {"only a kind", nobody(1, 14, {{"", "", Basic}}), {{"no-name", 0}}},
        {"a day count that is no number", nobody(1, 14, {{"2x", "", ""}}), {{"no-name", 0}}},
        {"a personnel number without a name",
         {1, 14, QString(), {{"7", "01.02.2013", Basic}}, QStringLiteral("0117")},
         {{"no-name", 0}, {"basic-below-28", 0}}},
        {"a personnel number without a name or a vacation",
         {1, 14, QString(), {}, QStringLiteral("0117")},
         {{"basic-below-28", 0}}},
    };
    ScheduleCheck check(calendar2013(), {});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Codes found = codesOf(check.employeeFindings(RecordLine::rowOf(line(c.line))));
        EXPECT_EQ(found, c.expected) << shown(found);
    }

    const std::vector<Finding> unnamed =
        check.employeeFindings(RecordLine::rowOf(line(nobody(1, 14, {{"14", "01.02.2013", ""}}))));
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0].row, 14);
    EXPECT_TRUE(unnamed[0].employee.isEmpty());
    const std::vector<Finding> numbered = check.employeeFindings(
        RecordLine::rowOf(line({1, 14, QString(), {{"7", "01.02.2013", Basic}}, QStringLiteral("0117")})));
    ASSERT_EQ(numbered.size(), 2u);
    EXPECT_EQ(numbered[0].employee, QStringLiteral("personnel No. 0117"));
    EXPECT_TRUE(numbered[1].text.startsWith(QStringLiteral("personnel No. 0117: "))) << qPrintable(numbered[1].text);
}

TEST(EmployeeFindings, TextsNameTheEmployeeAndWhatIsWrong)
{
    const RussianTranslation russian;
    CheckSettings settings;
    settings.basicNorm = 30;
    ScheduleCheck check(calendar2013(), settings);
    const std::vector<Finding> findings = check.employeeFindings(
        RecordLine::rowOf(line({1,
                                7,
                                QStringLiteral(" Петров П.П. "),
                                {{"28", "01.05.2013", Basic}, {"7", "30.05.2013", Basic}, {"x", "1.1.13", ""}}})));
    QStringList texts;
    for (const Finding &f : findings) {
        texts.append(f.text);
        EXPECT_EQ(f.employee, QStringLiteral("Петров П.П."));
        EXPECT_EQ(f.row, 7);
        EXPECT_EQ(f.sheetIndex, 1);
    }
    // The overlap is named from the first days that count: 1 May is a public holiday.
    EXPECT_EQ(
        texts,
        QStringList({
            "Петров П.П.: у периода 3 не указан вид отпуска",
            "Петров П.П.: число дней периода 3 («x») не является целым числом",
            "Петров П.П.: период 1 начинается 01.05.2013, в праздничный день; первый учитываемый день — 02.05.2013",
            "Петров П.П.: период 3 начинается 01.01.2013, в праздничный день; первый учитываемый день — 09.01.2013",
            "Петров П.П.: периоды 1 (02.05.2013–30.05.2013) и 2 (30.05.2013–05.06.2013) пересекаются",
        }));
}

TEST(ScheduleFindings, WorksheetThenRowOrderWithTheWorksheetsOwnFindingsFirst)
{
    const RussianTranslation russian;
    const QStringList records{
        header(0, QStringLiteral("Администрация")),
        line({0, 6, QStringLiteral("Б"), {{"", "01.02.2013", Basic}}}),
        line({0, 5, QStringLiteral("А"), {{"28", "24.12.2012", Basic}}}),
        line({0, 7, QStringLiteral("В"), {{"28", "01.07.2013", Basic}}}),
        line(nobody(0, 8)),
        line(nobody(0, 9, {{"14", "01.03.2013", Basic}})),
        header(2, QStringLiteral("Склад")),
        line({2, 5, QStringLiteral("Г"), {{"28", "01.07.2013", Basic}}}),
        line({2, 6, QStringLiteral("Д"), {{"14", "10.07.2013", Basic}, {"14", "01.10.2013", Basic}}}),
    };
    CheckSettings settings;
    settings.sheetAwayLimits.insert(QStringLiteral("Склад"), AwayLimit::employees(1));
    ScheduleCheck check(calendar2013(), settings);
    const std::vector<Finding> findings = check.scheduleFindings(RecordLine::scheduleOf(records));
    QStringList shown;
    for (const Finding &f : findings)
        shown.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(f.sheetName)
                         .arg(f.row)
                         .arg(findingCodeName(f.code))
                         .arg(lineOf(records, f.ref))
                         .arg(f.employee));
    // А's vacation began in the year before: it counts nothing toward this year's norm.
    EXPECT_EQ(shown, QStringList({
                         "Администрация 5 before-year 2 А",
                         "Администрация 5 basic-below-28 2 А",
                         "Администрация 6 no-days 1 Б",
                         "Администрация 6 basic-below-28 1 Б",
                         "Администрация 9 no-name 5 ",
                         "Склад 0 away-limit -1 ",
                     }));
    // The line that names nobody is no employee with findings.
    EXPECT_EQ(employeesWithFindings(findings), 2);
    // The worksheet's two employees are away together from 10.07 to 23.07; in October only one is.
    ASSERT_EQ(findings.size(), 6u);
    EXPECT_EQ(findings[4].text, QStringLiteral("в строке 9 указаны дни, даты или вид отпуска, но нет ни ФИО, ни "
                                               "табельного номера, поэтому она не считается сотрудником"));
    EXPECT_EQ(
        findings[5].text,
        QStringLiteral(
            "Лист «Склад»: с 10.07.2013 по 23.07.2013 в отпуске одновременно до 2 из 2 сотрудников, допустимо не больше 1"));
}

TEST(ScheduleFindings, AwayLimitRunsPerWorksheet)
{
    const RussianTranslation russian;
    // Four employees: A 01.07-14.07, B 14.07-20.07, C 10.07-12.07, D no computed period; a blank row.
    const QStringList records{
        header(3, QStringLiteral("Цех")),
        line({3, 5, QStringLiteral("А"), {{"14", "01.07.2013", Basic}, {"14", "01.09.2013", Basic}}}),
        line({3, 6, QStringLiteral("Б"), {{"7", "14.07.2013", Basic}, {"21", "01.10.2013", Basic}}}),
        line({3, 7, QStringLiteral("В"), {{"3", "10.07.2013", Basic}, {"25", "01.11.2013", Basic}}}),
        line({3, 8, QStringLiteral("Г"), {{"28", "24.12.2012", Basic}}}),
        line(nobody(3, 9, {{"28", "10.07.2013", Basic}})),
    };
    const struct {
        const char *name;
        AwayLimit limit;
        QStringList expected;
    } cases[] = {
        {"no limit", AwayLimit(), {}},
        {"a run three days long and one a day long",
         AwayLimit::employees(1),
         {"Лист «Цех»: с 10.07.2013 по 12.07.2013 в отпуске одновременно до 2 из 4 сотрудников, допустимо не больше 1",
          "Лист «Цех»: 14.07.2013 в отпуске одновременно 2 из 4 сотрудников, допустимо не больше 1"}},
        {"the largest count equals the limit", AwayLimit::employees(2), {}},
        {"a share allows its whole part: 49% of 4 is 1",
         AwayLimit::percent(49),
         {"Лист «Цех»: с 10.07.2013 по 12.07.2013 в отпуске одновременно до 2 из 4 сотрудников, допустимо не больше 49% (1)",
          "Лист «Цех»: 14.07.2013 в отпуске одновременно 2 из 4 сотрудников, допустимо не больше 49% (1)"}},
        {"50% of 4 is 2", AwayLimit::percent(50), {}},
        // Г's vacation from 24.12.2012 keeps him away in January, to 28.01.2013 past the holidays.
        {"nobody may be away",
         AwayLimit::employees(0),
         {"Лист «Цех»: с 01.01.2013 по 28.01.2013 в отпуске одновременно до 1 из 4 сотрудников, допустимо не больше 0",
          "Лист «Цех»: с 01.07.2013 по 20.07.2013 в отпуске одновременно до 2 из 4 сотрудников, допустимо не больше 0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CheckSettings settings;
        settings.awayLimit = c.limit;
        ScheduleCheck check(calendar2013(), settings);
        QStringList texts;
        for (const Finding &f : check.scheduleFindings(RecordLine::scheduleOf(records)))
            if (f.code == FindingCode::AwayLimit) {
                texts.append(f.text);
                EXPECT_EQ(f.row, 0);
                EXPECT_EQ(lineOf(records, f.ref), -1);
            }
        if (c.limit == AwayLimit::employees(0)) {
            // Every day anybody is away is in a run; only the first two are looked at here.
            ASSERT_GE(texts.size(), 2);
            texts = texts.mid(0, 2);
        }
        EXPECT_EQ(texts, c.expected);
    }
}

TEST(ScheduleFindings, AWorksheetsNameWithPercentSignsIsShownAsItIs)
{
    const RussianTranslation russian;
    // A name that looks like a placeholder must not take the count or the limit in its place.
    const QString name = QStringLiteral("Цех %1 (%2)");
    const QStringList records{
        header(3, name),
        line({3, 5, QStringLiteral("А"), {{"14", "01.07.2013", Basic}}}),
        line({3, 6, QStringLiteral("Б"), {{"7", "14.07.2013", Basic}}}),
    };
    CheckSettings settings;
    settings.sheetAwayLimits.insert(name, AwayLimit::employees(1));
    ScheduleCheck check(calendar2013(), settings);
    QStringList texts;
    for (const Finding &f : check.scheduleFindings(RecordLine::scheduleOf(records)))
        if (f.code == FindingCode::AwayLimit)
            texts.append(f.text);
    EXPECT_EQ(texts, QStringList({"Лист «Цех %1 (%2)»: 14.07.2013 в отпуске одновременно 2 из 2 сотрудников, "
                                  "допустимо не больше 1"}));
}

} // namespace
