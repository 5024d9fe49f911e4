#include "app/program_translations.h"

#include "app/window/file_dialog_locale.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts of Qt that Debian's catalogue of Qt 6.4 lacks (the file dialog's "Folder" moved to a
// context of its own there): lupdate finds them here, and the program's translations carry them.
struct QtText {
    const char *source;
    const char *comment;
};
[[maybe_unused]] const QtText QtTextsMissing[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"), nullptr},
    {QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"), nullptr},
};

// The languages the user reads messages in (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
bool userReadsRussian()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("ru"));
}

// Lives as long as the program: a translator is used until it is removed.
QTranslator &programTranslator()
{
    static QTranslator translator;
    if (translator.isEmpty())
        (void)translator.load(QStringLiteral(":/i18n/otpusk_ru.qm"));
    return translator;
}

} // namespace

void installWindowLanguage(QApplication &application)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Qt's own first, so that the program's, installed after them and asked first, fill in.
    installQtTranslations();
    installProgramTranslations(true);
    FileDialogLocale::install(application);
}

bool installProgramTranslations(bool always)
{
    if (!always && !userReadsRussian())
        return false;
    QTranslator &translator = programTranslator();
    if (translator.isEmpty())
        return false;
    // Once, in front of Qt's: a second install would leave a copy behind a later removal.
    QCoreApplication::removeTranslator(&translator);
    return QCoreApplication::installTranslator(&translator);
}

void removeProgramTranslations()
{
    QCoreApplication::removeTranslator(&programTranslator());
}

QString qtTranslationsFile()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_ru.qm"));
}

bool installQtTranslations()
{
    static QTranslator translator;
    if (translator.isEmpty() && !translator.load(qtTranslationsFile()))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

QString userText(const char *context, const char *text)
{
    if (userReadsRussian()) {
        const QString translated = programTranslator().translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}
