// Start of the window: the application, the date format, the window, and the workbook named on
// the command line loaded as if it had been chosen in the open dialog.
#include "app/run_window.h"

#include "app/product_name.h"
#include "app/program_translations.h"
#include "app/window/main_window.h"
#include "cli/command_line.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *const NoDisplay = QT_TRANSLATE_NOOP(
    "RunWindow", "The window needs a display, and there is none (neither DISPLAY nor WAYLAND_DISPLAY is set). "
                 "The subcommands run without one: %1");
const char *const DisplayUnreachable =
    QT_TRANSLATE_NOOP("RunWindow", "The window needs a display, and the one named cannot be reached (%1). "
                                   "The subcommands run without one: %2");

// Whether the platform Qt would start on has a display to go to: one chosen outright (-platform,
// or QT_QPA_PLATFORM naming one that needs none, such as offscreen), or the X or Wayland display
// the session names.
bool displayNamed(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        return x || wayland;
    for (const QByteArray &entry : platforms.split(';')) {
        const qsizetype options = entry.indexOf(':'); // "xcb:option=value"
        const QByteArray name = (options < 0 ? entry : entry.left(options)).trimmed();
        if (name == "xcb" ? x : name.startsWith("wayland") ? wayland : !name.isEmpty())
            return true;
    }
    return false;
}

void printLine(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString subcommands()
{
    return Cli::subcommandNames().join(QStringLiteral(", "));
}

QtMessageHandler previousHandler = nullptr;

// While Qt starts: a display that is named but cannot be reached ends the start with a fatal
// message, which would abort the program. It ends as a failure with the program's own message
// instead; nothing has been loaded yet that could be lost.
void startMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        else
            printLine(qFormatLogMessage(type, context, message));
        return;
    }
    QString display = qEnvironmentVariable("DISPLAY");
    display = display.isEmpty() ? QStringLiteral("WAYLAND_DISPLAY=") + qEnvironmentVariable("WAYLAND_DISPLAY")
                                : QStringLiteral("DISPLAY=") + display;
    printLine(userText("RunWindow", DisplayUnreachable).arg(display, subcommands()));
    std::_Exit(1);
}

} // namespace

int runWindow(int &argc, char **argv)
{
    if (!displayNamed(argc, argv)) {
        printLine(userText("RunWindow", NoDisplay).arg(subcommands()));
        return 1;
    }
    previousHandler = qInstallMessageHandler(startMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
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
