// The documents through the year, as a script makes them: a part moved on a basis in columns 8 and
// 9 printed on its own row of the T-7, its notice for the new start and the old one void in the
// register; a vacation begun the year before on no row of this year's T-7.
#include "support/program_language.h"
#include "sheets/xls_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The exitCode stays -1 when the program did not start or ran out of time, and is -2 after a
// crash, so neither is taken for an exit code under test.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// No working directory is set, so the tests pass absolute paths from their temporary folder.
CliRun otpusk(const QStringList &args)
{
    QProcess process;
    process.setProcessEnvironment(program_language::in(program_language::English));
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    CliRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The "-" sends the text to standard output. The "-layout" mode keeps a table row's columns side
// by side on a line, while "-raw" follows the order of the page's content. If pdftotext cannot
// run, the result is empty.
QString pdfText(const QString &pdf, const QString &mode)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {mode, pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// «Цех» of 2027: Иванов's part 2 moved from 01.06 to 01.10.2027 on his application, the register
// holding the notices of both parts' planned starts; Петров's vacation began on 24.12.2026.
QString writeWorkbook(const QString &folder)
{
    xls::Workbook workbook;
    xls::Worksheet sheet{u"Цех", {}, {}};
    // Cells are row, column and text, both counted from 0, so column 7 here is the worksheet's
    // column 8. Values of several parts share a cell in the order of the parts: in "14 14" the
    // second is part 2's. In columns 8 and 9 each part has a line, so the leading line break
    // leaves part 1 empty and gives the application and 01.10.2027 to part 2.
    sheet.cells = {{0, 0, u"ООО «Север»"},
                   {1, 0, u"ГРАФИК ОТПУСКОВ № 7 на 2027 год"},
                   {1, 5, u"УТВЕРЖДАЮ: Директор ________ И.И. Петров"},
                   {1, 9, u"10.12.2026"},
                   {3, 0, u"№"},
                   {4, 0, u"1"},
                   {4, 1, u"Токарь"},
                   {4, 2, u"Иванов Иван Иванович"},
                   {4, 3, u"0101"},
                   {4, 4, u"14 14"},
                   {4, 5, u"01.03.2027-14.03.2027 01.06.2027-14.06.2027"},
                   {4, 7, u"\nЗаявление работника № 5 от 20.02.2027"},
                   {4, 8, u"\n01.10.2027"},
                   {4, 9, u"Основной Основной"},
                   {5, 0, u"2"},
                   {5, 1, u"Слесарь"},
                   {5, 2, u"Петров Пётр Петрович"},
                   {5, 3, u"0102"},
                   {5, 4, u"28 28"},
                   {5, 5, u"24.12.2026-28.01.2027 05.07.2027-01.08.2027"},
                   {5, 9, u"Основной Основной"}};
    workbook.sheets.push_back(sheet);
    xls::Worksheet notices{u"Журнал уведомлений", {}, {}};
    // The notices have nine values under eleven headings: neither is marked as handed over or void
    // yet. Their deadlines are 14 days before the starts: 15.02 for 01.03 and 18.05 for 01.06.
    const std::vector<std::vector<std::u16string>> rows{
        {u"№", u"Лист", u"Таб. номер", u"Ф.И.О.", u"Часть", u"Начало отпуска", u"Дней", u"Вид отпуска",
         u"Вручить не позднее", u"Вручено", u"Аннулировано"},
        {u"1", u"Цех", u"0101", u"Иванов Иван Иванович", u"1", u"01.03.2027", u"14", u"Основной", u"15.02.2027"},
        {u"2", u"Цех", u"0101", u"Иванов Иван Иванович", u"2", u"01.06.2027", u"14", u"Основной", u"18.05.2027"},
    };
    // The inner loop stops at the row's own length, so the last two columns of the notices get no
    // cell at all.
    for (std::uint32_t r = 0; r < rows.size(); ++r)
        for (std::uint16_t c = 0; c < rows[r].size(); ++c)
            notices.cells.push_back({r, c, rows[r][c]});
    workbook.sheets.push_back(notices);
    const QString path = QDir(folder).filePath(QStringLiteral("цех.xls"));
    const std::vector<std::uint8_t> bytes = xls::writeXls(workbook);
    QFile file(path);
    // The file closes as the function returns, so the bytes are written out before a test starts
    // the program on the path.
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    return path;
}

TEST(CliYearDocuments, AMovedPartOnItsOwnRowOfTheT7AndNoRowForAVacationOfTheYearBefore)
{
    QTemporaryDir dir;
    const QString book = writeWorkbook(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    const CliRun run = otpusk({QStringLiteral("t7"), book, pdf, QStringLiteral("--year"), QStringLiteral("2027")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The checks below look for two dates on one line, which needs the layout mode's whole table
    // rows.
    const QStringList lines = pdfText(pdf, QStringLiteral("-layout")).split(QLatin1Char('\n'));
    // The counters make the checks inside the loop count: with no matching line those would pass
    // unseen, and a part printed twice would go unnoticed.
    int partOne = 0;
    int partTwo = 0;
    for (const QString &line : lines) {
        if (line.contains(QStringLiteral("01.03.2027"))) {
            ++partOne;
            // The new start belongs to part 2 alone, so it must not show on part 1's row.
            EXPECT_FALSE(line.contains(QStringLiteral("01.10.2027"))) << line.toStdString();
        }
        if (line.contains(QStringLiteral("01.06.2027"))) {
            ++partTwo;
            // The planned start, the new start and the basis must stand together on the moved
            // part's row.
            EXPECT_TRUE(line.contains(QStringLiteral("01.10.2027"))) << line.toStdString();
            EXPECT_TRUE(line.contains(QStringLiteral("Заявление"))) << line.toStdString();
        }
        EXPECT_FALSE(line.contains(QStringLiteral("24.12.2026"))) << line.toStdString();
    }
    EXPECT_EQ(partOne, 1);
    EXPECT_EQ(partTwo, 1);
    // Only the part begun in 2026 is left out; Петров's second part, from 05.07.2027, is still
    // printed.
    EXPECT_TRUE(pdfText(pdf, QStringLiteral("-raw")).contains(QStringLiteral("05.07.2027")));
}

TEST(CliYearDocuments, AMovedPartsNoticeIsForItsNewStartAndItsOldOneVoid)
{
    QTemporaryDir dir;
    const QString book = writeWorkbook(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("notices.pdf"));
    // The span holds the new start 01.10 but neither the old 01.06 nor Петров's 05.07, so exactly
    // one notice is due.
    const CliRun moved = otpusk({QStringLiteral("notices"), book, pdf, QStringLiteral("--year"), QStringLiteral("2027"),
                                 QStringLiteral("--from"), QStringLiteral("01.09.2027"), QStringLiteral("--to"),
                                 QStringLiteral("31.10.2027")});
    ASSERT_EQ(moved.exitCode, 0) << moved.err.toStdString();
    // simplified() turns line breaks into single spaces, so a phrase is found even where the page
    // wraps it.
    const QString text = pdfText(pdf, QStringLiteral("-raw")).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("с 01.10.2027"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("УВЕДОМЛЕНИЕ")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("01.06.2027"))) << text.toStdString();

    // The span is the single day of the old start. Finding nothing to notify is no error, so the
    // run still exits with 0.
    const CliRun old = otpusk({QStringLiteral("notices"), book, pdf, QStringLiteral("--year"), QStringLiteral("2027"),
                               QStringLiteral("--from"), QStringLiteral("01.06.2027"), QStringLiteral("--to"),
                               QStringLiteral("01.06.2027")});
    ASSERT_EQ(old.exitCode, 0) << old.err.toStdString();
    EXPECT_FALSE(pdfText(pdf, QStringLiteral("-raw")).contains(QStringLiteral("Иванов")));

    // The register keeps notice 1 and voids notice 2; the new ones are numbered on by their
    // starts: Петров's of 05.07 is 3, Иванов's of the new start 4.
    const CliRun tsv = otpusk({QStringLiteral("notices"), book, QStringLiteral("--year"), QStringLiteral("2027"),
                               QStringLiteral("--register-tsv"), QStringLiteral("-")});
    ASSERT_EQ(tsv.exitCode, 0) << tsv.err.toStdString();
    const QStringList lines = tsv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The heading and four notices: the two already in the register and two new ones. The empty
    // part after the last line break is skipped.
    ASSERT_EQ(lines.size(), 5) << tsv.out.toStdString();
    EXPECT_EQ(lines.at(0),
              "number\tworksheet\tpersonnel\temployee\tpart\tstart\tdays\tkind\tdeadline\thanded\tstate\treplaced_by");
    EXPECT_TRUE(lines.at(1).startsWith("1\tЦех\t0101\tИванов Иван Иванович\t1\t01.03.2027\t14\t"))
        << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(2).startsWith("2\tЦех\t0101\tИванов Иван Иванович\t2\t01.06.2027\t"))
        << lines.at(2).toStdString();
    // The last two fields are the state and the number of the replacing notice, so notice 2 points
    // to notice 4, checked below.
    EXPECT_TRUE(lines.at(2).endsWith("\tvoid\t4")) << lines.at(2).toStdString();
    // Петров's notice is for part 2, because his part 1 began in 2026 and gets none.
    EXPECT_TRUE(lines.at(3).startsWith("3\tЦех\t0102\tПетров Пётр Петрович\t2\t05.07.2027\t"))
        << lines.at(3).toStdString();
    // The deadline 17.09 is counted from the new start, 14 days before 01.10. The two tabs after
    // it enclose an empty handed field, as the new notice has not been handed over.
    EXPECT_TRUE(
        lines.at(4).startsWith("4\tЦех\t0101\tИванов Иван Иванович\t2\t01.10.2027\t14\tОсновной\t17.09.2027\t\t"))
        << lines.at(4).toStdString();

    // The same register as PDF, with the columns the employee signs and dates.
    const QString registerPdf = dir.filePath(QStringLiteral("register.pdf"));
    const CliRun printed = otpusk({QStringLiteral("notices"), book, QStringLiteral("--year"), QStringLiteral("2027"),
                                   QStringLiteral("--register"), registerPdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // With a file as its target the register leaves standard output empty.
    EXPECT_TRUE(printed.out.isEmpty());
    const QString registerText = pdfText(registerPdf, QStringLiteral("-raw")).simplified();
    for (const char *word :
         {"Журнал уведомлений", "Подпись работника", "Дата ознакомления", "аннулировано", "01.10.2027"})
        EXPECT_TRUE(registerText.contains(QString::fromUtf8(word))) << word << ": " << registerText.toStdString();

    // A FIFO or a device is no file to write the register into.
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Nothing reads this FIFO, so a plain open for writing would block until the time limit and
    // give -1. A write to /dev/null would succeed, so there an exit code of 1 can only come from a
    // refusal.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &target : {fifo, QStringLiteral("/dev/null")}) {
        const CliRun refused = otpusk({QStringLiteral("notices"), book, QStringLiteral("--year"),
                                       QStringLiteral("2027"), QStringLiteral("--register-tsv"), target});
        EXPECT_EQ(refused.exitCode, 1) << target.toStdString() << ": " << refused.err.toStdString();
        // The message must name the target, so that a script's log shows which output was refused.
        EXPECT_TRUE(refused.err.contains(target)) << refused.err.toStdString();
    }

    // Usage: the register alone, one form of it.
    EXPECT_EQ(otpusk({QStringLiteral("notices"), book, QStringLiteral("--register"), registerPdf,
                      QStringLiteral("--register-tsv"), QStringLiteral("-")})
                  .exitCode,
              2);
}

} // namespace
