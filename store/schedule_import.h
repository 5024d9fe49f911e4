// A workbook taken into the store as a named schedule: its worksheets and rows, and its bytes, kept
// as the template the export writes the schedule back into.
#pragma once

#include "records/schedule.h"

#include <QByteArray>
#include <QString>

class StoreConnection;

struct ImportedWorkbook {
    Schedule schedule;
    QByteArray templateBytes;
    QString templateName; // the workbook's file name
    int planningYear = 0;
};

enum class ImportMode { Refuse, Replace };

namespace ScheduleImport {

// Writes the schedule under `name` in one transaction and returns its key. A name the store
// holds already is refused (ScheduleExists) unless mode is Replace: then the schedule keeps its
// key and its history, and its worksheets and rows are the workbook's.
qint64 importWorkbook(StoreConnection &connection, const QString &name, const ImportedWorkbook &workbook,
                      ImportMode mode);

} // namespace ScheduleImport
