// Start of the window: the application, the date format, the window, and the workbook named on
// the command line loaded as if it had been chosen in the open dialog.
#include "command_line.h"
#include "main_window.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

int runWindow(int &argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("otpusk"));
    QApplication::setApplicationName(QStringLiteral("otpusk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Тальвиса"));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    TMF MF;
    MF.show();
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(0, &MF, [&MF, path] { MF.openWorkbook(path); });
    }
    return app.exec();
}
