#include "calendar/calendar_fixture.h"
#include "check/department_absences.h"
#include "records/record_line.h"

#include <gtest/gtest.h>

namespace {

// The line in the loaded form with field n replaced.
QString withField(const QString &line, int n, const QString &text)
{
    ScheduleRow row = RecordLine::rowOf(withFields(line, {{n, text}}));
    row.setForm(LineForm::Loaded);
    return RecordLine::lineOf(row);
}

QString named(const QString &line, const QString &name)
{
    return withField(line, Field::FullName, name);
}

// The line of a row that names nobody: no full name, no personnel number.
QString nobody(const QString &line)
{
    return withField(named(line, QString()), Field::PersonnelNumber, QString());
}

int dayOf(const QString &ddmm)
{
    return QDate(2013, 1, 1).daysTo(QDate::fromString(ddmm + QStringLiteral(".2013"), QStringLiteral("dd.MM.yyyy")));
}

struct CountCase {
    const char *name;
    QList<QList<PeriodFields>> employees;
    QList<std::pair<QString, int>> awayOn; // day (dd.MM) -> employees away
    QList<QString> ownOverlaps;            // of the first employee
};

class AwayCounts : public testing::TestWithParam<CountCase> {};

TEST_P(AwayCounts, CountEachEmployeeOnceADayAndClipToTheYear)
{
    const CountCase &c = GetParam();
    QStringList records{QStringLiteral("1~0~Склад~20")};
    for (int i = 0; i < c.employees.size(); ++i)
        records << named(employeeLine(c.employees[i]), QStringLiteral("Сотрудник %1").arg(i + 1));
    const auto absences = DepartmentAbsences::build(RecordLine::scheduleOf(records).worksheets[0], calendar2013());

    ASSERT_EQ(absences.dayCount(), 365);
    ASSERT_EQ(int(absences.employees().size()), int(c.employees.size()));
    for (const auto &[day, away] : c.awayOn)
        EXPECT_EQ(absences.awayPerDay()[dayOf(day)], away) << c.name << " on " << day.toStdString();
    std::vector<int> overlaps;
    for (const QString &day : c.ownOverlaps)
        overlaps.push_back(dayOf(day));
    EXPECT_EQ(absences.employees().front().ownOverlapDays, overlaps) << c.name;
}

const PeriodFields July1{QStringLiteral("14"), QStringLiteral("01.07.2013-14.07.2013"), QStringLiteral("Основной")};

INSTANTIATE_TEST_SUITE_P(
    Department, AwayCounts,
    testing::Values(
        CountCase{"touching periods share no day",
                  {{July1, {QStringLiteral("7"), QStringLiteral("15.07.2013-21.07.2013"), QStringLiteral("Дополн")}}},
                  {{QStringLiteral("30.06"), 0},
                   {QStringLiteral("14.07"), 1},
                   {QStringLiteral("15.07"), 1},
                   {QStringLiteral("21.07"), 1},
                   {QStringLiteral("22.07"), 0}},
                  {}},
        CountCase{"own overlapping periods count once and are named",
                  {{July1, {QStringLiteral("7"), QStringLiteral("12.07.2013-18.07.2013"), QStringLiteral("Дополн")}}},
                  {{QStringLiteral("12.07"), 1}, {QStringLiteral("14.07"), 1}, {QStringLiteral("18.07"), 1}},
                  {QStringLiteral("12.07"), QStringLiteral("13.07"), QStringLiteral("14.07")}},
        CountCase{
            "two employees on the same days",
            {{July1}, {{QStringLiteral("7"), QStringLiteral("10.07.2013-16.07.2013"), QStringLiteral("Основной")}}},
            {{QStringLiteral("09.07"), 1},
             {QStringLiteral("10.07"), 2},
             {QStringLiteral("14.07"), 2},
             {QStringLiteral("15.07"), 1}},
            {}},
        // The vacation begun in December is counted off on the calendar as the away limit counts
        // it, past the January holidays to 15.01, whatever end its row holds.
        CountCase{"periods crossing the year's ends are clipped",
                  {{{QStringLiteral("14"), QStringLiteral("25.12.2012-09.01.2013"), QStringLiteral("Основной")},
                    {QStringLiteral("14"), QStringLiteral("25.12.2013-09.01.2014"), QStringLiteral("Основной")}}},
                  {{QStringLiteral("01.01"), 1},
                   {QStringLiteral("15.01"), 1},
                   {QStringLiteral("16.01"), 0},
                   {QStringLiteral("24.12"), 0},
                   {QStringLiteral("31.12"), 1}},
                  {}},
        CountCase{"a start and a count without an end are counted off on the calendar",
                  {{{QStringLiteral("14"), QStringLiteral("01.07.2013"), QStringLiteral("Основной")}}},
                  {{QStringLiteral("14.07"), 1}, {QStringLiteral("15.07"), 0}},
                  {}},
        CountCase{"periods without a start, or wholly in another year, are not drawn",
                  {{{QStringLiteral("14"), QString(), QStringLiteral("Основной")},
                    {QStringLiteral("14"), QStringLiteral("01.07.2014-14.07.2014"), QStringLiteral("Основной")},
                    {QStringLiteral("x"), QStringLiteral("01.07.2013"), QStringLiteral("Основной")}}},
                  {{QStringLiteral("01.07"), 0}},
                  {}}),
    [](const testing::TestParamInfo<CountCase> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(DepartmentAbsences, NamesTheBusiestDayAndSkipsLinesWithoutAName)
{
    const QStringList records{
        QStringLiteral("1~0~Склад~20"),
        named(employeeLine({July1}), QStringLiteral("Иванов")),
        nobody(employeeLine({July1})), // a signature or blank row
        named(employeeLine({{QStringLiteral("3"), QStringLiteral("13.07.2013-15.07.2013"), QString()}}),
              QStringLiteral("Петров")),
    };
    const Worksheet sheet = RecordLine::scheduleOf(records).worksheets[0];
    const auto absences = DepartmentAbsences::build(sheet, calendar2013());

    ASSERT_EQ(absences.employees().size(), 2u);
    EXPECT_EQ(absences.employees()[1].row, 2) << "the worksheet's third row, line 3";
    EXPECT_EQ(absences.mostAway(), 2);
    EXPECT_EQ(absences.dateOf(absences.mostAwayDay()), QDate(2013, 7, 13));

    const AbsenceSpan *span = absences.spanAt(1, dayOf(QStringLiteral("14.07")));
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->end, QDate(2013, 7, 15));
    EXPECT_EQ(span->days, QStringLiteral("3"));
    EXPECT_EQ(absences.spanAt(1, dayOf(QStringLiteral("16.07"))), nullptr);
    EXPECT_EQ(absences.spanAt(7, 0), nullptr);

    Worksheet signatureOnly;
    signatureOnly.rows = {sheet.rows[1]};
    const auto empty = DepartmentAbsences::build(signatureOnly, calendar2013());
    EXPECT_TRUE(empty.employees().empty());
    EXPECT_EQ(empty.mostAwayDay(), -1);
}

} // namespace

namespace {

// A part moved or begun elsewhere is drawn on its effective days, its planned ones kept for the
// ghost behind it; one where it was planned has none.
TEST(DepartmentAbsences, AMovedPartStandsOnItsEffectiveDaysWithItsPlannedOnesBehind)
{
    Schedule schedule = RecordLine::scheduleOf(
        {QStringLiteral("1~0~Склад~20"),
         named(employeeLine({{"14", "01.07.2013", "Основной"}, {"14", "01.09.2013", "Основной"}}),
               QStringLiteral("А"))});
    ScheduleRow &row = schedule.worksheets[0].rows[0];
    row.part(1).transferBasis = QStringLiteral("Приказ № 3 от 01.06.2013");
    row.part(1).expectedStart = QStringLiteral("15.07.2013");
    row.part(2).actualStart = QStringLiteral("02.09.2013");
    const auto absences = DepartmentAbsences::build(schedule.worksheets[0], calendar2013());
    ASSERT_EQ(absences.employees().size(), 1u);
    const std::vector<AbsenceSpan> &spans = absences.employees()[0].spans;
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].firstDay, dayOf("15.07"));
    EXPECT_EQ(spans[0].lastDay, dayOf("28.07"));
    EXPECT_EQ(spans[0].plannedStart, QDate(2013, 7, 1));
    EXPECT_EQ(spans[0].plannedEnd, QDate(2013, 7, 14));
    EXPECT_EQ(spans[1].firstDay, dayOf("02.09"));
    EXPECT_EQ(spans[1].plannedStart, QDate(2013, 9, 1));
    EXPECT_EQ(absences.awayPerDay()[size_t(dayOf("01.07"))], 0);
    EXPECT_EQ(absences.awayPerDay()[size_t(dayOf("15.07"))], 1);

    row.part(1).transferBasis = row.part(1).expectedStart = row.part(2).actualStart = QString();
    const auto planned = DepartmentAbsences::build(schedule.worksheets[0], calendar2013());
    EXPECT_FALSE(planned.employees()[0].spans[0].plannedStart.isValid());
}

} // namespace
