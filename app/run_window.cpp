// Start of the window: the application, the date format, the window, and the workbook named on
// the command line loaded as if it had been chosen in the open dialog.
#include "app/run_window.h"

#include "app/program_translations.h"
#include "app/window/file_dialog_locale.h"
#include "app/window/main_window.h"

#include <QApplication>
#include <QLocale>

int runWindow(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("otpusk"));
    QApplication::setApplicationName(QStringLiteral("otpusk"));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Qt's own dialogs (the open dialog, the message boxes) in Russian, when the translations are
    // installed; without them they stay in English. The program's own come after, to fill in.
    installQtTranslations();
    installProgramTranslations(true);
    FileDialogLocale::install(app);
    // Set once the translations are in, so that a translated name is the one shown.
    QApplication::setApplicationDisplayName(QCoreApplication::translate("RunWindow", "Тальвиса"));

    MainWindow MF;
    MF.show();
    MF.startWith(QApplication::arguments());
    return app.exec();
}
