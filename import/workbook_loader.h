// Loading a chosen workbook: the working copy, the reader, and the worksheets turned into the
// schedule (one worksheet per department, one row per worksheet row from the fifth on).
#pragma once

#include "import/file_fingerprint.h"
#include "records/schedule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class SheetReader;

struct SheetEntry {
    QString caption; // what the worksheet selector shows
    int sheetIndex;  // the worksheet's place in the workbook (the skipped worksheet keeps its number)
};

// What a save needs of the load: the file as it was read, the schedule as it holds it (as loaded,
// or as the last save laid it out: the rows that changed are found against it), and how the file
// stood on disk (a save into it asks first when someone has written it since).
struct WorkbookSource {
    QByteArray bytes;
    Schedule stored;
    FileFingerprint onDisk = {};
};

// What a load says besides the rows: the worksheets for the selector, and what it could not take in.
struct LoadNotes {
    std::vector<SheetEntry> sheets; // the selector's entries, in order
    QStringList warnings;           // e.g. rows whose cells held more than five values
};

// Where a load puts the schedule as it makes it: each worksheet (without its rows), then its rows
// in order. A Schedule keeps them; `otpusk records` prints each as it comes and keeps none.
class LoadSink {
public:
    virtual ~LoadSink() = default;
    virtual void worksheet(Worksheet &&header) = 0;
    virtual void row(ScheduleRow &&row) = 0;
    // A service worksheet (records/service_worksheets.h) the load passed by: its name, its place
    // among the workbook's sheets and its rows from the first, each cell as its text, the empty
    // cells after a row's last value left out.
    virtual void serviceWorksheet(const QString &name, int sheetIndex, QList<QStringList> &&rows)
    {
        Q_UNUSED(name);
        Q_UNUSED(sheetIndex);
        Q_UNUSED(rows);
    }
};

struct LoadResult {
    QString sourcePath;
    QString workPath;
    Schedule schedule;
    std::vector<SheetEntry> sheets; // the selector's entries, in order
    QStringList warnings;           // e.g. rows whose cells held more than five values
    // The workbook's bytes and how it stood on disk, for saving the schedule into it; its stored
    // schedule is left to whoever saves (see WorkbookFile).
    WorkbookSource source;
};

// Progress of reading, in bytes of the workbook stream (position, total).
using LoadProgress = std::function<void(qint64 position, qint64 total)>;

// The whole sequence beneath the open button: working copy (deleted, then copied from srcPath),
// read, schedule. Throws CoreError with the system's message on any failure.
LoadResult loadWorkbook(const QString &srcPath, const LoadProgress &progress = {});

// The same sequence with each worksheet and row handed to `sink` as it is made, and the bytes not
// kept: what a command that only prints the schedule needs.
LoadNotes loadWorkbook(const QString &srcPath, LoadSink &sink);

// Reads the workbook at path straight into the reader its content needs, without a working copy
// (what `otpusk cells` shows), with the same refusals and messages as loadWorkbook: only a regular
// file, not an empty one, every failure naming the file.
std::unique_ptr<SheetReader> readWorkbookFile(const QString &path);
