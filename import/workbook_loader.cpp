#include "workbook_loader.h"
#include "core_error.h"
#include "file_copy.h"
#include "load_xls.h"
#include "working_copy.h"
#include "file_errors.h"
#include "workbook_reader.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

LoadResult LoadWorkbook(const QString &srcPath, const LoadProgress &progress)
{
    QString workPath = WorkingCopyPath();
    const QString xlsxWorkPath = XlsxWorkingCopyPath();
    // The previous working copy goes first, even when the chosen file then turns out unreadable.
    QFile::remove(workPath);
    QFile::remove(xlsxWorkPath);
    F_C(srcPath, workPath);
    // The copy's content, not the chosen name, says which kind of workbook it is.
    if (detectWorkbookFormat(QFile::encodeName(workPath).toStdString()) == WorkbookFormat::Xlsx) {
        if (!QFile::rename(workPath, xlsxWorkPath))
            ThrowCannotCreate(xlsxWorkPath, QStringLiteral("the working copy cannot be renamed"));
        workPath = xlsxWorkPath;
    }

    LoadResult result;
    try {
        result = LoadXLS(workPath, progress);
    } catch (const CoreError &) {
        throw;
    } catch (const std::exception &error) {
        throw CoreError(QString::fromUtf8(error.what()));
    }
    // The save writes the schedule into this very file, whatever happens to the working copy
    // (another instance of the program replaces it at its next load).
    QFile copy(workPath);
    if (copy.open(QIODevice::ReadOnly))
        result.source.bytes = copy.readAll();
    result.source.loadedRecords = result.records;
    result.SrcPath = QFileInfo(srcPath).absoluteFilePath();
    result.WorkPath = workPath;
    return result;
}
