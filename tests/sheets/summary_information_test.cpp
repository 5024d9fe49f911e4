// The document summary: both property sets, texts in their code page, integers,
// file times, and streams that are broken.
#include "reader_test_support.h"
#include "sheets/summary_information.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

namespace {

struct Property {
    std::uint32_t id;
    Bytes typedValue; // type word and value
};

Bytes text(const std::string &bytes)
{
    BiffData d;
    d.u32(30).u32(std::uint32_t(bytes.size() + 1)).latin(bytes).u8(0);
    while (d.b.size() % 4)
        d.u8(0);
    return d.b;
}
Bytes integer(std::int32_t v)
{
    return BiffData().u32(3).u32(std::uint32_t(v)).b;
}
Bytes fileTime(std::uint64_t v)
{
    return BiffData().u32(64).u32(std::uint32_t(v)).u32(std::uint32_t(v >> 32)).b;
}
Bytes codePage(std::uint16_t v)
{
    return BiffData().u32(2).u16(v).u16(0).b;
}

// A property-set stream with one section at offset 48.
Bytes propertySet(const std::vector<Property> &properties)
{
    BiffData header;
    header.u16(0xFFFE).u16(0).u32(0x00020006).raw(Bytes(16, 0)).u32(1).raw(Bytes(16, 0)).u32(48);
    BiffData section;
    std::size_t offset = 8 + 8 * properties.size();
    BiffData table, values;
    for (const Property &p : properties) {
        table.u32(p.id).u32(std::uint32_t(offset));
        values.raw(p.typedValue);
        offset += p.typedValue.size();
    }
    section.u32(std::uint32_t(offset)).u32(std::uint32_t(properties.size())).raw(table.b).raw(values.b);
    return header.raw(section.b).b;
}

TEST(SummaryInformation, BothStreamsAreRead)
{
    const Bytes summary = propertySet({{1, codePage(1251)},
                                       {2, text("\xCE\xF2\xEF\xF3\xF1\xEA")}, // "Отпуск" in 1251
                                       {4, text("Author")},
                                       {9, integer(12)}, // an integer given to a text property
                                       {14, integer(3)},
                                       {12, fileTime(0)},
                                       {18, text("Microsoft Excel")},
                                       {99, integer(5)}});
    const Bytes document = propertySet({{15, text("Company")}, {4, integer(2048)}, {17, integer(77)}});
    const Bytes stream = biff::workbook(biff::defaultXFs(), {{u"S", {}}});
    auto reader = readBytes(buildCompoundFile({{u"\x05SummaryInformation", summary},
                                               {u"\x05"
                                                "DocumentSummaryInformation",
                                                document},
                                               {u"Workbook", stream}}));
    const WorkbookSummary &info = reader->summaryInformation;
    EXPECT_EQ(info.title, "Отпуск");
    EXPECT_EQ(info.author, "Author");
    EXPECT_EQ(info.revNumber, "12");
    EXPECT_EQ(info.pageCount, 3);
    EXPECT_EQ(info.created, 0); // a file time before 1980 gives 0
    EXPECT_EQ(info.appName, "Microsoft Excel");
    EXPECT_EQ(info.company, "Company");
    EXPECT_EQ(info.byteCount, 2048);
    EXPECT_EQ(info.charCount2, 77);
    EXPECT_EQ(reader->sheets.count(), 1);
}

TEST(SummaryInformation, FileTimes)
{
    EXPECT_EQ(fileTimeToDateValue(0), 0);
    // 2013-01-01 12:00:00 UTC; the local time of the machine decides the day's fraction.
    const double value = fileTimeToDateValue(130015152000000000ULL);
    EXPECT_GE(value, 41275.5 - 0.6);
    EXPECT_LE(value, 41275.5 + 0.6);
}

TEST(SummaryInformation, BrokenStreamsThrowButDoNotCostTheWorkbook)
{
    Bytes summary = propertySet({{2, text("Title")}});
    WorkbookSummary info;
    for (std::size_t n = 0; n < summary.size(); ++n) {
        try {
            readPropertySet(std::span(summary.data(), n), false, info);
        } catch (const SheetsError &) {
        }
    }
    Bytes lying = summary;
    lying[52] = 0xFF; // the property count
    lying[53] = 0xFF;
    EXPECT_THROW(readPropertySet(lying, false, info), SheetsError);
    const Bytes stream = biff::workbook(biff::defaultXFs(), {{u"S", biff::number(0, 0, 15, 1)}});
    auto reader = readBytes(buildCompoundFile({{u"\x05SummaryInformation", lying}, {u"Workbook", stream}}));
    EXPECT_EQ(reader->sheets.getSheet(0).cells.getCell(0, 0), CellValue::fromNumber(1));
}

} // namespace
