#include "cli/command_line.h"

#include "import/message_translation.h"

#include <QHash>
#include <cstdio>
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
        {QStringLiteral("check"), runCheck},
    };
    return table;
}

} // namespace

bool isSubcommand(const QStringList &args) { return args.size() > 1 && subcommands().contains(args.at(1)); }

int run(const QStringList &args)
{
    const Handler handler = subcommands().value(args.at(1));
    try {
        return handler(args.mid(2));
    } catch (const UsageError &error) {
        printError(error.message());
        return Usage;
    } catch (const CoreError &error) {
        printError(error.message());
        return Failed;
    } catch (const std::exception &error) {
        printError(translatedReaderMessage(error));
        return Failed;
    }
}

void printLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void printError(const QString &message)
{
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

} // namespace Cli
