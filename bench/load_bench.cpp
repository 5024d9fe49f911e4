// Speed of loading a vacation schedule into its rows: the load benchmark's workbook (about 20 MB,
// 65,536 employee rows in four department worksheets, made by make_schedule_workbook.py into
// bench/data/). loadWorkbook is the whole sequence of the open button (working copy, read,
// schedule); loadXls leaves out the copy; loadSheets is the schedule alone, from a store already
// read; LoadSheetsOfEmptyRows the rows that hold nothing, as many as a load accepts. The "lines"
// counter counts the record lines the schedule would give. The Xlsx ones load the same schedule
// written as an Excel 2007 workbook (about 5 MB, made by make_schedule_workbook.py --xlsx).
#include "sheets/excel_reader.h"
#include "import/load_xls.h"
#include "import/workbook_loader.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool xlsxRun = false; // set by the Xlsx benchmarks for their own run

std::filesystem::path workbookPath()
{
    if (const char *path = std::getenv(xlsxRun ? "OTPUSK_LOAD_WORKBOOK_XLSX" : "OTPUSK_LOAD_WORKBOOK"))
        return path;
    return std::filesystem::path(__FILE__).parent_path() / "data"
           / (xlsxRun ? "schedule_workbook.xlsx" : "schedule_workbook.xls");
}

bool haveWorkbook(benchmark::State &state, std::int64_t &size)
{
    std::error_code error;
    size = static_cast<std::int64_t>(std::filesystem::file_size(workbookPath(), error));
    if (error)
        state.SkipWithError(("no load benchmark workbook at " + workbookPath().string()
                             + "; make it with bench/make_schedule_workbook.py" + (xlsxRun ? " --xlsx" : ""))
                                .c_str());
    return !error;
}

QString workbook()
{
    return QString::fromStdString(workbookPath().string());
}

// The record lines the schedule has: a header line per worksheet, a line per row.
double lineCount(const LoadResult &result)
{
    return double(result.schedule.rowCount() + qsizetype(result.schedule.worksheets.size()));
}

// The previous load's schedule goes while the clock stands: freeing it is no part of a load, and
// it is not kept beside the next one, as the window and the command line never keep two.
void dropWhilePaused(benchmark::State &state, LoadResult &result)
{
    state.PauseTiming();
    result = LoadResult();
    state.ResumeTiming();
}

void report(benchmark::State &state, std::int64_t size, const LoadResult &result)
{
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["lines"] = lineCount(result);
}

void BM_LoadWorkbook(benchmark::State &state)
{
    std::int64_t size = 0;
    if (!haveWorkbook(state, size))
        return;
    LoadResult result;
    for (auto _ : state) {
        dropWhilePaused(state, result);
        result = loadWorkbook(workbook());
        benchmark::DoNotOptimize(result.schedule.worksheets.data());
    }
    report(state, size, result);
}

void BM_LoadXLS(benchmark::State &state)
{
    std::int64_t size = 0;
    if (!haveWorkbook(state, size))
        return;
    LoadResult result;
    for (auto _ : state) {
        dropWhilePaused(state, result);
        result = loadXls(workbook());
        benchmark::DoNotOptimize(result.schedule.worksheets.data());
    }
    report(state, size, result);
}

void BM_LoadSheets(benchmark::State &state)
{
    std::int64_t size = 0;
    if (!haveWorkbook(state, size))
        return;
    ExcelReader reader;
    reader.loadFromFile(workbookPath().string());
    LoadResult result;
    for (auto _ : state) {
        dropWhilePaused(state, result);
        result = loadSheets(reader.sheets);
        benchmark::DoNotOptimize(result.schedule.worksheets.data());
    }
    report(state, size, result);
}

// The worst a small file can ask for within the limit of employee lines: 30 worksheets with a
// value every MaxBlankRowsInTable + 1 rows down to their last row (fewer would end the table), so
// that nearly two million of the lines are empty rows.
void BM_LoadSheetsOfEmptyRows(benchmark::State &state)
{
    CellStore sheets;
    const int sheetCount = int(MaxEmployeeLines / (65535 - 4));
    for (int s = 0; s < sheetCount; ++s) {
        Sheet &sheet = sheets.getSheet(sheets.addSheet());
        for (int row = 65534; row >= 4; row -= MaxBlankRowsInTable + 1)
            sheet.cells.setCell(0, row, CellValue::fromNumber(1), CellAlignment::Left, 0, CellType::Decimal);
    }
    LoadResult result;
    for (auto _ : state) {
        dropWhilePaused(state, result);
        result = loadSheets(sheets);
        benchmark::DoNotOptimize(result.schedule.worksheets.data());
    }
    state.counters["lines"] = lineCount(result);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoadWorkbookXlsx(benchmark::State &state)
{
    xlsxRun = true;
    BM_LoadWorkbook(state);
    xlsxRun = false;
}

void BM_LoadXlsx(benchmark::State &state)
{
    xlsxRun = true;
    BM_LoadXLS(state);
    xlsxRun = false;
}

} // namespace

BENCHMARK(BM_LoadWorkbookXlsx)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadXlsx)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadWorkbook)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadXLS)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadSheets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadSheetsOfEmptyRows)->Unit(benchmark::kMillisecond)->UseRealTime();
