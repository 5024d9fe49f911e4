// Workbooks written by Excel and other programs, when the shared corpus is at
// hand: each container opens and its workbook stream walks as BIFF records.
#include "cfb_test_support.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path corpus = std::filesystem::path(OTPUSK_SHARED_DIR) / "corpus";

struct CorpusFile {
    const char *name;
    const char16_t *stream;
    bool inMiniStream;
};

TEST(CompoundFileCorpus, WorkbookStreamsWalkAsRecords)
{
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    const CorpusFile files[] = {
        {"phpexcel_bad_cfb_dir.xls", u"Workbook", false}, // chains reused by two streams
        {"A4X_gnumeric.xls", u"Workbook", true},
        {"minimal_112.xls", u"Workbook", true},
        {"1904_1900.xls", u"Workbook", false},
        {"1904_1904.biff5", u"Book", false},
        {"biff5_numfmt_1_russian.xls", u"Book", false},
        {"BlankSheetTypes.xls", u"Workbook", false},
        {"password_2002_128_strong.xls", u"Workbook", true},
        {"numfmt_1_russian.xls", u"Workbook", false},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.name);
        const auto path = corpus / f.name;
        if (!std::filesystem::exists(path))
            continue;
        const auto source = openFileSource(path.string());
        ASSERT_TRUE(isCompoundFile(*source));
        const CompoundFile file(source);
        auto s = file.openStream(f.stream);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->size() < 4096, f.inMiniStream);

        // Record by record, as the BIFF reader goes: a header, then the data.
        std::uint8_t header[4];
        std::vector<std::uint8_t> data(8224);
        std::size_t records = 0;
        bool firstIsBof = false;
        while (s->read(header, 4) == 4) {
            const unsigned number = header[0] | header[1] << 8;
            const unsigned length = header[2] | header[3] << 8;
            if (records++ == 0)
                firstIsBof = (number & 0xFF) == 0x09;
            ASSERT_LE(length, data.size());
            ASSERT_EQ(s->read(data.data(), length), length);
        }
        EXPECT_TRUE(firstIsBof);
        EXPECT_GT(records, 10u);
        EXPECT_EQ(s->position(), s->size());
    }
}

TEST(CompoundFileCorpus, BareBiffStreamsAreNotCompoundFiles)
{
    if (!std::filesystem::is_directory(corpus))
        GTEST_SKIP() << "no corpus at " << corpus;
    for (const char *name : {"crlf_CRLFX5_2.XLS", "crlf_CRLFX5_3.XLS", "crlf_CRLFX5_4.XLS"}) {
        const auto path = corpus / name;
        if (std::filesystem::exists(path)) {
            EXPECT_FALSE(isCompoundFile(*openFileSource(path.string()))) << name;
        }
    }
}

} // namespace
