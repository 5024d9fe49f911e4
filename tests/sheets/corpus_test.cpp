// Public workbooks written by Excel and other programs (the shared corpus, not part
// of the project): every one reads or is refused with the reader's message, and
// files that hold the same data in different versions read alike. Skips when the
// corpus is absent.
#include "reader_test_support.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::filesystem::path CorpusDir = std::filesystem::path(OTPUSK_SHARED_DIR) / "corpus";

class Corpus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::is_directory(CorpusDir))
            GTEST_SKIP() << "no corpus at " << CorpusDir;
    }
    static std::string path(const char *name) { return (CorpusDir / name).string(); }
    static std::string dumpOf(const char *name)
    {
        ExcelReader reader;
        reader.loadFromFile(path(name));
        return dump(reader);
    }
};

TEST_F(Corpus, EncryptedWorkbooksAreRefused)
{
    for (const char *name :
         {"password_2002_40_xor.xls", "password_2002_128_strong.xls", "biff5_password_2002_40_xor.xls"}) {
        ExcelReader reader;
        try {
            reader.loadFromFile(path(name));
            ADD_FAILURE() << name;
        } catch (const SheetsError &e) {
            EXPECT_STREQ(e.what(), "Could not read the password protected file") << name;
        }
        EXPECT_TRUE(reader.isEncrypted()) << name;
    }
}

TEST_F(Corpus, SameDataInDifferentVersionsReadsAlike)
{
    const std::pair<const char *, const char *> pairs[] = {
        {"numfmt_1_russian.xls", "biff5_numfmt_1_russian.xls"},
        {"1904_1904.xls", "1904_1904.biff5"},
        {"crlf_CRLFX5_2.XLS", "crlf_CRLFX5_3.XLS"},
        {"crlf_CRLFX5_2.XLS", "crlf_CRLFX5_4.XLS"},
    };
    for (auto [a, b] : pairs)
        EXPECT_EQ(dumpOf(a), dumpOf(b)) << a << " / " << b;
}

TEST_F(Corpus, CellsAsWritten)
{
    struct Case {
        const char *file;
        std::vector<std::string> lines; // each must appear in the dump
    } cases[] = {
        {"1904_1900.xls",
         {"sheet\t0\tSheet1\t5\t4", "cell\t0\t1\tictDateTime\t1", "cell\t0\t2\tictString\t1900-01-01"}},
        {"1904_1904.xls", {"cell\t0\t1\tictDateTime\t1463", "cell\t0\t2\tictString\t1904-01-02"}},
        {"biff5_numfmt_1_russian.xls", {"cell\t3\t1\tictString\t1 234 567,89 р."}},
        {"A4X_gnumeric.xls", {"sheet\t0\tSheet1\t4\t1", "cell\t3\t0\tictString\tx", "sheet\t2\tSheet3\t0\t0"}},
        {"minimal_112.xls", {"sheet\t0\tSheet 1\t3\t2", "cell\t1\t1\tictDecimal\t1.23"}},
        {"BlankSheetTypes.xls", {"sheet\t1\tChart1\t0\t0", "sheet\t2\tMacro1\t0\t0", "sheet\t3\tDialog1\t0\t0"}},
        {"ErrorTypes.xls",
         {"cell\t1\t0\tictUnknown\t#NULL!", "cell\t2\t1\tictUnknown\t#DIV/0!", "cell\t1\t7\tictBoolean\ttrue"}},
        {"crlf_crlf.xls", {"cell\t0\t1\tictString\tabc\\r\\ndef", "cell\t1\t1\tictString\tabc\\r\\ndef"}},
        {"crlf_CRLFX5_2.XLS", {"cell\t1\t1\tictString\tabc\\r\\ndef"}},
        {"phpexcel_bad_cfb_dir.xls", {"sheet\t0\tSayfa1\t3\t30", "cell\t0\t1\tictString\tDükkan No"}},
        {"RkNumber.xls", {"sheet\t0\tRkNumber\t5\t3"}},
        {"formulae_test_simple.xls", {"sheet\t0\tSheet1\t6\t4"}},
        {"merge_cells.xls", {"cell\t0\t0\tictString\tA1:B2"}},
    };
    for (const Case &c : cases) {
        const std::string text = dumpOf(c.file);
        for (const std::string &line : c.lines)
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << c.file << ": " << line;
    }
}

TEST_F(Corpus, EveryByteFlipOfASmallWorkbookReadsOrFailsCleanly)
{
    std::ifstream in(path("minimal_112.xls"), std::ios::binary);
    const Bytes good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(good.empty());
    for (std::size_t i = 0; i < good.size(); ++i) {
        Bytes bad = good;
        bad[i] ^= 0xA5;
        ExcelReader reader;
        try {
            reader.loadFromMemory(bad);
        } catch (const SheetsError &) {
        }
    }
}

} // namespace
