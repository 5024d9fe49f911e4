// The one executable: a subcommand goes to the command line, anything else starts the window.
#include "app/program_translations.h"
#include "app/run_window.h"
#include "cli/command_line.h"
#include "cli/documents/document_commands.h"
#include "import/working_copy.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream the caller closed would otherwise be taken by the next file opened (the
// working copy, say), and output meant for it would land there. Reading /dev/null in its place
// makes every write to it fail, which the subcommands report.
void reserveStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1) {
            const int opened = ::open("/dev/null", O_RDONLY);
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    reserveStandardStreams();
    // Working copies left by runs that ended abnormally hold personnel data: they go at start.
    removeStaleWorkingCopies(temporaryFolder());
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    // The window runs as "otpusk" of "otpusk"; the subcommands have to find the same data folder.
    const auto nameApplication = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("otpusk"));
        QCoreApplication::setApplicationName(QStringLiteral("otpusk"));
    };
    if (Cli::isDocumentSubcommand(args)) {
        // Painting a document takes Qt Gui, but no screen.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Standard error is for the subcommand's own messages: the platform's remarks on a machine
        // without a session ("XDG_RUNTIME_DIR not set") are not one of them.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                Cli::printError(message);
        });
        QGuiApplication app(argc, argv);
        nameApplication();
        installProgramTranslations(false);
        return Cli::runDocumentSubcommand(args);
    }
    if (Cli::isSubcommand(args) || Cli::isUnknownSubcommand(args)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        installProgramTranslations(false);
        return Cli::isSubcommand(args) ? Cli::run(args) : Cli::refuseUnknownSubcommand(args);
    }
    return runWindow(argc, argv);
}
