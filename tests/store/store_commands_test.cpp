// The command line on a store, as scripts meet it: the real program imports the sample, prints the
// same records, checks and documents as of the workbook, exports it back, prints the history, and
// refuses what it must with the house's exit codes.
#include "store_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

const QString program = QStringLiteral(OTPUSK_BINARY);

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome otpusk(const QStringList &args, const QString &language = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), language);
    environment.insert(QStringLiteral("LC_ALL"), language);
    environment.insert(QStringLiteral("LANGUAGE"),
                       language.startsWith(QLatin1String("ru")) ? QStringLiteral("ru") : QString());
    process.setProcessEnvironment(environment);
    process.start(program, args);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The text of a PDF, where pdftotext is installed; the file's bytes carry the moment it was made.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class StoreCommands : public StoreTest {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(program))
            GTEST_SKIP() << "otpusk is not built";
        StoreTest::SetUp();
    }
    QString store(const QString &schedule = QStringLiteral("График 2027")) const { return addressText(schedule); }
    Outcome imported(const QString &schedule = QStringLiteral("График 2027"))
    {
        return otpusk({QStringLiteral("import"), QStringLiteral("--year"), QStringLiteral("2027"), sampleWorkbookPath(),
                       store(schedule)});
    }
};

TEST_P(StoreCommands, AnImportedScheduleReadsAsItsWorkbook)
{
    const Outcome import = imported();
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_TRUE(import.out.isEmpty());
    const QString sample = sampleWorkbookPath();
    for (const QStringList &command :
         {QStringList{QStringLiteral("records")},
          QStringList{QStringLiteral("recalc"), QStringLiteral("--year"), QStringLiteral("2027")},
          QStringList{QStringLiteral("check"), QStringLiteral("--year"), QStringLiteral("2027")}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const Outcome ofWorkbook = otpusk(command + QStringList{sample});
        const Outcome ofStore = otpusk(command + QStringList{store()});
        ASSERT_EQ(ofWorkbook.exitCode, 0) << ofWorkbook.err.toStdString();
        EXPECT_EQ(ofStore.exitCode, 0) << ofStore.err.toStdString();
        EXPECT_EQ(ofStore.out, ofWorkbook.out);
        EXPECT_FALSE(ofStore.out.isEmpty());
    }
    // The documents read the template's headings as a workbook's (Мельникова's line without a
    // day count would refuse them).
    const QString folder = QDir::tempPath();
    for (const QStringList &command :
         {QStringList{QStringLiteral("t7"), QStringLiteral("--date"), QStringLiteral("01.12.2026"),
                      QStringLiteral("--force")},
          QStringList{QStringLiteral("notices"), QStringLiteral("--from"), QStringLiteral("01.01.2027"),
                      QStringLiteral("--to"), QStringLiteral("31.12.2027"), QStringLiteral("--year"),
                      QStringLiteral("2027"), QStringLiteral("--force")}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const QString ofWorkbook = folder + QStringLiteral("/workbook.pdf");
        const QString ofStore = folder + QStringLiteral("/store.pdf");
        ASSERT_EQ(otpusk(QStringList{command[0], sample, ofWorkbook} + command.mid(1)).exitCode, 0);
        const Outcome printed = otpusk(QStringList{command[0], store(), ofStore} + command.mid(1));
        ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        EXPECT_GT(QFileInfo(ofStore).size(), 1000);
        EXPECT_EQ(pdfText(ofStore), pdfText(ofWorkbook));
    }
}

TEST_P(StoreCommands, TheExportLoadsAsTheWorkbookAndTheHistoryIsTabSeparated)
{
    ASSERT_EQ(imported().exitCode, 0);
    const QString out = QDir::tempPath() + QStringLiteral("/экспорт.xls");
    const Outcome exported = otpusk({QStringLiteral("export"), store(), out});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    for (const QString &command : {QStringLiteral("records"), QStringLiteral("cells")}) {
        SCOPED_TRACE(command.toStdString());
        EXPECT_EQ(otpusk({command, out}).out, otpusk({command, sampleWorkbookPath()}).out);
    }

    // `save` of the stored schedule writes what `save` of its workbook writes, byte for byte.
    const QString savedFromStore = QDir::tempPath() + QStringLiteral("/из_хранилища.xls");
    const QString savedFromWorkbook = QDir::tempPath() + QStringLiteral("/из_книги.xls");
    const Outcome fromStore =
        otpusk({QStringLiteral("save"), QStringLiteral("--year"), QStringLiteral("2027"), store(), savedFromStore});
    ASSERT_EQ(fromStore.exitCode, 0) << fromStore.err.toStdString();
    ASSERT_EQ(otpusk({QStringLiteral("save"), QStringLiteral("--year"), QStringLiteral("2027"), sampleWorkbookPath(),
                      savedFromWorkbook})
                  .exitCode,
              0);
    QFile a(savedFromStore), b(savedFromWorkbook);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    const Outcome history = otpusk({QStringLiteral("history"), store()});
    ASSERT_EQ(history.exitCode, 0) << history.err.toStdString();
    const QStringList lines = history.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("when\twho\tworksheet\trow\temployee\tpart\tfield\told\tnew\tbasis"));
    const QStringList entry = lines[1].split(QLatin1Char('\t'));
    ASSERT_EQ(entry.size(), 10);
    EXPECT_TRUE(QDateTime::fromString(entry[0], Qt::ISODate).isValid()) << entry[0].toStdString();
    EXPECT_FALSE(entry[1].isEmpty());
    EXPECT_EQ(entry[6], QStringLiteral("imported"));
    EXPECT_EQ(entry[8], QStringLiteral("график_отпусков.xls"));
}

TEST_P(StoreCommands, AScheduleIsReplacedOnlyWithLeaveAndAHostileNameIsJustAName)
{
    ASSERT_EQ(imported().exitCode, 0);
    const Outcome again = imported();
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("already holds a schedule \"График 2027\"; --replace replaces it")))
        << again.err.toStdString();
    const Outcome russian =
        otpusk({QStringLiteral("import"), sampleWorkbookPath(), store()}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(russian.exitCode, 1);
    EXPECT_TRUE(russian.err.contains(QStringLiteral("уже есть график «График 2027»"))) << russian.err.toStdString();
    EXPECT_EQ(otpusk({QStringLiteral("import"), QStringLiteral("--replace"), sampleWorkbookPath(), store()}).exitCode,
              0);
    EXPECT_EQ(otpusk({QStringLiteral("history"), store()}).out.count(QLatin1Char('\n')), 3);

    const QString hostile = QStringLiteral("x'); DROP TABLE schedules; --\"");
    const Outcome taken = imported(hostile);
    ASSERT_EQ(taken.exitCode, 0) << taken.err.toStdString();
    EXPECT_EQ(otpusk({QStringLiteral("records"), store(hostile)}).out,
              otpusk({QStringLiteral("records"), store()}).out);
}

TEST_P(StoreCommands, RefusesWhatItCannotDoWithTheHousesExitCodes)
{
    ASSERT_EQ(imported().exitCode, 0);
    struct Refused {
        QStringList args;
        int exitCode;
        QString saying;
    };
    const QString missingFile = QDir::tempPath() + QStringLiteral("/нет/такого.db");
    std::vector<Refused> cases{
        {{QStringLiteral("records"), store(QStringLiteral("Нет такого"))},
         1,
         QStringLiteral("holds no schedule \"Нет такого\"")},
        {{QStringLiteral("import"), sampleWorkbookPath(), addressText(QString())},
         2,
         QStringLiteral("names no schedule")},
        {{QStringLiteral("records"), QStringLiteral("postgresql://kadry:secret@localhost/otpusk#A")},
         2,
         QStringLiteral("must not hold a password")},
        {{QStringLiteral("history"), QStringLiteral("sqlite:") + missingFile + QStringLiteral("#A")},
         1,
         QStringLiteral("There is no store")},
        {{QStringLiteral("export"), store()}, 2, QStringLiteral("usage: otpusk export")},
        {{QStringLiteral("import"), store(), store(QStringLiteral("B"))}, 2, QStringLiteral("usage: otpusk import")},
        {{QStringLiteral("import"), QStringLiteral("--overwrite"), sampleWorkbookPath(), store()},
         2,
         QStringLiteral("usage: otpusk import")},
    };
    const QString junk = QDir::tempPath() + QStringLiteral("/junk.db");
    if (!isPostgres()) {
        // The store's own file is not a workbook to write over, and a file that is no store stays
        // as it is.
        cases.push_back(
            {{QStringLiteral("export"), store(), address().sqlitePath}, 1, QStringLiteral("is not saved over")});
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, '\x5a'));
        file.close();
        cases.push_back(
            {{QStringLiteral("import"), sampleWorkbookPath(), QStringLiteral("sqlite:") + junk + QStringLiteral("#A")},
             1,
             QStringLiteral("file is not a database")});
    }
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome outcome = otpusk(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(c.saying)) << outcome.err.toStdString();
        EXPECT_FALSE(outcome.err.contains(QStringLiteral("secret")));
        EXPECT_TRUE(outcome.out.isEmpty());
    }
    // A reading command leaves no empty store behind, and the store written over by nothing.
    EXPECT_FALSE(QFileInfo::exists(missingFile));
    if (!isPostgres()) {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray(5000, '\x5a'));
    }
    EXPECT_EQ(otpusk({QStringLiteral("records"), store()}).out,
              otpusk({QStringLiteral("records"), sampleWorkbookPath()}).out);
}

INSTANTIATE_STORE_TEST(StoreCommands);

} // namespace
