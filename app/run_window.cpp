// Start of the window: the application, the date format, the window, and the workbook named on
// the command line loaded as if it had been chosen in the open dialog.
#include "app/run_window.h"

#include "app/product_name.h"
#include "app/program_translations.h"
#include "app/window/main_window.h"

#include <QApplication>

int runWindow(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("otpusk"));
    QApplication::setApplicationName(QStringLiteral("otpusk"));
    // Russian whatever the session's language: the program is made for a Russian personnel office.
    installWindowLanguage(app);
    QApplication::setApplicationDisplayName(ProductName);

    MainWindow MF;
    MF.show();
    MF.startWith(QApplication::arguments());
    return app.exec();
}
