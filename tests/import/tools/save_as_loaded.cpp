// Test tool: `save_as_loaded WORKBOOK OUT` saves the schedule of a workbook as it was loaded,
// without recalculating it, so the checks of the save also cover workbooks that are not
// schedules the recalculation accepts (the reader fixtures).
#include "import/message_translation.h"
#include "records/core_error.h"
#include "import/workbook_file.h"
#include "import/workbook_loader.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: save_as_loaded WORKBOOK OUT\n", stderr);
        return 2;
    }
    try {
        const LoadResult loaded = loadWorkbook(args.at(1));
        WorkbookFile(loaded).saveAs(args.at(2), loaded.schedule, 2013);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", errorText(error).toUtf8().constData());
        return 1;
    }
    return 0;
}
