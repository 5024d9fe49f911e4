// Speed of saving the schedule: 65,536 employees (16 worksheets of 4,096, each employee with
// five periods) as the bytes of an Excel 97-2003 file, and written to disk; and the save as the
// user meets it, into the load benchmark's workbook (65,536 employees written by python3-xlwt,
// made by make_schedule_workbook.py into bench/data/) after the recalculation, and into the same
// schedule as an Excel 2007 workbook.
#include "calendar/calendar_cache.h"
#include "calendar/calendar_documents.h"
#include "import/load_xls.h"
#include "calendar/recalculate_all.h"
#include "import/schedule_export.h"
#include "import/workbook_loader.h"
#include "records/text_conversions.h"
#include "import/workbook_save.h"
#include "records/record_line.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int PerSheet = 4096;

struct BenchSchedule {
    Schedule schedule;
    std::vector<SheetEntry> sheets;
};

BenchSchedule schedule(int employees)
{
    BenchSchedule out;
    QStringList records;
    records.reserve(employees + employees / PerSheet + 1);
    const QDate yearStart(2013, 1, 1);
    for (int e = 0; e < employees; ++e) {
        const int sheet = e / PerSheet;
        if (e % PerSheet == 0) {
            const QString name = QStringLiteral("Отдел %1").arg(sheet + 1);
            out.sheets.push_back({name, sheet});
            records.append(QStringLiteral("%1~0~%2~%3").arg(sheet).arg(name).arg(PerSheet + 4));
        }
        QStringList fields{QString::number(sheet),
                           QString::number(5 + e % PerSheet),
                           QStringLiteral("x"),
                           QString::number(1 + e % PerSheet),
                           QStringLiteral("Инженер-конструктор"),
                           QStringLiteral("Сотрудникова Анна Сергеевна %1").arg(e),
                           QString::number(10000 + e),
                           QStringLiteral("5")};
        for (int k = 1; k <= 5; ++k)
            fields.append(k == 3 ? QString() : QString::number(1 + (e + 7 * k) % 28));
        for (int k = 1; k <= 5; ++k) {
            const QDate start = yearStart.addDays((e * 13 + k * 67) % 330);
            fields.append(k == 3 ? QString() : formatDate(start) + QChar(u'-') + formatDate(start.addDays(14)));
        }
        for (const char16_t *kind : {u"Основной", u"Дополн", u"", u"Вредность", u"Стаж"})
            fields.append(QString::fromUtf16(kind));
        records.append(fields.join(QChar(u'~')) + QStringLiteral("~~"));
    }
    out.schedule = RecordLine::scheduleOf(records);
    return out;
}

// Every employee's first period planned anew and each worksheet's first two employees exchanged:
// every row of every worksheet is written again, new texts joining the string table.
Schedule edited(Schedule schedule)
{
    for (Worksheet &sheet : schedule.worksheets) {
        for (ScheduleRow &row : sheet.rows)
            row.part(1).period = QStringLiteral("01.02.2013-14.02.2013");
        if (sheet.rows.size() >= 2)
            std::swap(sheet.rows[0], sheet.rows[1]);
    }
    return schedule;
}

void BM_ScheduleXls(benchmark::State &state)
{
    const BenchSchedule s = schedule(int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray file = scheduleXls(s.schedule, s.sheets, 2013);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ScheduleXls)->Arg(65536)->Unit(benchmark::kMillisecond);

// The two halves of scheduleXls: the record lines laid out as a workbook model, and the model
// written as BIFF8 records in a compound file.
void BM_ScheduleWorkbook(benchmark::State &state)
{
    const BenchSchedule s = schedule(int(state.range(0)));
    for (auto _ : state) {
        const xls::Workbook book = scheduleWorkbook(s.schedule, s.sheets, 2013);
        benchmark::DoNotOptimize(book.sheets.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScheduleWorkbook)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_WriteXls(benchmark::State &state)
{
    const BenchSchedule s = schedule(int(state.range(0)));
    const xls::Workbook book = scheduleWorkbook(s.schedule, s.sheets, 2013);
    for (auto _ : state) {
        const std::vector<std::uint8_t> file = xls::writeXls(book);
        benchmark::DoNotOptimize(file.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteXls)->Arg(65536)->Unit(benchmark::kMillisecond);

void BM_SaveSchedule(benchmark::State &state)
{
    const BenchSchedule s = schedule(int(state.range(0)));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("график_расчет.xls"));
    for (auto _ : state)
        saveSchedule(target, {}, s.schedule, s.sheets, 2013);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveSchedule)->Arg(65536)->Unit(benchmark::kMillisecond);

// The save as the user meets it: the schedule written into the loaded 65,536-employee workbook,
// every employee's periods changed and every worksheet's first two employees exchanged, so every
// row is rewritten and new texts join the string table.
void BM_SaveIntoWorkbook(benchmark::State &state)
{
    const BenchSchedule s = schedule(int(state.range(0)));
    const WorkbookSource source{scheduleXls(s.schedule, s.sheets, 2013), s.schedule};
    const Schedule changed = edited(s.schedule);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const SavedWorkbook saved = scheduleIntoWorkbook(source, changed, s.sheets, 2013);
        bytes = saved.bytes.size();
        benchmark::DoNotOptimize(saved.bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SaveIntoWorkbook)->Arg(65536)->Unit(benchmark::kMillisecond);

// The same, written to disk as the save button does.
void BM_SaveWorkbook(benchmark::State &state)
{
    const BenchSchedule s = schedule(int(state.range(0)));
    const WorkbookSource source{scheduleXls(s.schedule, s.sheets, 2013), s.schedule};
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("график_расчет.xls"));
    for (auto _ : state)
        saveWorkbook(target, {}, source, s.schedule, s.sheets, 2013);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveWorkbook)->Arg(65536)->Unit(benchmark::kMillisecond);

// The load benchmark's workbook loaded and recalculated once, then saved: every period the
// recalculation changed is rewritten, everything else copied.
struct LoadedSchedule {
    LoadResult loaded;
    bool present = false;
};

const LoadedSchedule &loadedSchedule()
{
    static const LoadedSchedule schedule = [] {
        LoadedSchedule s;
        std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "data" / "schedule_workbook.xls";
        if (const char *given = std::getenv("OTPUSK_LOAD_WORKBOOK"))
            path = given;
        if (!std::filesystem::exists(path))
            return s;
        s.loaded = loadWorkbook(QString::fromStdString(path.string()));
        s.loaded.source.stored = s.loaded.schedule;
        const CalendarDocuments documents;
        CalendarCache cache;
        RecalcScratch scratch;
        std::vector<RecalcFailure> failures;
        recalculateAll(s.loaded.schedule, cache.calendarOf(documents, CalendarDocuments::DefaultYear), scratch,
                       &failures);
        s.present = true;
        return s;
    }();
    return schedule;
}

void BM_SaveIntoLoadedWorkbook(benchmark::State &state)
{
    const LoadedSchedule &s = loadedSchedule();
    if (!s.present) {
        state.SkipWithError("no load benchmark workbook in bench/data; make it with bench/make_schedule_workbook.py");
        return;
    }
    qsizetype bytes = 0;
    for (auto _ : state) {
        const SavedWorkbook saved = scheduleIntoWorkbook(s.loaded.source, s.loaded.schedule, s.loaded.sheets, 2013);
        bytes = saved.bytes.size();
        benchmark::DoNotOptimize(saved.bytes.data());
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SaveIntoLoadedWorkbook)->Unit(benchmark::kMillisecond);

void BM_SaveLoadedWorkbookToDisk(benchmark::State &state)
{
    const LoadedSchedule &s = loadedSchedule();
    if (!s.present) {
        state.SkipWithError("no load benchmark workbook in bench/data; make it with bench/make_schedule_workbook.py");
        return;
    }
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("график_расчет.xls"));
    for (auto _ : state)
        saveWorkbook(target, {}, s.loaded.source, s.loaded.schedule, s.loaded.sheets, 2013);
}
BENCHMARK(BM_SaveLoadedWorkbookToDisk)->Unit(benchmark::kMillisecond);

// The save into an Excel 2007 workbook: the load benchmark's 65,536-employee schedule as .xlsx
// (make_schedule_workbook.py --xlsx), every employee's first period changed and every
// worksheet's first two employees exchanged, so every employee row of every worksheet is
// rewritten.
void BM_SaveIntoXlsx(benchmark::State &state)
{
    const std::filesystem::path path =
        std::filesystem::path(__FILE__).parent_path() / "data" / "schedule_workbook.xlsx";
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError(
            ("no workbook at " + path.string() + "; make it with bench/make_schedule_workbook.py --xlsx").c_str());
        return;
    }
    const LoadResult loaded = loadXls(QString::fromStdString(path.string()));
    const WorkbookSource source{file.readAll(), loaded.schedule};
    const Schedule changed = edited(loaded.schedule);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const SavedWorkbook saved = scheduleIntoWorkbook(source, changed, loaded.sheets, 2013);
        bytes = saved.bytes.size();
        benchmark::DoNotOptimize(saved.bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * 65536);
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_SaveIntoXlsx)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
