// The program's messages in Russian: the command line speaks Russian to a Russian user and the
// documented English to everyone else; the window's translations turn the system's and the
// reader's English into Russian with the pieces of each message in place; every error says which
// file, and where it concerns one, which worksheet, row and employee.
#include "gui_test_support.h"
#include "support/program_language.h"

#include "import/message_translation.h"
#include "sheets/sheets_error.h"
#include "app/widgets/guards.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct CommandRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CommandRun otpusk(const QStringList &args, const QString &language, const QByteArray &input = {})
{
    QProcess process;
    process.setProcessEnvironment(program_language::in(language));
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    process.write(input);
    process.closeWriteChannel();
    CommandRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

TEST(ProgramMessages, TheCommandLineSpeaksTheUsersLanguageAndNamesWhatAnErrorConcerns)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("график.xls"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("№;Должность;Ф.И.О.\n");
    }
    // A named pipe is refused at once, with the reader's own reason in the user's language.
    const QString pipe = dir.filePath(QStringLiteral("канал.xls"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QByteArray badLine =
        QStringLiteral("0~0~Склад~9\n0~5~x~1~Кладовщик~Орлов О.О.~7~2~2x~~~~~01.05.2027~~~~~~~~~~\n").toUtf8();
    const struct {
        const char *name;
        QStringList args;
        QByteArray input;
        QString russian;
        QString english;
    } cases[] = {
        {"not a workbook",
         {"records", text},
         {},
         "«график.xls»: Файл не является файлом Excel\n",
         "«график.xls»: File is not an Excel file\n"},
        {"no such file",
         {"records", dir.filePath("нет.xls")},
         {},
         QStringLiteral("Не удаётся открыть файл «%1»: нет такого файла или папки\n").arg(dir.filePath("нет.xls")),
         QStringLiteral("Cannot open file \"%1\". No such file or directory\n").arg(dir.filePath("нет.xls"))},
        {"a named pipe",
         {"cells", pipe},
         {},
         QStringLiteral("Не удаётся открыть файл «%1»: Это именованный канал, а не обычный файл\n").arg(pipe),
         QStringLiteral("Cannot open file \"%1\". It is a named pipe, not a regular file\n").arg(pipe)},
        {"a day count that is no number",
         {"recalc", "--year", "2027", "-"},
         badLine,
         "Склад, строка 5, Орлов О.О.: «2x» — не целое число\n",
         "Склад, row 5, Орлов О.О.: '2x' is not a valid integer value\n"},
        {"a year without a calendar",
         {"recalc", "--year", "2099", "-"},
         {},
         "для 2099 года нет календаря; есть календари на ",
         "unknown year 2099; the years available are "},
        {"a period that does not end within the calendar",
         {"period", "20.12.2014", "30"},
         {},
         "Для 30 дн. от 20.12.2014 нет конца в пределах календаря\n",
         "No end within the calendar for 30 days from 20.12.2014\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun russian = otpusk(c.args, QStringLiteral("ru_RU.UTF-8"), c.input);
        EXPECT_NE(russian.exitCode, 0);
        EXPECT_TRUE(russian.out.isEmpty());
        EXPECT_TRUE(russian.err.startsWith(c.russian)) << russian.err.toStdString();
        const CommandRun english = otpusk(c.args, QStringLiteral("C.UTF-8"), c.input);
        EXPECT_TRUE(english.err.startsWith(c.english)) << english.err.toStdString();
    }
}

// The checks' findings are texts of the window that the command line prints too: a script in an
// English session reads them in English, an officer in a Russian one in the Russian the window
// shows; the lines' form and their codes are the same in both.
TEST(ProgramMessages, TheChecksFindingsAreInTheUsersLanguage)
{
    const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    const CommandRun english = otpusk({"check", "--year", "2027", sample}, QStringLiteral("C.UTF-8"));
    const CommandRun russian = otpusk({"check", "--year", "2027", sample}, QStringLiteral("ru_RU.UTF-8"));
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    ASSERT_EQ(russian.exitCode, 0) << russian.err.toStdString();
    const QStringList englishLines = english.out.split(QChar(u'\n'), Qt::SkipEmptyParts);
    const QStringList russianLines = russian.out.split(QChar(u'\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(englishLines.size(), 6);
    ASSERT_EQ(russianLines.size(), 6);
    EXPECT_EQ(englishLines[0], "Администрация\t9\tno-days\tМельникова Ольга Андреевна: period 1 from 05.02.2027 has "
                               "no day count");
    EXPECT_EQ(russianLines[0], "Администрация\t9\tno-days\tМельникова Ольга Андреевна: у периода 1 с 05.02.2027 не "
                               "указано число дней");
    EXPECT_TRUE(englishLines[1].endsWith(": the basic leave is 0 days, less than 28 days"))
        << englishLines[1].toStdString();
    EXPECT_TRUE(russianLines[1].endsWith(": основной отпуск составляет 0 дн., меньше 28 дн."))
        << russianLines[1].toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(englishLines[i].section(QChar(u'\t'), 0, 2), russianLines[i].section(QChar(u'\t'), 0, 2));
}

TEST(ProgramMessages, TheWindowsTranslationsTurnTheSystemsAndTheReadersTextsIntoRussian)
{
    gui::app();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/otpusk_ru.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QString integer = errorText(
        CoreError(QCoreApplication::translate("TextConversions", "'%1' is not a valid integer value").arg("1x")));
    const QString fixed =
        errorText(SheetsError(SHEETS_MESSAGE("SheetsError", "Could not read the password protected file")));
    // A piece that looks like a placeholder stays as it is.
    const QString withPieces =
        errorText(SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's part \"%1\" is missing"), {"xl/%2.xml"}));
    const QString named =
        namingFile(QStringLiteral("/дом/график.xls"), QStringLiteral("Файл не является файлом Excel"));
    const QString unknown = errorText(SheetsError(std::string("a message no one translated")));
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(integer, "«1x» — не целое число");
    EXPECT_EQ(fixed, "Файл защищён паролем и не может быть прочитан");
    EXPECT_EQ(withPieces, "В книге нет части «xl/%2.xml»");
    EXPECT_EQ(named, "«график.xls»: Файл не является файлом Excel");
    EXPECT_EQ(unknown, "a message no one translated");
    // Without the translations the texts are the system's own.
    const gui::SourceTexts sources;
    EXPECT_EQ(errorText(SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's part \"%1\" is missing"), {"a"})),
              "The workbook's part \"a\" is missing");
}
