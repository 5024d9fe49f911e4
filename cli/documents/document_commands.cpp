#include "cli/documents/document_commands.h"

#include "cli/command_line.h"
#include "import/message_translation.h"
#include "records/core_error.h"

#include <exception>

namespace Cli {

bool isDocumentSubcommand(const QStringList &args)
{
    return args.size() > 1 && (args.at(1) == QLatin1String("t7") || args.at(1) == QLatin1String("notices"));
}

int runDocumentSubcommand(const QStringList &args)
{
    try {
        return args.at(1) == QLatin1String("t7") ? runT7(args.mid(2)) : runNotices(args.mid(2));
    } catch (const UsageError &error) {
        printError(error.message());
        return Usage;
    } catch (const std::exception &error) {
        printError(errorText(error));
        return Failed;
    }
}

} // namespace Cli
