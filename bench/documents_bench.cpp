// Speed of the printed documents of a large schedule: collecting its vacations, and laying out and
// writing the T-7 as PDF (the preview and the printer paint the same pages).
#include "calendar/calendar_documents.h"
#include "calendar/production_calendar.h"
#include "documents/notice_document.h"
#include "documents/pdf_export.h"
#include "documents/t7_document.h"
#include "documents/workbook_texts.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include "records/record_line.h"

#include <benchmark/benchmark.h>

namespace {

// Worksheets of 500 employees, each with two dated periods of the planning year.
QStringList employeeRecords(int employees)
{
    QStringList records;
    const QDate yearStart(2013, 1, 1);
    for (int e = 0; e < employees; ++e) {
        const int sheet = e / 500;
        if (e % 500 == 0)
            records.append(QStringLiteral("%1~0~Цех № %1~%2").arg(sheet).arg(504));
        const QDate first = yearStart.addDays((e * 13) % 300);
        const QDate second = first.addDays(40);
        records.append(QStringLiteral("%1~%2~x~%3~Слесарь механосборочных работ~Сотрудник %4 Иванович~%5~2~28~14~~~~"
                                      "%6-%7~%8-%9~~~~Основной~Дополн~~~~~")
                           .arg(sheet)
                           .arg(5 + e % 500)
                           .arg(1 + e % 500)
                           .arg(e)
                           .arg(10000 + e)
                           .arg(first.toString(QStringLiteral("dd.MM.yyyy")),
                                first.addDays(27).toString(QStringLiteral("dd.MM.yyyy")),
                                second.toString(QStringLiteral("dd.MM.yyyy")),
                                second.addDays(13).toString(QStringLiteral("dd.MM.yyyy"))));
    }
    return records;
}

const ProductionCalendar &calendar2013()
{
    static const ProductionCalendar calendar = [] {
        ProductionCalendar built;
        built.build(2013, CalendarDocuments::builtIn2013());
        return built;
    }();
    return calendar;
}

void BM_CollectVacations(benchmark::State &state)
{
    const Schedule schedule = RecordLine::scheduleOf(employeeRecords(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(collectVacations(schedule, calendar2013()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectVacations)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_T7Pdf(benchmark::State &state)
{
    T7Document document;
    document.header.organisation = QStringLiteral("ООО «Север»");
    document.rows = collectVacations(RecordLine::scheduleOf(employeeRecords(int(state.range(0)))), calendar2013());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t7.pdf"));
    for (auto _ : state)
        writeT7Pdf(path, document);
    state.counters["rows"] = double(document.rows.size());
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_T7Pdf)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_NoticesPdf(benchmark::State &state)
{
    const QList<VacationEntry> vacations =
        collectVacations(RecordLine::scheduleOf(employeeRecords(int(state.range(0)))), calendar2013());
    NoticeDocument document;
    document.notices =
        selectNotices(vacations, QDate(2013, 2, 1), QDate(2013, 2, 28), QDate(2013, 1, 10), calendar2013());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notices.pdf"));
    for (auto _ : state)
        writeNoticesPdf(path, document);
    state.counters["notices"] = double(document.notices.size());
}
BENCHMARK(BM_NoticesPdf)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

// Painting needs its QGuiApplication before the first benchmark runs.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
