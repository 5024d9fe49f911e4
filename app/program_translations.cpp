#include "app/program_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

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

bool installProgramTranslations(bool always)
{
    if (!always && !userReadsRussian())
        return false;
    QTranslator &translator = programTranslator();
    if (translator.isEmpty())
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
