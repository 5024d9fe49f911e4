// The moves of vacation parts that a later move replaced. Columns 8 and 9 hold a part's latest
// move, as the T-7 wants it; each earlier one is a row of the service worksheet «Переносы
// отпусков» (a heading row, then one row a move in the order they were made), so that the workbook
// itself shows an inspector every move and its basis.
#pragma once

#include "records/schedule_row.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct EarlierMove {
    QString worksheet;       // the department's worksheet, by name
    QString personnelNumber; // the employee as columns 4 and 3 name him
    QString fullName;
    int part = 0;    // 1..5
    QString days;    // the part's day count while the move stood (column 5 as it stood)
    QString movedTo; // the expected start the move gave it (column 9 as it stood)
    QString basis;   // the document it was made on (column 8 as it stood)

    // Whether this is a move of part `part` of the employee of `row` on the worksheet: by personnel
    // number where both give one, else by full name (blanks around them aside).
    bool isOf(const QString &worksheetName, const ScheduleRow &row, int partNumber) const;

    // The row of the service worksheet: Лист, Таб. номер, Ф.И.О., Часть, Дней, Перенесён на,
    // Основание.
    QStringList cells() const;
    // nullopt for a row that names no part 1..5 or gives neither a new start nor a basis.
    static std::optional<EarlierMove> fromCells(const QStringList &cells);

    bool operator==(const EarlierMove &) const = default;
};

// The service worksheet's content: the moves it gives, and the rows it holds that are none, kept as
// they stand so that a save writes them back after the moves.
struct EarlierMoves {
    std::vector<EarlierMove> moves;
    std::vector<QStringList> unreadableRows;

    // Those of one part, in the order they were made.
    std::vector<EarlierMove> of(const QString &worksheetName, const ScheduleRow &row, int part) const;

    static QStringList headingCells();
    // The worksheet's rows from the first: the heading, the moves, the unreadable rows.
    QList<QStringList> rows() const;
    // The rows read back; the first is the heading (whatever it says) and empty rows are passed by.
    static EarlierMoves fromRows(const QList<QStringList> &rows);

    bool operator==(const EarlierMoves &) const = default;
};
