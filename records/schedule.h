// The schedule of a workbook: its department worksheets in the workbook's order, each with its
// rows. The pages, the checks, the documents and the saves all read and change this; the record
// line is only how it is read and written as text.
#pragma once

#include "records/earlier_moves.h"
#include "records/worksheet.h"

#include <QList>
#include <QStringList>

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

// A service worksheet of the workbook (records/service_worksheets.h) as a load found it: its place
// among the workbook's sheets (-1 when the workbook has none) and how many rows and columns it
// held, which a save writing it anew empties.
struct ServiceSheetPlace {
    int sheet = -1;
    int rows = 0;
    int columns = 0;
    bool operator==(const ServiceSheetPlace &) const = default;
};
struct ServiceSheetPlaces {
    ServiceSheetPlace moves;
    ServiceSheetPlace noticeRegister;
    bool operator==(const ServiceSheetPlaces &) const = default;
};

class Schedule {
public:
    std::vector<Worksheet> worksheets;
    // The earlier moves of parts, from «Переносы отпусков».
    EarlierMoves earlierMoves;
    // «Журнал уведомлений» row by row as it stands, the heading first; the register's rules are the
    // checks' (check/notice_register_sheet.h reads and writes these rows).
    QList<QStringList> noticeRegisterRows;
    ServiceSheetPlaces servicePlaces;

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
