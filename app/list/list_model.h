// The list page's grid model: one row per line of the shown worksheet, seven columns, every cell
// read from its record line at each call, so the grid itself holds nothing. A row that holds no
// employee (a blank row, the signature under the table) is greyed and has no order number.
#pragma once

#include "records/record_fields.h"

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

    // Reads the window's record list and the shown worksheet's firstLine and lastLine as they are
    // at each call.
    ListModel(const QStringList &records, const int &firstLine, const int &lastLine,
              QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The record list index that data row `row` (from 0) shows.
    int lineIndex(int row) const { return row + m_firstLine; }

    // The checks' findings about the employee line at a record list index; none when unset.
    std::function<QStringList(int line)> findingsOf;

    // Brackets a change of the record list or of the shown worksheet.
    void beginChange() { beginResetModel(); }
    void endChange() { endResetModel(); }
    // Every shown line may have a new text (a card commit, recalculation).
    void linesChanged();
    // Data rows first..last (from 0) have new texts (reordering).
    void rowsChanged(int first, int last);

    // The height of data row `row` (from 0): its employee's line count (at least 2) times the
    // default row height. Read without splitting the whole line, as the list sizes every row.
    int rowHeight(int row) const;

    // The cell texts, from the split of an employee line (line breaks are "\n").
    static int lineCountOf(const RecordFields &rec);    // field 8, at least 2
    static QString cellText(const RecordFields &rec, int column);
    // The "Всего" cell: the sum of the days, or false when a day count is not a whole number
    // (then `bad` holds that text).
    static bool total(const RecordFields &rec, int &sum, QString &bad);

private:
    const QStringList &m_records;
    const int &m_firstLine;
    const int &m_lastLine;
};
