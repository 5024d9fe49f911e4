// `otpusk save FILE OUT`: what a script gets from it, exit codes and messages.
#include "support/program_language.h"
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
        {"a folder that is not there", {"save", source, missingFolder}, 1,
         "Cannot create file \"" + missingFolder + "\". "},
        {"over a pipe", {"save", source, fifo, "--year", "2027"}, 1,
         "Cannot create file \"" + fifo + "\". Not a regular file\n"},
        {"over a folder", {"save", source, folder}, 1, "Cannot create file \"" + folder + "\". Is a directory\n"},
        {"a workbook that is not there", {"save", dir.filePath("нет.xls"), dir.filePath("out.xls")}, 1,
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

} // namespace
