// The card's entitlement grid as a table model: a title row, then one row per vacation period of
// the card's row (start, end, kind, days). It holds nothing but its row count, which follows the
// card's gridRowCount; every data() call reads the row and the current period anew.
// A period's day count and its start are typed in; the end and the kind are not.
#pragma once

#include <QAbstractTableModel>

class EmployeeCard;
struct EffectivePart;

class EntitlementModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 4;
    static constexpr int StartColumn = 0; // typed as dd.mm.yyyy, as a click on the calendar sets it
    static constexpr int DaysColumn = 3;
    static constexpr int MaxRowCount = 6; // the title row and five periods

    explicit EntitlementModel(const EmployeeCard &card, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The texts the cells of period row k show, without the look (periodStartText, periodEndText).
    static QString startText(const QString &period);
    static QString endText(const QString &period);

    // True when period `row` starts before the planning year: the computation leaves it alone,
    // and the grid shows it faded with a tooltip that says so.
    bool startsBeforePlanningYear(int row) const;

    // Brings the row count to the card's and tells the views that every cell may show
    // something else. Rows come and go at the end only.
    void refresh();
    // True while rows are being inserted or removed by refresh(): the view moves its current cell
    // then, and that move is not the user's choice of a period.
    bool resizing() const { return m_resizing; }

private:
    // Moved or begun: the period's effective dates are others than the planned ones.
    static bool isShifted(const EffectivePart &part);
    static bool hasUnreadableYearText(const EffectivePart &part);
    // "Запланирован: ...", the move and its basis, the actual start, the carry-over into the next year.
    QString yearToolTip(int row, const EffectivePart &part) const;

    const EmployeeCard &m_card;
    int m_rows;
    bool m_resizing = false;
};
