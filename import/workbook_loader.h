// Loading a chosen workbook: the working copy, the reader, and the worksheets turned into record
// lines (one header line per worksheet, one employee line per row from the fifth on).
#pragma once

#include "import/file_fingerprint.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class SheetReader;

struct SheetEntry {
    QString caption;   // what the worksheet selector shows
    int sheetIndex;    // field 1 of that worksheet's lines (the skipped worksheet keeps its number)
};

// What a save needs of the load: the file as it was read, the record list as it was made, and how
// the file stood on disk (a save into it asks first when someone has written it since).
struct WorkbookSource {
    QByteArray bytes;
    QStringList loadedRecords;
    FileFingerprint onDisk = {};
};

struct LoadResult {
    QString sourcePath;
    QString workPath;
    QStringList records;              // the record list
    std::vector<SheetEntry> sheets;   // the selector's entries, in order
    QStringList warnings;             // e.g. rows whose cells held more than five values
    WorkbookSource source;            // kept for saving the schedule into the same workbook
};

// Progress of reading, in bytes of the workbook stream (position, total).
using LoadProgress = std::function<void(qint64 position, qint64 total)>;

// The whole sequence beneath the open button: working copy (deleted, then copied from srcPath),
// read, record lines. Throws CoreError with the system's message on any failure.
LoadResult loadWorkbook(const QString &srcPath, const LoadProgress &progress = {});

// Reads the workbook at path straight into the reader its content needs, without a working copy
// (what `otpusk cells` shows), with the same refusals and messages as loadWorkbook: only a regular
// file, not an empty one, every failure naming the file.
std::unique_ptr<SheetReader> readWorkbookFile(const QString &path);
