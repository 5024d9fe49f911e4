#include "workbook_loader.h"
#include "core_error.h"
#include "file_copy.h"
#include "load_xls.h"
#include "working_copy.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

LoadResult LoadWorkbook(const QString &srcPath, const LoadProgress &progress)
{
    const QString workPath = WorkingCopyPath();
    // The previous working copy goes first, even when the chosen file then turns out unreadable.
    QFile::remove(workPath);
    F_C(srcPath, workPath);

    LoadResult result;
    try {
        result = LoadXLS(workPath, progress);
    } catch (const CoreError &) {
        throw;
    } catch (const std::exception &error) {
        throw CoreError(QString::fromUtf8(error.what()));
    }
    result.SrcPath = QFileInfo(srcPath).absoluteFilePath();
    result.WorkPath = workPath;
    return result;
}
