#include "import/workbook_loader.h"
#include "import/message_translation.h"
#include "import/file_copy.h"
#include "import/file_errors.h"
#include "import/load_xls.h"
#include "import/working_copy.h"
#include "records/core_error.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_reader.h"

#include <QFile>
#include <QDateTime>
#include <QFileInfo>

#include <exception>
#include <mutex>
#include <new>

namespace {

// The largest workbook whose bytes are kept for the save.
constexpr qint64 MaxKeptWorkbookBytes = qint64(1) << 30;

// Runs read, turning its failures into messages that name path.
template <typename Read>
auto readNamingFile(const QString &path, Read read)
{
    try {
        return read();
    } catch (const SheetsError &error) {
        throw CoreError(readFailureMessage(path, error));
    } catch (const CoreError &error) {
        throw CoreError(readFailureMessage(path, error.message()));
    } catch (const std::bad_alloc &) {
        throw CoreError(outOfMemoryMessage(path));
    } catch (const std::exception &error) {
        throw CoreError(readFailureMessage(path, QString::fromUtf8(error.what())));
    }
}

} // namespace

namespace {

// The working copy of srcPath made and read by `read` (given its path), every failure of the
// reading naming the chosen file. Returns the working copy's path and the modification time of
// the source before the copy.
template <class Read>
QString readWorkingCopy(const QString &srcPath, QDateTime &modified, Read read)
{
    QString workPath = workingCopyPath();
    const QString xlsxWorkPath = xlsxWorkingCopyPath();
    // The previous working copy goes first, even when the chosen file then turns out unreadable.
    QFile::remove(workPath);
    QFile::remove(xlsxWorkPath);
    // The time is the source's before the copy, the bytes are the copy's: a workbook written while
    // it is copied then reads as changed since, never as unchanged.
    modified = QFileInfo(srcPath).lastModified();
    if (copyFile(srcPath, workPath) == 0) {
        QFile::remove(workPath);
        throwEmptyFile(srcPath);
    }
    // The copy's content, not the chosen name, says which kind of workbook it is.
    if (detectWorkbookFormat(QFile::encodeName(workPath).toStdString()) == WorkbookFormat::Xlsx) {
        if (!QFile::rename(workPath, xlsxWorkPath)) {
            QFile::remove(workPath);
            throwCannotCreate(xlsxWorkPath, QStringLiteral("the working copy cannot be renamed"));
        }
        workPath = xlsxWorkPath;
    }

    // Every failure of the reading names the chosen file (the working copy means nothing to the
    // user), and the copy of a workbook that could not be read is not kept.
    try {
        readNamingFile(srcPath, [&] {
            read(workPath);
            return 0;
        });
    } catch (...) {
        QFile::remove(workPath);
        throw;
    }
    return workPath;
}

// Each program has a working copy of its own; loads of one program from several threads take
// turns at it, so that none replaces the file under another.
std::mutex &workingCopyTurns()
{
    static std::mutex turns;
    return turns;
}

} // namespace

LoadResult loadWorkbook(const QString &srcPath, const LoadProgress &progress)
{
    const std::lock_guard<std::mutex> turn(workingCopyTurns());
    LoadResult result;
    QDateTime modified;
    const QString workPath =
        readWorkingCopy(srcPath, modified, [&](const QString &copy) { result = loadXls(copy, progress); });
    // The save writes the schedule into this very file, whatever happens to the working copy
    // (another instance of the program replaces it at its next load).
    // Only as much as a workbook can really be: a file made long with nothing in it (truncate)
    // would otherwise cost its apparent length in memory; without the bytes the save writes the
    // schedule afresh.
    QFile copy(workPath);
    if (copy.open(QIODevice::ReadOnly) && copy.size() <= MaxKeptWorkbookBytes) {
        try {
            result.source.bytes = copy.readAll();
        } catch (const std::bad_alloc &) {
            result.source.bytes.clear();
        }
    }
    result.source.onDisk =
        result.source.bytes.isEmpty() ? fingerprintOf(workPath) : fingerprintOf(workPath, result.source.bytes);
    if (!result.source.onDisk.isNull())
        result.source.onDisk.modified = modified;
    result.sourcePath = QFileInfo(srcPath).absoluteFilePath();
    result.workPath = workPath;
    return result;
}

LoadNotes loadWorkbook(const QString &srcPath, LoadSink &sink)
{
    const std::lock_guard<std::mutex> turn(workingCopyTurns());
    LoadNotes notes;
    QDateTime modified;
    readWorkingCopy(srcPath, modified, [&](const QString &copy) { notes = loadXls(copy, sink); });
    return notes;
}

std::unique_ptr<SheetReader> readWorkbookFile(const QString &path)
{
    // A refusal to open already names the file ("Cannot open file ..."): it goes to the edge as it is.
    std::shared_ptr<ByteSource> source = openFileSource(QFile::encodeName(path).toStdString());
    if (source->size() == 0)
        throwEmptyFile(path);
    return readNamingFile(path, [&] {
        // By content, not by name: a workbook saved under the other extension reads as well.
        std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
        reader->loadFromSource(std::move(source));
        return reader;
    });
}
