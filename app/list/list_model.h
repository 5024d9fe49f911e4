// The list page's grid model: one row per row of the shown worksheet, seven columns, every cell
// read from the schedule's row at each call, so the grid itself holds nothing. A row that holds no
// employee (a blank row, the signature under the table) is greyed and has no order number.
#pragma once

#include "records/schedule.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QStringList>
#include <array>
#include <functional>

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColOrder, ColPersonnel, ColName, ColPeriods, ColKinds, ColDays, ColTotal, ColumnCount };
    // The sentences of the checks about a row's employee (a QStringList, empty when there are none).
    enum Role { FindingsRole = Qt::UserRole + 1 };

    static constexpr int DefaultRowHeight = 18;
    static constexpr std::array<int, ColumnCount> ColumnWidths{30, 70, 330, 150, 100, 40, 40};
    // The widths for the grid's font: the order number column as wide as five digits need (an
    // order number of a large works has them), taken from the name column so the grid keeps its
    // width.
    static std::array<int, ColumnCount> columnWidthsFor(const QFontMetrics &metrics);

    // Reads the window's schedule and the shown worksheet (its place among the schedule's
    // worksheets, -1 for none) as they are at each call.
    ListModel(const Schedule &schedule, const int &shownSheet, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Where the row that data row `row` (from 0) shows stands in the schedule.
    RowRef rowRef(int row) const { return RowRef{m_shownSheet, row}; }

    // The checks' findings about the employee of a row; none when unset.
    std::function<QStringList(RowRef row)> findingsOf;

    // Brackets a change of the schedule or of the shown worksheet.
    void beginChange() { beginResetModel(); }
    void endChange() { endResetModel(); }
    // Every shown row may have new texts (a card commit, recalculation).
    void linesChanged();
    // Data rows first..last (from 0) have new texts (reordering).
    void rowsChanged(int first, int last);

    // The height of data row `row` (from 0): its employee's line count (at least 2) times the
    // default row height.
    int rowHeight(int row) const;

    // The cell texts of a row (line breaks are "\n").
    static int lineCountOf(const ScheduleRow &row); // the line count, at least 2
    static QString cellText(const ScheduleRow &row, int column);

private:
    const ScheduleRow &rowAt(int row) const { return m_schedule.row(rowRef(row)); }

    const Schedule &m_schedule;
    const int &m_shownSheet;
};
