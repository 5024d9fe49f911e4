// Speed and memory of the spreadsheet reader on the benchmark workbook (about 26 MB,
// 3 sheets x 65,536 rows of numbers, dates and shared strings, made by
// make_bench_workbook.py into bench/data/). Reports MB/s and the process's peak
// resident memory; compare_readers.sh sets the figures beside other readers.
#include "sheets/workbook_reader.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::filesystem::path workbookPath()
{
    if (const char *path = std::getenv("OTPUSK_BENCH_WORKBOOK"))
        return path;
    return std::filesystem::path(__FILE__).parent_path() / "data" / "bench_workbook.xls";
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void BM_ReadWorkbook(benchmark::State &state)
{
    const std::filesystem::path path = workbookPath();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        state.SkipWithError(("no benchmark workbook at " + path.string() +
                             "; make it with bench/make_bench_workbook.py").c_str());
        return;
    }
    std::int64_t cells = 0;
    for (auto _ : state) {
        // By content, so the same benchmark reads an .xlsx given in OTPUSK_BENCH_WORKBOOK.
        const auto reader = makeWorkbookReader(detectWorkbookFormat(path.string()));
        reader->loadFromFile(path.string());
        cells = 0;
        for (std::int32_t s = 0; s < reader->sheets.count(); ++s) {
            const SheetCells &store = reader->sheets.sheet(s).cells;
            for (std::int32_t r = 0; r < store.count(); ++r)
                cells += static_cast<std::int64_t>(store.row(r).cells().size());
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

}  // namespace

BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->UseRealTime();
