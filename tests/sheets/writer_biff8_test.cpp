// The BIFF8 records of a written workbook stream, walked here independently of our reader:
// record sizes, where the sheets begin, and the splits of the shared string table, which must
// follow [MS-XLS] exactly for Excel to read it (a string's header never splits, a split string
// goes on with a fresh option byte, a 16-bit character never splits).
#include "sheets/internal/biff8_writer.h"
#include "sheets/xls_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Record {
    std::uint16_t id;
    std::size_t offset; // of the header in the stream
    Bytes data;
};

std::uint16_t u16(const std::uint8_t *p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint32_t u32(const std::uint8_t *p)
{
    return u16(p) | std::uint32_t(u16(p + 2)) << 16;
}

// Records up to the last EOF; whatever follows it must be the zero padding.
std::vector<Record> records(const Bytes &stream, std::size_t *end = nullptr)
{
    std::vector<Record> out;
    std::size_t at = 0;
    std::size_t afterLastEof = 0;
    while (at + 4 <= stream.size()) {
        const std::uint16_t id = u16(&stream[at]);
        const std::uint16_t length = u16(&stream[at + 2]);
        if (id == 0 && length == 0)
            break;
        EXPECT_LE(length, biff8::MaxRecordData) << "record " << id << " at " << at;
        EXPECT_LE(at + 4 + length, stream.size());
        out.push_back({id, at, Bytes(stream.begin() + at + 4, stream.begin() + at + 4 + length)});
        at += 4 + length;
        if (id == BiffRecord::Eof)
            afterLastEof = at;
    }
    if (end)
        *end = afterLastEof;
    return out;
}

struct DecodedSst {
    std::vector<std::u16string> strings;
    std::vector<std::size_t> stringOffsets; // stream offset of each string's length field
    std::vector<std::size_t> recordStarts;  // stream offsets of the SST and its CONTINUE records
};

// Decodes the SST and its CONTINUE records, failing the test at every split [MS-XLS] forbids.
DecodedSst decodeSst(const std::vector<Record> &recs)
{
    DecodedSst out;
    std::size_t r = 0;
    while (r < recs.size() && recs[r].id != BiffRecord::Sst)
        ++r;
    if (r == recs.size()) {
        ADD_FAILURE() << "no SST";
        return out;
    }
    out.recordStarts.push_back(recs[r].offset);
    const std::uint32_t unique = u32(&recs[r].data[4]);
    std::size_t pos = 8;
    auto nextRecord = [&] {
        ++r;
        EXPECT_LT(r, recs.size());
        EXPECT_EQ(recs[r].id, BiffRecord::Continue);
        out.recordStarts.push_back(recs[r].offset);
        pos = 0;
    };
    for (std::uint32_t i = 0; i < unique && r < recs.size(); ++i) {
        if (pos == recs[r].data.size())
            nextRecord();
        const Bytes &d = recs[r].data;
        EXPECT_GE(d.size() - pos, 3u) << "header of string " << i << " split";
        out.stringOffsets.push_back(recs[r].offset + 4 + pos);
        const std::size_t count = u16(&d[pos]);
        std::uint8_t option = d[pos + 2];
        EXPECT_TRUE(option == 0 || option == 1) << "string " << i;
        pos += 3;
        if (count > 0) {
            EXPECT_GT(d.size() - pos, 0u) << "string " << i << " has no character beside its header";
        }
        std::u16string text;
        while (text.size() < count) {
            if (pos == recs[r].data.size()) {
                nextRecord();
                option = recs[r].data[pos++];
                EXPECT_TRUE(option == 0 || option == 1) << "continued string " << i;
            }
            const Bytes &data = recs[r].data;
            const std::size_t width = option ? 2 : 1;
            const std::size_t available = (data.size() - pos) / width;
            const std::size_t n = std::min(available, count - text.size());
            if (n < count - text.size()) {
                EXPECT_EQ((data.size() - pos) % width, 0u) << "a character of string " << i << " split";
            }
            for (std::size_t k = 0; k < n; ++k)
                text += width == 2 ? char16_t(u16(&data[pos + 2 * k])) : char16_t(data[pos + k]);
            pos += n * width;
            if (n == 0 && pos != data.size()) {
                ADD_FAILURE() << "string " << i << " stuck";
                return out;
            }
        }
        out.strings.push_back(std::move(text));
    }
    EXPECT_EQ(pos, recs[r].data.size()) << "bytes after the last string";
    return out;
}

xls::Workbook bookOfStrings(const std::vector<std::u16string> &strings)
{
    xls::Workbook book;
    xls::Worksheet &sheet = book.sheets.emplace_back();
    sheet.name = u"S";
    for (std::size_t i = 0; i < strings.size(); ++i)
        sheet.cells.push_back({std::uint32_t(i / 200), std::uint16_t(i % 200), strings[i]});
    return book;
}

std::u16string repeated(char16_t c, std::size_t n)
{
    return std::u16string(n, c);
}

TEST(Biff8Writer, SharedStringsSplitOnlyWhereReadersExpect)
{
    // The SST record's data starts with 8 bytes of counts; a first string of 8213 - r
    // compressed characters leaves r bytes for the next string's header.
    auto leaving = [](std::size_t r, std::u16string next) {
        return std::vector<std::u16string>{repeated(u'a', 8213 - r), std::move(next), u"tail"};
    };
    std::vector<std::u16string> manyShort;
    for (int i = 0; i < 5000; ++i)
        manyShort.push_back(u"Сотрудник " + std::u16string(1, char16_t(u'А' + i % 32))
                            + std::u16string(1, char16_t(u'0' + i % 10)) + std::u16string(1, char16_t(u'a' + i / 200)));
    std::u16string mixed;
    for (int i = 0; i < 9000; ++i)
        mixed += char16_t(i % 3 ? u'x' : u'ж');

    const struct {
        const char *name;
        std::vector<std::u16string> strings;
    } cases[] = {
        {"thousands of short strings", manyShort},
        {"one long 8-bit string", {repeated(u'q', 20000)}},
        {"one long 16-bit string", {repeated(u'Щ', 10000)}},
        {"the longest cell text", {repeated(u'Я', biff8::MaxCellTextLength)}},
        {"16-bit text over 8-bit", {u"x", mixed, repeated(u'b', 9000)}},
        {"no room for a header", leaving(0, u"next")},
        {"room for half a header", leaving(2, u"next")},
        {"room for a header only", leaving(3, u"next")},
        {"room for a header and one byte of a 16-bit character", leaving(4, u"Жжжж")},
        {"room for a header and one 16-bit character", leaving(5, u"Жжжж")},
        {"room for a header and one 8-bit character", leaving(4, u"abcd")},
        {"empty strings at the boundary", leaving(3, u"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = xls::workbookStream(bookOfStrings(c.strings));
        const std::vector<Record> recs = records(stream);
        const DecodedSst sst = decodeSst(recs);

        std::vector<std::u16string> expected;
        for (const auto &s : c.strings)
            if (std::find(expected.begin(), expected.end(), s) == expected.end())
                expected.push_back(s);
        EXPECT_TRUE(sst.strings == expected);

        // EXTSST: every bucket names the stream offset of its first string and that string's
        // offset from the header of the record holding it.
        auto ext = std::find_if(recs.begin(), recs.end(), [](const Record &r) { return r.id == BiffRecord::ExtSst; });
        ASSERT_NE(ext, recs.end());
        const std::size_t bucketSize = u16(&ext->data[0]);
        EXPECT_GE(bucketSize, 8u);
        const std::size_t buckets = (ext->data.size() - 2) / 8;
        EXPECT_EQ(buckets, (expected.size() + bucketSize - 1) / bucketSize);
        for (std::size_t b = 0; b < buckets && b * bucketSize < sst.stringOffsets.size(); ++b) {
            const std::uint32_t streamOffset = u32(&ext->data[2 + 8 * b]);
            const std::uint16_t recordOffset = u16(&ext->data[6 + 8 * b]);
            EXPECT_EQ(streamOffset, sst.stringOffsets[b * bucketSize]) << "bucket " << b;
            EXPECT_NE(
                std::find(sst.recordStarts.begin(), sst.recordStarts.end(), std::size_t(streamOffset - recordOffset)),
                sst.recordStarts.end())
                << "bucket " << b;
        }
    }
}

TEST(Biff8Writer, StreamLayout)
{
    xls::Workbook book;
    for (const char16_t *name : {u"Отдел", u"Склад", u"Pay"}) {
        xls::Worksheet &sheet = book.sheets.emplace_back();
        sheet.name = name;
        sheet.cells.push_back({4, 2, u"Иванов"});
        sheet.cells.push_back({7, 9, 14.0});
        sheet.cells.push_back({4, 1, u"Инженер"});
        sheet.columnWidths.push_back({2, 30 * 256});
    }
    book.sheets.back().cells.clear();

    const Bytes stream = xls::workbookStream(book);
    std::size_t end = 0;
    const std::vector<Record> recs = records(stream, &end);
    EXPECT_GE(stream.size(), 4096u);
    EXPECT_TRUE(std::all_of(stream.begin() + end, stream.end(), [](std::uint8_t b) { return b == 0; }));

    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(recs.front().id, BiffRecord::Bof);
    EXPECT_EQ(u16(&recs.front().data[0]), 0x0600);
    EXPECT_EQ(u16(&recs.front().data[2]), 0x0005);

    // [MS-XLS]: at least eight FORMAT records; XFs 0 to 14 are styles, XF 15 the default cell
    // format, and every cell refers to a cell XF.
    std::vector<bool> xfIsStyle;
    std::size_t formats = 0;
    for (const Record &r : recs) {
        if (r.id == BiffRecord::Format) {
            EXPECT_TRUE(xfIsStyle.empty()) << "FORMAT after XF";
            ++formats;
        }
        if (r.id == BiffRecord::Xf)
            xfIsStyle.push_back(u16(&r.data[4]) & 0x0004);
    }
    EXPECT_GE(formats, 8u);
    ASSERT_GE(xfIsStyle.size(), 16u);
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_TRUE(xfIsStyle[i]) << i;
    EXPECT_FALSE(xfIsStyle[15]);
    for (const Record &r : recs)
        if (r.id == BiffRecord::LabelSst || r.id == BiffRecord::Number) {
            ASSERT_LT(u16(&r.data[4]), xfIsStyle.size());
            EXPECT_FALSE(xfIsStyle[u16(&r.data[4])]);
        }

    std::map<std::size_t, const Record *> byOffset;
    for (const Record &r : recs)
        byOffset[r.offset] = &r;
    std::vector<std::u16string> names;
    std::vector<std::size_t> sheetStarts;
    for (const Record &r : recs) {
        if (r.id == BiffRecord::CodePage) {
            EXPECT_EQ(u16(&r.data[0]), 1200);
        }
        if (r.id != BiffRecord::BoundSheet)
            continue;
        sheetStarts.push_back(u32(&r.data[0]));
        const std::size_t count = r.data[6];
        const bool wide = r.data[7] & 1;
        std::u16string name;
        for (std::size_t k = 0; k < count; ++k)
            name += wide ? char16_t(u16(&r.data[8 + 2 * k])) : char16_t(r.data[8 + k]);
        names.push_back(name);
    }
    EXPECT_TRUE((names == std::vector<std::u16string>{u"Отдел", u"Склад", u"Pay"}));

    for (std::size_t s = 0; s < sheetStarts.size(); ++s) {
        SCOPED_TRACE(s);
        ASSERT_TRUE(byOffset.count(sheetStarts[s]));
        const Record *bof = byOffset[sheetStarts[s]];
        EXPECT_EQ(bof->id, BiffRecord::Bof);
        EXPECT_EQ(u16(&bof->data[2]), 0x0010);
        // The sheet's records up to its EOF: dimensions and cells in row, then column order.
        auto it = std::find_if(recs.begin(), recs.end(), [&](const Record &r) { return &r == bof; });
        std::vector<std::pair<int, int>> cells;
        std::vector<std::uint32_t> dims;
        for (++it; it != recs.end() && it->id != BiffRecord::Eof; ++it) {
            if (it->id == BiffRecord::Dimensions)
                dims = {u32(&it->data[0]), u32(&it->data[4]), u16(&it->data[8]), u16(&it->data[10])};
            if (it->id == BiffRecord::LabelSst || it->id == BiffRecord::Number)
                cells.emplace_back(u16(&it->data[0]), u16(&it->data[2]));
        }
        ASSERT_NE(it, recs.end());
        if (s < 2) {
            EXPECT_TRUE((cells == std::vector<std::pair<int, int>>{{4, 1}, {4, 2}, {7, 9}}));
            EXPECT_TRUE((dims == std::vector<std::uint32_t>{4, 8, 1, 10}));
        } else {
            EXPECT_TRUE(cells.empty());
            EXPECT_TRUE((dims == std::vector<std::uint32_t>{0, 0, 0, 0}));
        }
    }
}

} // namespace
