// Start of the window: the application, the date format, the window, and the workbook named on
// the command line loaded as if it had been chosen in the open dialog.
#include "app/run_window.h"

#include "app/window/main_window.h"
#include "app/program_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int runWindow(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("otpusk"));
    QApplication::setApplicationName(QStringLiteral("otpusk"));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Qt's own dialogs (the open dialog, the message boxes) in Russian, when the translations are
    // installed; without them they stay in English.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    installProgramTranslations(true);
    // Set once the translations are in, so that a translated name is the one shown.
    QApplication::setApplicationDisplayName(QCoreApplication::translate("RunWindow", "Тальвиса"));

    MainWindow MF;
    MF.show();
    MF.startWith(QApplication::arguments());
    return app.exec();
}
