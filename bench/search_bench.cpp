// Speed of the list's search, which runs over the whole schedule at every keystroke: 65,000
// employees (the most a workbook of the house loads on one worksheet), a query that finds a few
// and one that finds almost everyone.
#include "records/employee_search.h"
#include "records/record_line.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

Schedule employeeSchedule(int employees)
{
    static const char16_t *const surnames[] = {u"Семёнов", u"Иванова", u"Кузнецов", u"Орлова", u"Павлов", u"Ёлкина"};
    QStringList records{QStringLiteral("0~0~Цех~%1").arg(employees + 4)};
    for (int e = 0; e < employees; ++e)
        records.append(QStringLiteral("0~%1~x~%2~Слесарь-ремонтник~%3 Пётр Ильич %4~%5~2~14~14~~~~"
                                      "01.03.2013-14.03.2013~01.07.2013-14.07.2013~~~~Основной~Основной~~~~~")
                           .arg(5 + e)
                           .arg(1 + e)
                           .arg(QString::fromUtf16(surnames[e % 6]))
                           .arg(e)
                           .arg(10000 + e));
    return RecordLine::scheduleOf(records);
}

void BM_SearchFindingAFew(benchmark::State &state)
{
    const Schedule schedule = employeeSchedule(65000);
    const EmployeeSearch search(QStringLiteral("семенов пётр ильич 1234"));
    for (auto _ : state)
        benchmark::DoNotOptimize(search.matchingRows(schedule));
}
BENCHMARK(BM_SearchFindingAFew)->Unit(benchmark::kMillisecond);

void BM_SearchFindingAlmostEveryone(benchmark::State &state)
{
    const Schedule schedule = employeeSchedule(65000);
    const EmployeeSearch search(QStringLiteral("е"));
    for (auto _ : state)
        benchmark::DoNotOptimize(search.matchingRows(schedule));
}
BENCHMARK(BM_SearchFindingAlmostEveryone)->Unit(benchmark::kMillisecond);

} // namespace
