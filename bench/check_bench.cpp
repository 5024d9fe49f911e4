// Speed of the schedule's checks over a large record list (the window runs them after every change
// of the list), and of the per-day count of who is away on one worksheet.
#include "check/away_count.h"
#include "calendar/calendar_cache.h"
#include "calendar/calendar_documents.h"
#include "calendar/period_computation.h"
#include "check/schedule_check.h"
#include "records/record_line.h"

#include <benchmark/benchmark.h>

namespace {

// Worksheets of 2,000 employees, each with three periods of the planning year, some of them
// overlapping, so that every check has work to do.
QStringList employeeRecords(int employees)
{
    QStringList records;
    const QDate yearStart(2013, 1, 1);
    for (int e = 0; e < employees; ++e) {
        const int sheet = e / 2000;
        if (e % 2000 == 0)
            records.append(QStringLiteral("%1~0~Отдел %1~%2").arg(sheet).arg(2000 + 4));
        QStringList fields{QString::number(sheet),
                           QString::number(5 + e % 2000),
                           QStringLiteral("x"),
                           QString::number(1 + e % 2000),
                           QStringLiteral("Инженер-конструктор"),
                           QStringLiteral("Сотрудник %1").arg(e),
                           QString::number(10000 + e),
                           QStringLiteral("3")};
        const int days[3] = {14, 7 + e % 8, 7};
        for (int k = 0; k < 3; ++k)
            fields.append(QString::number(days[k]));
        fields.append(QString());
        fields.append(QString());
        for (int k = 0; k < 3; ++k) {
            const QDate start = yearStart.addDays((e * 13 + k * 101) % 340);
            fields.append(periodText(start, start.addDays(days[k] - 1)));
        }
        fields.append(QString());
        fields.append(QString());
        for (int k = 0; k < 3; ++k)
            fields.append(QStringLiteral("Основной"));
        fields.append(QString());
        fields.append(QString());
        records.append(fields.join(QChar(u'~')) + QStringLiteral("~~"));
    }
    return records;
}

const ProductionCalendar &calendar2013()
{
    static const CalendarDocuments documents;
    static CalendarCache cache;
    return cache.calendarOf(documents, CalendarDocuments::DefaultYear);
}

void BM_ScheduleFindings(benchmark::State &state)
{
    const int employees = int(state.range(0));
    const Schedule schedule = RecordLine::scheduleOf(employeeRecords(employees));
    CheckSettings settings;
    settings.awayLimit = AwayLimit::percent(10);
    ScheduleCheck check(calendar2013(), settings);
    size_t findings = 0;
    for (auto _ : state) {
        findings = check.scheduleFindings(schedule).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = double(findings);
    state.SetItemsProcessed(state.iterations() * employees);
}
BENCHMARK(BM_ScheduleFindings)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_EmployeeFindings(benchmark::State &state)
{
    const ScheduleRow row = RecordLine::rowOf(employeeRecords(2).at(1));
    ScheduleCheck check(calendar2013(), CheckSettings());
    for (auto _ : state)
        benchmark::DoNotOptimize(check.employeeFindings(row));
}
BENCHMARK(BM_EmployeeFindings)->Unit(benchmark::kMicrosecond);

void BM_AwayPerDay(benchmark::State &state)
{
    const Schedule schedule = RecordLine::scheduleOf(employeeRecords(2000));
    for (auto _ : state)
        benchmark::DoNotOptimize(awayPerDay(schedule, 0, calendar2013()));
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_AwayPerDay)->Unit(benchmark::kMillisecond);

} // namespace
