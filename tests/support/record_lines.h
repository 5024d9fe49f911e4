// Record lines as the tests state and read them: a field of a line by its number, and a line with
// some fields replaced, written in the 24-field form the program's rewrites use.
#pragma once

#include "records/record_line.h"
#include "records/schedule.h"

#include <QHash>
#include <QPair>

#include <QString>
#include <QStringList>
#include <utility>

namespace Field = RecordLine::Field;

inline QString fieldOf(const QString &line, int n)
{
    return RecordLine::Fields(line).field(n).toString();
}

inline QString withFields(const QString &line, std::initializer_list<std::pair<int, QString>> changes)
{
    const RecordLine::Fields fields(line);
    QStringList texts;
    for (int n = 1; n <= Field::Last; ++n)
        texts.append(fields.field(n).toString());
    for (const auto &[n, text] : changes)
        texts[n - 1] = text;
    return texts.join(RecordLine::Separator) + RecordLine::Separator;
}

// The schedule of record lines with columns 7 to 9 as `loaded` holds them at the same worksheet
// row: the line has no fields for them, and a save writes what the schedule says there.
inline Schedule scheduleOfLinesKeepingPartCells(const QStringList &lines, const Schedule &loaded)
{
    Schedule schedule = RecordLine::scheduleOf(lines);
    QHash<QPair<QString, QString>, const ScheduleRow *> byRow;
    loaded.forEachRow([&](RowRef, const ScheduleRow &row) { byRow.insert({row.sheetIndex, row.sourceRow}, &row); });
    schedule.forEachRow([&](RowRef, ScheduleRow &row) {
        const ScheduleRow *was = byRow.value({row.sheetIndex, row.sourceRow});
        if (was == nullptr)
            return;
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
            row.part(k).actualStart = was->part(k).actualStart;
            row.part(k).transferBasis = was->part(k).transferBasis;
            row.part(k).expectedStart = was->part(k).expectedStart;
        }
        row.unplaced = was->unplaced;
    });
    return schedule;
}
