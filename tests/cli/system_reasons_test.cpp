// The system's reasons in a message (no such file, not a folder, a loop of links...) read the same
// to a Russian user whether or not the C library speaks Russian: the program words them itself, by
// their error number. Each case runs in English, in Russian with a C library that has no Russian
// (its locale is not there), and in Russian with one that has (a locale made for this run).
#include "support/program_language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <unistd.h>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

QString standardError(const QStringList &args, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    if (!process.waitForFinished(30000))
        return QStringLiteral("(did not end)");
    return QString::fromUtf8(process.readAllStandardError());
}

// The C library's own text for ENOENT in the locale `name` looked for under `folder`.
QString cLibraryText(const QString &folder, const char *name)
{
    const QByteArray saved = qgetenv("LOCPATH");
    qputenv("LOCPATH", QFile::encodeName(folder));
    QString text;
    if (const locale_t locale = ::newlocale(LC_ALL_MASK, name, locale_t(nullptr))) {
        text = QString::fromUtf8(::strerror_l(ENOENT, locale));
        ::freelocale(locale);
    }
    if (saved.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", saved);
    return text;
}

// A folder holding ru_RU.UTF-8 made by localedef, whose C library speaks Russian; empty when this
// machine cannot make one (no locale sources, no Russian messages of the C library).
QString russianLocaleFolder(const QTemporaryDir &dir)
{
    const QString folder = dir.filePath(QStringLiteral("locales"));
    QDir().mkpath(folder);
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("ru_RU"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), folder + QStringLiteral("/ru_RU.UTF-8")});
    if (!localedef.waitForFinished(60000))
        return {};
    const QString english = QString::fromUtf8(std::strerror(ENOENT));
    const QString russian = cLibraryText(folder, "ru_RU.UTF-8");
    return !russian.isEmpty() && russian != english ? folder : QString();
}

TEST(CliSystemReasons, ReadTheSameWithOrWithoutTheCLibrarysRussian)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("записка.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
    const QString loop = dir.filePath(QStringLiteral("петля.xls"));
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString folder = dir.filePath(QStringLiteral("папка.xls"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString missing = dir.filePath(QStringLiteral("нет.xls"));
    const QString underFile = file + QStringLiteral("/график.xls");
    const QString longName = dir.filePath(QString(300, QLatin1Char('x')) + QStringLiteral(".xls"));
    const QString missingFolder = dir.filePath(QStringLiteral("нет/график.xls"));
    const struct {
        const char *name;
        QStringList args;
        QString english;
        QString russian;
    } cases[] = {
        {"no such file (the load's copy)",
         {"records", missing},
         QStringLiteral("Cannot open file \"%1\". No such file or directory\n").arg(missing),
         QStringLiteral("Не удаётся открыть файл «%1»: нет такого файла или папки\n").arg(missing)},
        {"a file taken for a folder (the reader's open)",
         {"cells", underFile},
         QStringLiteral("Cannot open file \"%1\". Not a directory\n").arg(underFile),
         QStringLiteral("Не удаётся открыть файл «%1»: это не папка\n").arg(underFile)},
        {"a link to itself",
         {"cells", loop},
         QStringLiteral("Cannot open file \"%1\". Too many levels of symbolic links\n").arg(loop),
         QStringLiteral("Не удаётся открыть файл «%1»: слишком много уровней символьных ссылок\n").arg(loop)},
        {"a name too long",
         {"records", longName},
         QStringLiteral("Cannot open file \"%1\". File name too long\n").arg(longName),
         QStringLiteral("Не удаётся открыть файл «%1»: слишком длинное имя файла\n").arg(longName)},
        {"a save over a folder",
         {"save", sample, folder, "--year", "2027"},
         QStringLiteral("Cannot create file \"%1\". Is a directory\n").arg(folder),
         QStringLiteral("Не удаётся создать файл «%1»: это папка\n").arg(folder)},
        {"a save into a folder that is not there",
         {"save", sample, missingFolder, "--year", "2027"},
         QStringLiteral("Cannot create file \"%1\". No such file or directory\n").arg(missingFolder),
         QStringLiteral("Не удаётся создать файл «%1»: нет такого файла или папки\n").arg(missingFolder)},
    };

    const QString russianLocale = russianLocaleFolder(dir);
    const QString noLocales = dir.filePath(QStringLiteral("no-locales"));
    ASSERT_TRUE(QDir().mkpath(noLocales));
    QProcessEnvironment plainRussian = program_language::in(program_language::Russian);
    plainRussian.insert(QStringLiteral("LOCPATH"), noLocales);
    QProcessEnvironment libraryRussian = program_language::in(program_language::Russian);
    libraryRussian.insert(QStringLiteral("LOCPATH"), russianLocale);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(standardError(c.args, program_language::in(program_language::English)), c.english);
        EXPECT_EQ(standardError(c.args, plainRussian), c.russian);
        if (!russianLocale.isEmpty()) {
            EXPECT_EQ(standardError(c.args, libraryRussian), c.russian);
        }
    }
    if (russianLocale.isEmpty())
        GTEST_SKIP()
            << "the C library here has no Russian (Debian's locales and libc-l10n): only the program's own Russian was tried";
}

} // namespace
