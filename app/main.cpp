// The one executable: a subcommand goes to the command line, anything else starts the window.
#include "app/run_window.h"
#include "cli/command_line.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (Cli::isSubcommand(args)) {
        QCoreApplication app(argc, argv);
        // The window runs as "otpusk" of "otpusk"; the subcommands have to find the same data folder.
        QCoreApplication::setOrganizationName(QStringLiteral("otpusk"));
        QCoreApplication::setApplicationName(QStringLiteral("otpusk"));
        return Cli::run(args);
    }
    return runWindow(argc, argv);
}
