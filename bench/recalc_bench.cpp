// Speed of recalculate-all over a large record list, and of building one year's calendar.
#include "calendar/calendar_cache.h"
#include "calendar/calendar_documents.h"
#include "calendar/period_computation.h"
#include "calendar/recalculate_all.h"
#include "records/record_line.h"

#include <benchmark/benchmark.h>

namespace {

// Worksheets of 2,000 employees, each employee with five dated periods of the planning year.
QStringList employeeRecords(int employees)
{
    QStringList records;
    records.reserve(employees + employees / 2000 + 1);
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
                           QStringLiteral("5")};
        for (int k = 1; k <= 5; ++k)
            fields.append(QString::number(1 + (e + 7 * k) % 28));
        for (int k = 1; k <= 5; ++k) {
            const QDate start = yearStart.addDays((e * 13 + k * 67) % 330);
            fields.append(periodText(start, start.addDays(14)));
        }
        fields.append(QStringLiteral("Основной"));
        fields.append(QStringLiteral("Дополн"));
        fields.append(QStringLiteral("Вредность"));
        fields.append(QString());
        fields.append(QStringLiteral("Стаж"));
        records.append(fields.join(QChar(u'~')) + QStringLiteral("~~"));
    }
    return records;
}

void BM_RecalcAll(benchmark::State &state)
{
    const int employees = int(state.range(0));
    const Schedule original = RecordLine::scheduleOf(employeeRecords(employees));
    const CalendarDocuments documents;
    CalendarCache cache;
    RecalcScratch scratch;
    // The copy each run starts from, and the previous one it replaces, are made while the clock stands.
    Schedule schedule;
    for (auto _ : state) {
        state.PauseTiming();
        schedule = original;
        state.ResumeTiming();
        recalculateAll(schedule, cache.calendarOf(documents, CalendarDocuments::DefaultYear), scratch);
        benchmark::DoNotOptimize(schedule);
    }
    state.SetItemsProcessed(state.iterations() * employees);
}
BENCHMARK(BM_RecalcAll)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CalendarBuild(benchmark::State &state)
{
    const int year = int(state.range(0));
    const CalendarDocuments documents;
    const QString document = documents.document(year);
    ProductionCalendar calendar;
    for (auto _ : state) {
        calendar.build(year, document);
        benchmark::DoNotOptimize(calendar.dayKinds.data());
    }
}
BENCHMARK(BM_CalendarBuild)->Arg(2013)->Arg(2020)->Unit(benchmark::kMicrosecond);

} // namespace
