// The text form of `otpusk cells`: escapes, shortest doubles, dates as day numbers,
// booleans, and the order of sheets and cells.
#include "cell_dump.h"
#include "code_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "biff_builder.h"

namespace {

TEST(CellDump, EscapesAndNumbers)
{
    EXPECT_EQ(EscapeCellText(u"a\\b\tc\nd\re"), "a\\\\b\\tc\\nd\\re");
    EXPECT_EQ(EscapeCellText(u"Отпуск"), "Отпуск");
    EXPECT_EQ(EscapeCellText(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // a lone surrogate
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1e21), "1e+21");
    EXPECT_EQ(FormatDouble(-41275.5), "-41275.5");
    EXPECT_EQ(FormatDouble(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(FormatCellValue(TCellValue::Date(41275.25)), "41275.25");
    EXPECT_EQ(FormatCellValue(TCellValue::Boolean(false)), "false");
    EXPECT_EQ(FormatCellValue(TCellValue::Integer(-7)), "-7");
    EXPECT_EQ(FormatCellValue(TCellValue::Ansi("#N/A")), "#N/A");
}

TEST(CellDump, SheetsThenCellsInRowAndColumnOrder)
{
    TSpreadSheets sheets;
    TSpreadSheet &first = sheets.GetSheet(0);
    first.Caption = u"Tab\there";
    first.Cells.SetCell(2, 1, TCellValue::Number(2), taLeftJustify, 0, ictDecimal);
    first.Cells.SetCell(0, 1, TCellValue::Wide(u"x"), taLeftJustify, 0, ictString);
    first.Cells.SetCell(1, 0, TCellValue::Date(1), taLeftJustify, 0, ictDateTime);
    sheets.AddSheet();
    std::ostringstream out;
    DumpCells(sheets, out);
    EXPECT_EQ(out.str(), "sheet\t0\tTab\\there\t2\t3\n"
                         "cell\t0\t1\tictDateTime\t1\n"
                         "cell\t1\t0\tictString\tx\n"
                         "cell\t1\t2\tictDecimal\t2\n"
                         "sheet\t1\tSheet2\t0\t0\n");
}

TEST(CellDump, Utf8RoundTrip)
{
    const std::u16string text = u"Ёж \U0001F600 end";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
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
    EXPECT_EQ(output(), "File does not exist.\n");
    EXPECT_EQ(run(""), 2);
    EXPECT_EQ(run("a b"), 2);
    std::filesystem::remove(book);
    std::filesystem::remove(out);
}

} // namespace
