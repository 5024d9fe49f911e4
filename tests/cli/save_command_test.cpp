// `otpusk save FILE OUT`: what a script gets from it, exit codes and messages.
#include "support/program_language.h"
#include "records/record_line.h"
#include "support/qstring_printer.h"
#include "import/load_xls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString program = QStringLiteral(OTPUSK_BINARY);
const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

class CliSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(program))
            GTEST_SKIP() << "otpusk is not built";
        ASSERT_TRUE(QFile::copy(sample, source));
    }
    Outcome otpusk(const QStringList &args)
    {
        QProcess process;
        process.setProcessEnvironment(program_language::in(program_language::English));
        process.start(program, args);
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("график.xls"));
};

TEST_F(CliSave, WritesTheRecalculatedScheduleAndPrintsNothing)
{
    const QString out = dir.filePath(QStringLiteral("график_расчет.xls"));
    const Outcome saved = otpusk({"save", source, out, "--year", "2013"});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(saved.out, QString());
    EXPECT_EQ(loadXls(out).sheets.size(), loadXls(source).sheets.size());
}

TEST_F(CliSave, UsageAndFailures)
{
    const QByteArray original = [&] {
        QFile f(source);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString missingFolder = dir.filePath(QStringLiteral("нет/расчет.xls"));
    const QString fifo = dir.filePath(QStringLiteral("канал"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("папка.xls"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QString errorStart;
    } cases[] = {
        {"no OUT", {"save", source}, 2, "usage: otpusk save [--year YEAR] FILE OUT"},
        {"too many", {"save", source, "a.xls", "b.xls"}, 2, "usage: otpusk save [--year YEAR] FILE OUT"},
        {"over the workbook itself", {"save", source, source}, 1, "The schedule is not saved over \"" + source},
        {"a folder that is not there",
         {"save", source, missingFolder},
         1,
         "Cannot create file \"" + missingFolder + "\". "},
        {"over a pipe",
         {"save", source, fifo, "--year", "2027"},
         1,
         "Cannot create file \"" + fifo + "\". Not a regular file\n"},
        {"over a folder", {"save", source, folder}, 1, "Cannot create file \"" + folder + "\". Is a directory\n"},
        {"a workbook that is not there",
         {"save", dir.filePath("нет.xls"), dir.filePath("out.xls")},
         1,
         "Cannot open file \"" + dir.filePath("нет.xls")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = otpusk(c.args);
        EXPECT_EQ(o.exitCode, c.exitCode);
        EXPECT_TRUE(o.err.startsWith(c.errorStart)) << o.err.toStdString();
    }
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    struct stat pipe {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A small .xlsx with one cell at its last row, C1048576: `records` prints its three employees and
// `save` writes it, the far cell left where it was.
TEST_F(CliSave, AWorkbookWithACellAtItsLastRowLoadsAsItsEmployeesAndSaves)
{
    for (const char *name : {"far_formatted_cell.xlsx", "far_value_cell.xlsx"}) {
        SCOPED_TRACE(name);
        const QString workbook = QStringLiteral(OTPUSK_TEST_DATA "/import/far_cell/") + QLatin1String(name);
        const Outcome records = otpusk({"records", workbook});
        EXPECT_EQ(records.exitCode, 0) << records.err.toStdString();
        const QStringList lines = records.out.split(QChar(u'\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4) << records.out.toStdString();
        EXPECT_EQ(lines.at(0), QStringLiteral("0~0~Отдел~7"));

        const QString out = dir.filePath(QStringLiteral("сохранён_") + QLatin1String(name));
        const Outcome saved = otpusk({"save", workbook, out, "--year", "2013"});
        EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
        EXPECT_EQ(saved.out, QString());
        // The cell that holds a name is named in the warning, by its row.
        EXPECT_EQ(saved.err.contains(QStringLiteral("1048576")), QByteArray(name).startsWith("far_value"))
            << saved.err.toStdString();
        const LoadResult reloaded = loadXls(out);
        EXPECT_EQ(RecordLine::linesOf(reloaded.schedule).size(), 4);
    }
}

// Fields 2 and 4 to 23 of every line that holds anything, sheet by sheet: what a save must give
// back (the mark and the line count are the load's to make).
QStringList heldLines(const QString &out)
{
    QStringList held;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList fields = line.split(QLatin1Char('~'));
        if (fields.size() < 23 || fields.at(1) == QLatin1String("0")) {
            held << line;
            continue;
        }
        const QStringList values = fields.mid(3, 4) + fields.mid(8, 15);
        if (!values.join(QString()).isEmpty())
            held << fields.at(0) + QLatin1Char('~') + fields.at(1) + QLatin1Char('~') + values.join(QLatin1Char('~'));
    }
    return held;
}

// Workbooks damaged so that the reader reads past the damage while the save, copying the file,
// once wrote less (tests/data/reader/make_regressions.py): each saves what the load showed, or is
// refused and nothing is written.
TEST_F(CliSave, ADamagedWorkbookSavesWhatItLoadedOrNothing)
{
    const QString regressions = QStringLiteral(OTPUSK_TEST_DATA "/reader/regressions/");
    const struct {
        const char *file;
        const char *year;
        bool refused;
        QString message; // a part of standard error
    } cases[] = {
        {"sample_row_length_into_next_record.xls", "2027", false,
         "The worksheet \"Производственный цех\" is damaged: its rows 5 to 23 stand after the record that ends it."},
        {"sample_sst_unique_count.xls", "2027", false, ""},
        {"lo_sample_row_number_out_of_order.xlsx", "2013", false, ""},
        {"sample_globals_record_length.xls", "2027", true,
         "The schedule was not saved: read back, the workbook as written differs from the list (worksheet \"Sheet1\", rows 5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString input = regressions + QString::fromLatin1(c.file);
        const QString out = dir.filePath(QStringLiteral("сохранено.") + QFileInfo(input).suffix());
        const Outcome saved = otpusk({"save", "--year", c.year, input, out});
        EXPECT_TRUE(saved.err.contains(c.message)) << saved.err.toStdString();
        if (c.refused) {
            EXPECT_EQ(saved.exitCode, 1);
            EXPECT_TRUE(saved.err.endsWith("Nothing was written or replaced.\n")) << saved.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(out));
            continue;
        }
        ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
        const Outcome meant = otpusk({"recalc", "--year", c.year, input});
        const Outcome back = otpusk({"records", out});
        ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
        EXPECT_EQ(heldLines(back.out), heldLines(meant.out));
        // The file written holds together: loaded again, it says nothing of damage.
        EXPECT_EQ(back.err, QString());
        QFile::remove(out);
    }
}

} // namespace
