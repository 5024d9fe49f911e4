#include "cli/command_line.h"

#include "import/message_translation.h"
#include "records/system_errors.h"

#include <QCoreApplication>
#include <QHash>
#include <cerrno>
#include <cstdio>
#include <new>
#include <exception>

namespace Cli {

namespace {

using Handler = int (*)(const QStringList &);

const QHash<QString, Handler> &subcommands()
{
    static const QHash<QString, Handler> table{
        {QStringLiteral("calendar"), runCalendar}, {QStringLiteral("period"), runPeriod},
        {QStringLiteral("cells"), runCells},       {QStringLiteral("records"), runRecords},
        {QStringLiteral("recalc"), runRecalc},     {QStringLiteral("save"), runSave},
        {QStringLiteral("check"), runCheck},       {QStringLiteral("import"), runImport},
        {QStringLiteral("export"), runExport},     {QStringLiteral("history"), runHistory},
    };
    return table;
}

} // namespace

bool isSubcommand(const QStringList &args)
{
    return args.size() > 1 && subcommands().contains(args.at(1));
}

QStringList subcommandNames()
{
    return {QStringLiteral("calendar"), QStringLiteral("period"), QStringLiteral("cells"),  QStringLiteral("records"),
            QStringLiteral("recalc"),   QStringLiteral("save"),   QStringLiteral("check"),  QStringLiteral("t7"),
            QStringLiteral("notices"),  QStringLiteral("import"), QStringLiteral("export"), QStringLiteral("history")};
}

bool isUnknownSubcommand(const QStringList &args)
{
    return args.size() > 2 && !subcommandNames().contains(args.at(1)) && !args.at(1).startsWith(QLatin1Char('-'));
}

int refuseUnknownSubcommand(const QStringList &args)
{
    printError(QCoreApplication::translate("Cli", "'%1' is not a subcommand; usage: otpusk [FILE] or otpusk SUBCOMMAND "
                                                  "ARGUMENTS, the subcommands being %2")
                   .arg(args.at(1), subcommandNames().join(QStringLiteral(", "))));
    return Usage;
}

int run(const QStringList &args)
{
    const Handler handler = subcommands().value(args.at(1));
    try {
        const int code = handler(args.mid(2));
        // What sits in the buffer is written only now: a full disk or a closed pipe shows here.
        finishOutput();
        return code;
    } catch (const UsageError &error) {
        printError(error.message());
        return Usage;
    } catch (const std::bad_alloc &) {
        printError(QCoreApplication::translate("Cli", "There is not enough memory for this command"));
        return Failed;
    } catch (const std::exception &error) {
        printError(errorText(error));
        return Failed;
    }
}

void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // Stop at the first failure rather than compute output no one receives.
    if (std::ferror(stdout))
        throwOutputFailure(errno);
}

void throwOutputFailure(int error)
{
    throw CoreError(QCoreApplication::translate("Cli", "Cannot write to standard output. %1")
                        .arg(translatedSystemText(systemErrorText(error))));
}

void finishOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throwOutputFailure(errno != 0 ? errno : EIO);
}

void printError(const QString &message)
{
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

} // namespace Cli
