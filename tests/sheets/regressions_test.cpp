// Inputs that once broke the reader or the save (make_regressions.py says how each was made):
// each must now be read cleanly or refused with the reader's own error, never crash, hang or
// throw anything else. The reader is the one the content asks for, as in the program.
#include "sheets/sheets_error.h"
#include "sheets/workbook_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReaderRegressions, EveryFuzzFindingReadsOrIsRefused)
{
    const fs::path dir = fs::path(OTPUSK_TEST_DATA) / "reader" / "regressions";
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto &entry : fs::directory_iterator(dir))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    if (files.empty())
        GTEST_SKIP() << "no regression inputs in " << dir;
    std::sort(files.begin(), files.end());

    for (const fs::path &file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto source = makeMemorySource(readBytes(file));
        const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
        try {
            reader->loadFromSource(source);
        } catch (const SheetsError &error) {
            EXPECT_STRNE(error.what(), "");
        } catch (const std::exception &error) {
            ADD_FAILURE() << "not the reader's error: " << error.what();
        }
        // What was stored, complete or cut short by the error, must hold together.
        for (std::int32_t s = 0; s < reader->sheets.count(); ++s) {
            const SheetCells &cells = reader->sheets.sheet(s).cells;
            EXPECT_LE(cells.rowCount, cells.count());
            for (std::int32_t r = 0; r < cells.count(); ++r)
                for (const auto &entry : cells.row(r).cells()) {
                    EXPECT_LT(entry.column, cells.colCount);
                    EXPECT_FALSE(cells.getCell(entry.column, r).isNull());
                }
        }
    }
}

} // namespace
