#include "command_line.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (Cli::isSubcommand(args)) {
        QCoreApplication app(argc, argv);
        return Cli::run(args);
    }
    return runWindow(argc, argv);
}
