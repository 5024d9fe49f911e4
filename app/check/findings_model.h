// The findings of the workbook's checks as a table: worksheet, row, employee, code and what is
// wrong. SortRole gives each column the order a reader expects: worksheets in the workbook's order
// and then by row, codes in the checks' order.
#pragma once

#include "check/schedule_check.h"

#include <QAbstractTableModel>
#include <vector>

class FindingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColSheet, ColRow, ColEmployee, ColCode, ColText, ColumnCount };
    // DetailRole: the whole finding as the line under the table says it; CodeRole: its code as
    // the command line prints it ("no-days"), where the table shows the words.
    enum Role { SortRole = Qt::UserRole + 1, RowRole, DetailRole, CodeRole };

    explicit FindingsModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    // The findings in the workbook's order (as ScheduleCheck gives them).
    void setFindings(std::vector<Finding> findings);
    const Finding &findingAt(int row) const { return m_findings.at(size_t(row)); }
    // "Склад, строка 7. Орлов Олег: ...": where the finding is and all it says.
    static QString detailText(const Finding &finding);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Finding> m_findings;
    std::vector<int> m_sheetOrder; // per finding: its worksheet's place in the workbook
};
