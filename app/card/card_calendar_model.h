// The card's year calendar as a table model: 13 rows (the weekday titles, then twelve months from
// viewStart) by 38 columns (the month titles, then 37 weekday columns). It holds nothing itself:
// every data() call reads the production calendar, the period marks and the card's row anew.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <array>

class EmployeeCard;

class CardCalendarModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RowCount = 13;
    static constexpr int ColumnCount = 38;

    // viewStart is the window's viewStart, always the first day of a month.
    CardCalendarModel(const EmployeeCard &card, const QDate &viewStart, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The first day of the month shown in row 1..12 (invalid for other rows).
    QDate monthOf(int row) const;
    // The date in a cell, or an invalid date when the cell is not a day of its row's month.
    QDate dateAt(int row, int column) const;
    // Its day number in the production calendar; 0 when the cell is not a day or lies outside it.
    int dayNumberAt(int row, int column) const;

    // "  01.2013 Январь": two blanks, the month in two digits, the year, the month's name.
    static QString monthTitle(const QDate &month);
    static QString weekdayTitle(int column);
    static bool isWeekendColumn(int column);

    // Everything the cells show may have changed: the view, the marks, the current period.
    void refresh();

private:
    // Where each period is as the year lives it: a moved or begun one shows its planned days
    // faintly and its effective days in its kind's colour. Read anew at every refresh().
    struct YearSpan {
        bool shifted = false;
        QDate first; // the effective days that count, holidays inside left unmarked
        QDate last;
    };
    struct DayLook {
        QColor background = QColor(255, 255, 255);
        QColor text = QColor(0, 0, 0);
        bool underline = false;
    };
    void readYearSpans();
    DayLook lookOfDay(int dayNumber) const;

    QVariant dayCellData(int row, int column, int role) const;
    QString dayToolTip(const QDate &date, int dayNumber) const;

    const EmployeeCard &m_card;
    const QDate &m_viewStart;
    std::array<YearSpan, 6> m_spans; // by period, 1..5
};
