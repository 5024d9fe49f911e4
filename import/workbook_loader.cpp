#include "import/workbook_loader.h"
#include "records/core_error.h"
#include "import/message_translation.h"
#include "import/file_copy.h"
#include "import/load_xls.h"
#include "import/working_copy.h"
#include "import/file_errors.h"
#include "sheets/workbook_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <exception>

namespace {
constexpr int LoadTurnWaitMs = 60'000;
} // namespace

LoadResult loadWorkbook(const QString &srcPath, const LoadProgress &progress)
{
    // Every running copy of the program shares the one working copy: a second load at the same
    // moment would replace the file under the first, which would then read (and later save) the
    // other workbook. Loads take turns; a lock left by a program that died is taken over.
    QLockFile turn(workingCopyDir() + QStringLiteral("/load.lock"));
    if (!turn.tryLock(LoadTurnWaitMs))
        throw CoreError(QStringLiteral("Another copy of the program is loading a workbook; try again"));

    QString workPath = workingCopyPath();
    const QString xlsxWorkPath = xlsxWorkingCopyPath();
    // The previous working copy goes first, even when the chosen file then turns out unreadable.
    QFile::remove(workPath);
    QFile::remove(xlsxWorkPath);
    copyFile(srcPath, workPath);
    // The copy's content, not the chosen name, says which kind of workbook it is.
    if (detectWorkbookFormat(QFile::encodeName(workPath).toStdString()) == WorkbookFormat::Xlsx) {
        if (!QFile::rename(workPath, xlsxWorkPath))
            throwCannotCreate(xlsxWorkPath, QStringLiteral("the working copy cannot be renamed"));
        workPath = xlsxWorkPath;
    }

    LoadResult result;
    try {
        result = loadXls(workPath, progress);
    } catch (const CoreError &error) {
        throw CoreError(namingFile(srcPath, error.message()));
    } catch (const std::exception &error) {
        // The reader speaks of "the file": the user is told which.
        throw CoreError(namingFile(srcPath, translatedReaderMessage(error)));
    }
    // The save writes the schedule into this very file, whatever happens to the working copy
    // (another instance of the program replaces it at its next load).
    QFile copy(workPath);
    if (copy.open(QIODevice::ReadOnly))
        result.source.bytes = copy.readAll();
    result.source.loadedRecords = result.records;
    result.sourcePath = QFileInfo(srcPath).absoluteFilePath();
    result.workPath = workPath;
    return result;
}
