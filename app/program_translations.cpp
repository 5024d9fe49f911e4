#include "app/program_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool installProgramTranslations(bool always)
{
    if (!always) {
        // The languages the user reads messages in (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
        const QStringList languages = QLocale::system().uiLanguages();
        if (languages.isEmpty() || !languages.first().startsWith(QLatin1String("ru")))
            return false;
    }
    // Lives as long as the application: a translator is used until it is removed.
    static QTranslator translator;
    if (translator.isEmpty() && !translator.load(QStringLiteral(":/i18n/otpusk_ru.qm")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
