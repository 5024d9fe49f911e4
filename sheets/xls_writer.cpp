#include "sheets/xls_writer.h"

#include "sheets/internal/biff8_writer.h"
#include "sheets/internal/cfb_directory.h"
#include "sheets/internal/cfb_writer.h"
#include "sheets/code_pages.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace xls {

namespace {

// [MS-XLS] fixes the first 16 XFs: the Normal style, 14 outline-level styles, then the
// default cell format; our one other cell format, bold for the headings, follows them.
constexpr std::uint16_t StyleXfCount = 15;
constexpr std::uint16_t NormalCellXf = 15;
constexpr std::uint16_t BoldCellXf = 16;
constexpr std::uint16_t BoldFont = 5; // the fifth FONT record: font index 4 is never used
constexpr std::uint8_t FontAttribute = 0x02;
constexpr std::uint8_t AllButFontAttributes = 0x3D;

void checkSheetNames(const Workbook &book)
{
    if (book.sheets.empty())
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "A workbook needs at least one worksheet"));
    std::vector<std::u16string> seen;
    for (const Worksheet &sheet : book.sheets) {
        const std::u16string_view name = sheet.name;
        const bool forbidden = name.find_first_of(u":\\/?*[]") != std::u16string_view::npos;
        if (name.empty() || name.size() > 31 || forbidden)
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError", "The worksheet name \"%1\" cannot be written to an Excel workbook"),
                {utf16ToUtf8(name)});
        // Excel compares sheet names without regard to case, as a compound file compares its names.
        std::u16string key = cfb::foldName(name);
        if (std::find(seen.begin(), seen.end(), key) != seen.end())
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "Two worksheets are named \"%1\""), {utf16ToUtf8(name)});
        seen.push_back(std::move(key));
    }
}

bool before(const Cell *a, const Cell *b)
{
    return a->row != b->row ? a->row < b->row : a->column < b->column;
}

// The cells in row and column order, as the cell table must be; the later of two cells at
// one place wins.
std::vector<const Cell *> orderedCells(const Worksheet &sheet)
{
    std::vector<const Cell *> cells;
    cells.reserve(sheet.cells.size());
    for (const Cell &cell : sheet.cells) {
        if (cell.row >= MaxRows || cell.column >= MaxColumns)
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError", "The worksheet \"%1\" has a cell beyond row 65536 or column 256"),
                {utf16ToUtf8(sheet.name)});
        cells.push_back(&cell);
    }
    const bool strictlyOrdered =
        std::adjacent_find(cells.begin(), cells.end(), [](const Cell *a, const Cell *b) { return !before(a, b); })
        == cells.end();
    if (strictlyOrdered)
        return cells;
    std::stable_sort(cells.begin(), cells.end(), before);
    std::vector<const Cell *> kept;
    kept.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (i + 1 == cells.size() || before(cells[i], cells[i + 1]))
            kept.push_back(cells[i]);
    return kept;
}

// Every distinct text once, in the order of first use, and each text cell's index into it.
struct sharedStrings {
    std::vector<std::u16string_view> strings;
    std::unordered_map<std::u16string_view, std::uint32_t> index;
    std::uint32_t references = 0;

    std::uint32_t add(std::u16string_view text)
    {
        ++references;
        const auto [at, inserted] = index.try_emplace(text, std::uint32_t(strings.size()));
        if (inserted)
            strings.push_back(text);
        return at->second;
    }
};

struct SheetPlan {
    const Worksheet *sheet = nullptr;
    std::vector<const Cell *> cells;
    std::vector<std::uint32_t> stringIndex; // per cell; meaningful for text cells
};

void writeGlobals(biff8::RecordStream &out, const Workbook &book, const sharedStrings &sst,
                  std::vector<std::size_t> &sheetOffsetFields)
{
    biff8::writeBof(out, biff8::SubstreamKind::Globals);
    biff8::writeCodepage(out);
    biff8::writeWindow1(out);
    biff8::writeDateMode(out);
    for (int i = 0; i < 4; ++i)
        biff8::writeFont(out, {});
    biff8::writeFont(out, {.bold = true});
    // Excel always writes its eight currency formats, and [MS-XLS] asks for at least eight.
    static constexpr std::pair<std::uint16_t, std::u16string_view> currencyFormats[] = {
        {5, u"\"$\"#,##0_);\\(\"$\"#,##0\\)"},
        {6, u"\"$\"#,##0_);[Red]\\(\"$\"#,##0\\)"},
        {7, u"\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"},
        {8, u"\"$\"#,##0.00_);[Red]\\(\"$\"#,##0.00\\)"},
        {42, u"_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)"},
        {41, u"_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)"},
        {44, u"_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"},
        {43, u"_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)"},
    };
    for (const auto &[index, text] : currencyFormats)
        biff8::writeFormat(out, index, text);
    biff8::writeXf(out, {.style = true});
    for (std::uint16_t i = 1; i < StyleXfCount; ++i)
        biff8::writeXf(out, {.style = true, .usedAttributes = AllButFontAttributes});
    biff8::writeXf(out, {});
    biff8::writeXf(out, {.font = BoldFont, .usedAttributes = FontAttribute});
    // The workbook's own formats: their number formats written from 164 on, as Excel numbers
    // the formats it does not build in.
    std::uint16_t nextFormat = 164;
    std::vector<std::uint16_t> formatNumbers;
    for (const CellFormat &format : book.formats) {
        std::uint16_t number = format.builtInFormat;
        if (!format.formatText.empty()) {
            number = nextFormat++;
            biff8::writeFormat(out, number, format.formatText);
        }
        formatNumbers.push_back(number);
    }
    for (std::size_t f = 0; f < book.formats.size(); ++f)
        biff8::writeXf(out, {.font = std::uint16_t(book.formats[f].bold ? BoldFont : 0),
                             .format = formatNumbers[f],
                             .usedAttributes = std::uint8_t((formatNumbers[f] ? 0x01 : 0)
                                                            | (book.formats[f].bold ? FontAttribute : 0))});
    biff8::writeNormalStyle(out);
    for (const Worksheet &sheet : book.sheets)
        sheetOffsetFields.push_back(biff8::writeBoundSheet(out, sheet.name));
    const std::size_t bucketSize = biff8::extSstBucketSize(sst.strings.size());
    const auto buckets = biff8::writeSst(out, sst.strings, sst.references, bucketSize);
    biff8::writeExtSst(out, bucketSize, buckets);
    biff8::writeEof(out);
}

void writeSheet(biff8::RecordStream &out, const SheetPlan &plan, bool selected)
{
    biff8::writeBof(out, biff8::SubstreamKind::Worksheet);
    std::vector<ColumnWidth> widths = plan.sheet->columnWidths;
    std::stable_sort(widths.begin(), widths.end(),
                     [](const ColumnWidth &a, const ColumnWidth &b) { return a.column < b.column; });
    for (const ColumnWidth &w : widths)
        if (w.column < MaxColumns)
            biff8::writeColInfo(out, w.column, w.column, w.width, NormalCellXf);

    std::uint32_t rowEnd = 0;
    std::uint16_t firstCol = 0;
    std::uint16_t colEnd = 0;
    if (!plan.cells.empty()) {
        firstCol = plan.cells.front()->column;
        for (const Cell *cell : plan.cells) {
            firstCol = std::min(firstCol, cell->column);
            colEnd = std::max<std::uint16_t>(colEnd, cell->column + 1);
        }
        rowEnd = plan.cells.back()->row + 1;
    }
    const std::uint32_t firstRow = plan.cells.empty() ? 0 : plan.cells.front()->row;
    biff8::writeDimensions(out, firstRow, rowEnd, firstCol, colEnd);

    for (std::size_t i = 0; i < plan.cells.size(); ++i) {
        const Cell &cell = *plan.cells[i];
        const std::uint16_t xf = cell.format >= 0                ? std::uint16_t(BoldCellXf + 1 + cell.format)
                                 : cell.style == CellStyle::Bold ? BoldCellXf
                                                                 : NormalCellXf;
        const auto row = std::uint16_t(cell.row);
        if (const double *number = std::get_if<double>(&cell.value))
            biff8::writeNumber(out, row, cell.column, xf, *number);
        else if (const bool *flag = std::get_if<bool>(&cell.value))
            biff8::writeBoolean(out, row, cell.column, xf, *flag);
        else if (const CellError *error = std::get_if<CellError>(&cell.value))
            biff8::writeError(out, row, cell.column, xf, error->code);
        else
            biff8::writeLabelSst(out, row, cell.column, xf, plan.stringIndex[i]);
    }
    biff8::writeWindow2(out, selected);
    biff8::writeEof(out);
}

} // namespace

std::vector<std::uint8_t> workbookStream(const Workbook &book)
{
    checkSheetNames(book);
    if (book.formats.size() > 4000)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "A workbook of more than 4000 cell formats cannot be written"));

    sharedStrings sst;
    std::vector<SheetPlan> plans;
    std::size_t cellCount = 0;
    for (const Worksheet &sheet : book.sheets) {
        SheetPlan plan{&sheet, orderedCells(sheet), {}};
        plan.stringIndex.resize(plan.cells.size());
        for (std::size_t i = 0; i < plan.cells.size(); ++i)
            if (const auto *text = std::get_if<std::u16string>(&plan.cells[i]->value))
                plan.stringIndex[i] = sst.add(*text);
        cellCount += plan.cells.size();
        plans.push_back(std::move(plan));
    }

    biff8::RecordStream out;
    std::size_t textBytes = 0;
    for (std::u16string_view s : sst.strings)
        textBytes += 3 + 2 * s.size();
    out.reserve(4096 + 18 * cellCount + textBytes + textBytes / 8000 * 5);

    std::vector<std::size_t> sheetOffsetFields;
    writeGlobals(out, book, sst, sheetOffsetFields);
    for (std::size_t s = 0; s < plans.size(); ++s) {
        out.patchU32(sheetOffsetFields[s], std::uint32_t(out.position()));
        writeSheet(out, plans[s], s == 0);
    }
    if (out.position() < cfb::MiniStreamCutoff)
        out.zeros(cfb::MiniStreamCutoff - out.position());
    return out.take();
}

std::vector<std::uint8_t> writeXls(const Workbook &book)
{
    const std::vector<std::uint8_t> stream = workbookStream(book);
    return cfb::writeCompoundFile(u"Workbook", stream);
}

} // namespace xls
