// `otpusk cells` as a script runs it: what it prints of a workbook, its exit codes, and its
// messages in the documented English.
#include "support/program_language.h"
#include "sheets/xls_writer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// -1 stands for a run that did not finish within the time limit, -2 for a crash. The output stays
// raw bytes and is decoded where it is compared.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
};

// Standard output and error together, as a shell's "2>&1" would have them.
Outcome cells(const QStringList &args)
{
    QProcess process;
    process.setProcessEnvironment(program_language::in(program_language::English));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(OTPUSK_BINARY), QStringList{QStringLiteral("cells")} + args);
    Outcome run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAll();
    return run;
}

TEST(CellsCommand, ExitCodesAndOutput)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("cells_command_test.xls"));
    {
        // The block closes the file before the program is started on it; until then part of the
        // bytes may still sit in the buffer.
        xls::Workbook workbook;
        workbook.sheets.push_back({u"Лист", {{0, 0, 1.5}}, {}});
        const std::vector<std::uint8_t> bytes = xls::writeXls(workbook);
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    }
    Outcome run = cells({book});
    EXPECT_EQ(run.exitCode, 0);
    // The one cell written above comes back as a line of its own after the sheet's, with its
    // position, type and value.
    EXPECT_EQ(QString::fromUtf8(run.out), QStringLiteral("sheet\t0\tЛист\t1\t1\ncell\t0\t0\tictDecimal\t1.5\n"));
    const QString missing = dir.filePath(QStringLiteral("no_such_book.xls"));
    run = cells({missing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.out),
              QStringLiteral("Cannot open file \"%1\". No such file or directory\n").arg(missing));
    // A wrong number of file names is a usage error, 2; a file that cannot be opened gives 1.
    EXPECT_EQ(cells({}).exitCode, 2);
    EXPECT_EQ(cells({QStringLiteral("a"), QStringLiteral("b")}).exitCode, 2);
}

} // namespace
