// The schedule of a workbook: its department worksheets in the workbook's order, each with its
// rows. The pages, the checks, the documents and the saves all read and change this; the record
// line is only how it is read and written as text.
#pragma once

#include "records/worksheet.h"

#include <QMetaType>

#include <functional>
#include <vector>

// Where a row stands in a schedule: the worksheet's position among the schedule's worksheets and
// the row's among that worksheet's rows, both from 0.
struct RowRef {
    int sheet = -1;
    int row = -1;
    bool isValid() const { return sheet >= 0 && row >= 0; }
    bool operator==(const RowRef &) const = default;
    auto operator<=>(const RowRef &) const = default;
};
Q_DECLARE_METATYPE(RowRef)

class Schedule {
public:
    std::vector<Worksheet> worksheets;

    bool isEmpty() const { return worksheets.empty(); }
    // All rows of every worksheet.
    qsizetype rowCount() const;
    bool contains(RowRef ref) const;
    ScheduleRow &row(RowRef ref) { return worksheets[size_t(ref.sheet)].rows[size_t(ref.row)]; }
    const ScheduleRow &row(RowRef ref) const { return worksheets[size_t(ref.sheet)].rows[size_t(ref.row)]; }

    // Every row in the schedule's order, with where it stands.
    void forEachRow(const std::function<void(RowRef, const ScheduleRow &)> &visit) const;
    void forEachRow(const std::function<void(RowRef, ScheduleRow &)> &visit);

    // The worksheet whose sheet index reads `sheetIndex`, or -1.
    int worksheetOfIndex(int sheetIndex) const;

    bool operator==(const Schedule &) const = default;
};
