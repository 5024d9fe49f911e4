// The text form of `otpusk cells`: escapes, shortest doubles, dates as day numbers,
// booleans, and the order of sheets and cells.
#include "sheets/cell_dump.h"
#include "sheets/code_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "biff_builder.h"

namespace {

TEST(CellDump, EscapesAndNumbers)
{
    EXPECT_EQ(escapeCellText(u"a\\b\tc\nd\re"), "a\\\\b\\tc\\nd\\re");
    EXPECT_EQ(escapeCellText(u"Отпуск"), "Отпуск");
    EXPECT_EQ(escapeCellText(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // a lone surrogate
    EXPECT_EQ(formatDouble(0.1), "0.1");
    EXPECT_EQ(formatDouble(1e21), "1e+21");
    EXPECT_EQ(formatDouble(-41275.5), "-41275.5");
    EXPECT_EQ(formatDouble(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(formatCellValue(CellValue::fromDate(41275.25)), "41275.25");
    EXPECT_EQ(formatCellValue(CellValue::fromBoolean(false)), "false");
    EXPECT_EQ(formatCellValue(CellValue::fromInteger(-7)), "-7");
    EXPECT_EQ(formatCellValue(CellValue::fromAnsi("#N/A")), "#N/A");
}

TEST(CellDump, SheetsThenCellsInRowAndColumnOrder)
{
    CellStore sheets;
    Sheet &first = sheets.getSheet(0);
    first.caption = u"Tab\there";
    first.cells.setCell(2, 1, CellValue::fromNumber(2), CellAlignment::Left, 0, CellType::Decimal);
    first.cells.setCell(0, 1, CellValue::fromWide(u"x"), CellAlignment::Left, 0, CellType::String);
    first.cells.setCell(1, 0, CellValue::fromDate(1), CellAlignment::Left, 0, CellType::DateTime);
    sheets.addSheet();
    std::ostringstream out;
    dumpCells(sheets, out);
    EXPECT_EQ(out.str(), "sheet\t0\tTab\\there\t2\t3\n"
                         "cell\t0\t1\tictDateTime\t1\n"
                         "cell\t1\t0\tictString\tx\n"
                         "cell\t1\t2\tictDecimal\t2\n"
                         "sheet\t1\tSheet2\t0\t0\n");
}

TEST(CellDump, Utf8RoundTrip)
{
    const std::u16string text = u"Ёж \U0001F600 end";
    EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(text)), text);
}

// The subcommand itself, when the program has been built.
TEST(CellsCommand, ExitCodesAndOutput)
{
    if (!std::filesystem::exists(OTPUSK_BINARY))
        GTEST_SKIP() << "no " << OTPUSK_BINARY;
    const auto dir = std::filesystem::temp_directory_path();
    const auto book = dir / "cells_command_test.xls";
    const Bytes file = biff::compound(biff::workbook(biff::defaultXFs(), {{u"Лист", biff::number(0, 0, 15, 1.5)}}));
    std::ofstream(book, std::ios::binary).write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    const auto out = dir / "cells_command_test.out";
    auto run = [&](const std::string &args) {
        const std::string command = std::string(OTPUSK_BINARY) + " cells " + args + " > " + out.string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    auto output = [&] {
        std::ifstream in(out);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(run(book.string()), 0);
    EXPECT_EQ(output(), "sheet\t0\tЛист\t1\t1\ncell\t0\t0\tictDecimal\t1.5\n");
    EXPECT_EQ(run((dir / "no_such_book.xls").string()), 1);
    EXPECT_EQ(output(), "Cannot open file \"" + (dir / "no_such_book.xls").string() + "\". No such file or directory\n");
    EXPECT_EQ(run(""), 2);
    EXPECT_EQ(run("a b"), 2);
    std::filesystem::remove(book);
    std::filesystem::remove(out);
}

} // namespace
