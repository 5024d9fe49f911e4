#include "sheets/workbook_rewriter.h"

#include "sheets/byte_source.h"
#include "sheets/internal/biff_cell_table.h"
#include "sheets/internal/biff_row_placement.h"
#include "sheets/internal/biff_source_records.h"
#include "sheets/internal/cfb_directory.h"
#include "sheets/internal/cfb_writer.h"
#include "sheets/internal/compound_file.h"
#include "sheets/internal/sst_table.h"
#include "sheets/sheets_error.h"

#include <optional>

namespace biff8 {

namespace {

constexpr std::uint16_t GlobalsKind = 0x0005;
constexpr std::uint16_t Biff8Version = 0x0600;

[[noreturn]] void cannotRewrite(const char *why)
{
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook cannot be rewritten record by record: %1"),
                      {std::string(why)});
}

// The whole stream: each sheet copied or rebuilt, then the globals with the string table the
// sheets' new texts joined, and the sheets behind them at their new offsets.
class Rewriter {
public:
    Rewriter(std::span<const std::uint8_t> stream) : m_records(stream) {}

    std::vector<std::uint8_t> run(std::span<const SheetRows> edits);

private:
    void readGlobals();
    std::size_t sheetEnd(std::size_t begin, std::size_t limit) const;
    void copySheet(std::size_t begin, std::size_t end, SheetOutput &out) const;

    SourceRecords m_records;
    SstTable m_sst;
    std::size_t m_globalsEnd = 0;           // first record of the first sheet
    std::vector<std::size_t> m_boundSheets; // record index of each BOUNDSHEET
    std::vector<std::size_t> m_sheetStarts; // record index of each sheet's BOF
    std::uint16_t m_defaultXf = 15;
};

void Rewriter::readGlobals()
{
    if (m_records.size() == 0 || m_records[0].id != BiffRecord::Bof || m_records[0].length < 4
        || rd16(m_records.data(0)) != Biff8Version || rd16(m_records.data(0) + 2) != GlobalsKind)
        cannotRewrite("it does not start with BIFF8 workbook globals");
    std::size_t xfCount = 0;
    std::optional<std::size_t> sst;
    std::size_t i = 1;
    for (; i < m_records.size() && m_records[i].id != BiffRecord::Eof; ++i) {
        const Record &r = m_records[i];
        if (r.id == BiffRecord::BoundSheet) {
            if (r.length < 8)
                cannotRewrite("a BOUNDSHEET record is too short");
            m_boundSheets.push_back(i);
        } else if (r.id == BiffRecord::Xf) {
            ++xfCount;
        } else if (r.id == BiffRecord::Sst && !sst) {
            sst = i;
        }
    }
    m_globalsEnd = i < m_records.size() ? i + 1 : i;
    // Without the sixteen XFs every writer puts first, the first one is the only safe choice.
    m_defaultXf = xfCount > 15 ? 15 : 0;

    std::size_t previous = 0;
    for (const std::size_t b : m_boundSheets) {
        const std::uint32_t offset = rd32(m_records.data(b));
        const auto start = m_records.at(offset);
        if (!start || *start < m_globalsEnd || m_records[*start].id != BiffRecord::Bof
            || (!m_sheetStarts.empty() && *start <= previous))
            cannotRewrite("a BOUNDSHEET record does not point at the BOF of the next sheet");
        m_sheetStarts.push_back(*start);
        previous = *start;
    }

    if (sst) {
        std::vector<std::span<const std::uint8_t>> pieces{{m_records.data(*sst), m_records[*sst].length}};
        for (std::size_t c = *sst + 1; c < m_records.size() && m_records[c].id == BiffRecord::Continue; ++c)
            pieces.emplace_back(m_records.data(c), m_records[c].length);
        m_sst = SstTable::parse(pieces);
    }
}

std::size_t Rewriter::sheetEnd(std::size_t begin, std::size_t limit) const
{
    int depth = 0;
    for (std::size_t i = begin; i < limit; ++i) {
        if (BiffRecord::isBof(m_records[i].id))
            ++depth;
        else if (m_records[i].id == BiffRecord::Eof && --depth == 0)
            return i + 1;
    }
    return limit;
}

void Rewriter::copySheet(std::size_t begin, std::size_t end, SheetOutput &out) const
{
    const std::size_t base = m_records[begin].offset;
    const std::size_t size = m_records[end - 1].offset + 4 + m_records[end - 1].length - base;
    for (std::size_t i = begin; i < end; ++i) {
        const Record &r = m_records[i];
        const std::size_t at = out.bytes.position() + 4;
        out.bytes.raw(m_records.whole(i));
        if (r.id == BiffRecord::LabelSst)
            ++out.labelSstCount;
        if (r.id != BiffRecord::Index || r.length < 16)
            continue;
        // The INDEX names its DEFCOLWIDTH and DBCELL records by their place in the stream,
        // which moves with the sheet.
        for (std::size_t field = 12; field + 4 <= r.length; field += 4) {
            const std::uint32_t value = rd32(m_records.data(i) + field);
            if (value >= base && value - base < size) {
                out.bytes.patchU32(at + field, std::uint32_t(value - base));
                out.relativeFields.push_back(at + field);
            } else {
                out.bytes.patchU32(at + field, 0);
            }
        }
    }
}

std::vector<std::uint8_t> Rewriter::run(std::span<const SheetRows> edits)
{
    readGlobals();
    std::vector<const SheetRows *> editOf(m_sheetStarts.size(), nullptr);
    for (const SheetRows &e : edits) {
        if (e.sheet >= m_sheetStarts.size())
            cannotRewrite("a sheet to change is not in the workbook");
        editOf[e.sheet] = &e;
    }

    // The sheets first: the texts they add must be in the string table the globals hold.
    std::vector<SheetOutput> sheets(m_sheetStarts.size());
    for (std::size_t s = 0; s < m_sheetStarts.size(); ++s) {
        const std::size_t limit = s + 1 < m_sheetStarts.size() ? m_sheetStarts[s + 1] : m_records.size();
        const std::size_t end = sheetEnd(m_sheetStarts[s], limit);
        if (editOf[s])
            rebuildSheet(m_records, m_sst, m_defaultXf, m_sheetStarts[s], end, *editOf[s], sheets[s]);
        else
            copySheet(m_sheetStarts[s], end, sheets[s]);
    }
    std::uint32_t references = 0;
    for (const SheetOutput &s : sheets)
        references += s.labelSstCount;

    RecordStream out;
    std::size_t total = m_records[m_globalsEnd - 1].offset + 16;
    for (const SheetOutput &s : sheets)
        total += s.bytes.position();
    out.reserve(total + m_sst.size() * 16);

    std::vector<std::size_t> sheetOffsetFields;
    bool sstWritten = false;
    for (std::size_t i = 0; i < m_globalsEnd; ++i) {
        const Record &r = m_records[i];
        if (r.id == BiffRecord::Sst && !sstWritten) {
            m_sst.write(out, references);
            sstWritten = true;
            while (i + 1 < m_globalsEnd && m_records[i + 1].id == BiffRecord::Continue)
                ++i;
            continue;
        }
        if (r.id == BiffRecord::ExtSst || r.id == BiffRecord::Sst)
            continue;
        if (r.id == BiffRecord::Eof && !sstWritten && m_sst.size() > 0) {
            m_sst.write(out, references);
            sstWritten = true;
        }
        if (r.id == BiffRecord::BoundSheet)
            sheetOffsetFields.push_back(out.position() + 4);
        out.raw(m_records.whole(i));
    }
    // The string table is written: its strings, the largest part of a schedule's workbook in
    // memory, go before the sheets join the stream.
    m_sst = SstTable();
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::size_t base = out.position();
        out.patchU32(sheetOffsetFields[s], std::uint32_t(base));
        std::vector<std::uint8_t> bytes = sheets[s].bytes.take();
        out.raw(bytes);
        for (const std::size_t field : sheets[s].relativeFields)
            out.patchU32(base + field, rd32(out.data() + base + field) + std::uint32_t(base));
    }
    if (out.position() < cfb::MiniStreamCutoff)
        out.zeros(cfb::MiniStreamCutoff - out.position());
    return out.take();
}

} // namespace

bool isBiff8WorkbookStream(std::span<const std::uint8_t> stream)
{
    return stream.size() >= 8 && rd16(stream.data()) == BiffRecord::Bof && rd16(stream.data() + 2) >= 4
           && rd16(stream.data() + 4) == Biff8Version && rd16(stream.data() + 6) == GlobalsKind;
}

std::size_t sheetCount(std::span<const std::uint8_t> stream)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (stream.size() - pos >= 4) {
        const std::uint16_t n = rd16(stream.data() + pos);
        const std::size_t length = rd16(stream.data() + pos + 2);
        if (n == BiffRecord::Eof)
            break;
        count += n == BiffRecord::BoundSheet;
        pos += 4 + std::min(length, stream.size() - pos - 4);
    }
    return count;
}

std::vector<std::uint8_t> rewriteWorkbookStream(std::span<const std::uint8_t> stream, std::span<const SheetRows> sheets)
{
    Rewriter rewriter(stream);
    return rewriter.run(sheets);
}

std::optional<CompoundRewrite> rewriteCompoundFile(std::span<const std::uint8_t> file,
                                                   std::span<const SheetRows> sheets, bool &biff8)
{
    biff8 = false;
    const CompoundFile compound(std::make_shared<MemoryByteSource>(file));
    const std::vector<CompoundElement> elements = compound.elements();
    std::vector<std::vector<std::uint8_t>> streams(elements.size());
    std::optional<std::size_t> workbook;
    auto read = [&](std::size_t i) {
        auto stream = compound.openElement(elements[i].entryId);
        streams[i].resize(std::size_t(stream->size()));
        streams[i].resize(stream->read(streams[i].data(), streams[i].size()));
    };
    for (std::size_t i = 0; i < elements.size() && !workbook; ++i)
        if (!elements[i].isStorage && elements[i].parent < 0 && cfb::foldName(elements[i].name) == u"WORKBOOK")
            workbook = i;
    if (!workbook)
        return std::nullopt;
    read(*workbook);
    if (!isBiff8WorkbookStream(streams[*workbook]))
        return std::nullopt;
    biff8 = true;
    // The reader passes over a damaged stream beside the workbook (a summary, say); a copy of the
    // file cannot, so such a file is left to be written anew from its values.
    try {
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (!elements[i].isStorage && i != *workbook)
                read(i);
    } catch (const SheetsError &) {
        return std::nullopt;
    }

    std::vector<std::uint8_t> rewritten;
    try {
        rewritten = rewriteWorkbookStream(streams[*workbook], sheets);
    } catch (const SheetsError &) {
        return std::nullopt;
    }
    // The stream as it was is no longer needed: the new file is laid out without it.
    std::vector<std::uint8_t>().swap(streams[*workbook]);
    CompoundRewrite result;
    std::vector<cfb::TreeEntry> entries;
    entries.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const CompoundElement &e = elements[i];
        cfb::TreeEntry entry;
        entry.name = e.name;
        entry.isStorage = e.isStorage;
        entry.parent = e.parent;
        entry.data =
            i == *workbook ? std::span<const std::uint8_t>(rewritten) : std::span<const std::uint8_t>(streams[i]);
        entry.classId = e.classId;
        entry.stateBits = e.stateBits;
        entry.created = e.created;
        entry.modified = e.modified;
        entries.push_back(std::move(entry));
    }
    const CompoundElement root = compound.root();
    // A tree the reader accepts may still hold what a compound file must not be written with (a
    // damaged entry's name of no or too many characters).
    try {
        result.bytes = cfb::writeCompoundFile(cfb::RootEntry{root.classId, root.modified}, entries);
    } catch (const SheetsError &) {
        return std::nullopt;
    }
    result.worksheets = int(sheetCount(rewritten));
    return result;
}

} // namespace biff8
