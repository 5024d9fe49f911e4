// Speed and memory of the spreadsheet reader. BM_ReadWorkbook reads the benchmark workbook
// (about 26 MB, 3 sheets x 65,536 rows of numbers, dates and shared strings, made by
// make_bench_workbook.py into bench/data/), or the workbook OTPUSK_BENCH_WORKBOOK names;
// BM_ReadSchedule reads the 65,536-employee schedule of make_schedule_workbook.py as .xls and as
// its .xlsx twin in the same run, so that the two formats are timed side by side. Each reports
// MB/s, the cells read and the process's peak resident memory; compare_readers.sh sets the
// figures beside other readers.
#include "sheets/workbook_reader.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path dataFolder()
{
    return std::filesystem::path(__FILE__).parent_path() / "data";
}

std::filesystem::path workbookPath()
{
    if (const char *path = std::getenv("OTPUSK_BENCH_WORKBOOK"))
        return path;
    return dataFolder() / "bench_workbook.xls";
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

void readWorkbook(benchmark::State &state, const std::filesystem::path &path, const char *makeWith)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        state.SkipWithError(("no benchmark workbook at " + path.string() + "; make it with " + makeWith).c_str());
        return;
    }
    std::int64_t cells = 0;
    for (auto _ : state) {
        // By content, so the same benchmark reads an .xlsx given in OTPUSK_BENCH_WORKBOOK.
        const auto reader = makeWorkbookReader(detectWorkbookFormat(path.string()));
        reader->loadFromFile(path.string());
        cells = 0;
        for (std::int32_t s = 0; s < reader->sheets.count(); ++s)
            reader->sheets.sheet(s).cells.forEachRow(
                [&](std::int32_t, const SheetRow &row) { cells += static_cast<std::int64_t>(row.size()); });
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

void BM_ReadWorkbook(benchmark::State &state)
{
    readWorkbook(state, workbookPath(), "bench/make_bench_workbook.py");
}

void BM_ReadSchedule(benchmark::State &state)
{
    const bool xlsx = state.range(0) != 0;
    state.SetLabel(xlsx ? "xlsx" : "xls");
    readWorkbook(state, dataFolder() / (xlsx ? "schedule_workbook.xlsx" : "schedule_workbook.xls"),
                 xlsx ? "bench/make_schedule_workbook.py --xlsx" : "bench/make_schedule_workbook.py");
}

} // namespace

BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadSchedule)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
