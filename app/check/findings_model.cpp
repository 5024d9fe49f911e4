#include "app/check/findings_model.h"

#include <QHash>

void FindingsModel::setFindings(std::vector<Finding> findings)
{
    beginResetModel();
    m_findings = std::move(findings);
    m_sheetOrder.clear();
    QHash<int, int> order;
    for (const Finding &finding : m_findings) {
        if (!order.contains(finding.sheetIndex))
            order.insert(finding.sheetIndex, int(order.size()));
        m_sheetOrder.push_back(order.value(finding.sheetIndex));
    }
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

namespace {

// The sentence without the name the employee or the worksheet column shows already.
QString withoutName(const Finding &finding)
{
    const QString prefix = finding.employee.isEmpty() ? sheetFindingText(finding.sheetName, QString())
                                                      : finding.employee + QStringLiteral(": ");
    return finding.text.startsWith(prefix) ? finding.text.mid(prefix.size()) : finding.text;
}

} // namespace

QString FindingsModel::detailText(const Finding &finding)
{
    // The sentence names the employee or the worksheet already; an employee's gets the place too.
    if (finding.row <= 0)
        return finding.text;
    return tr("%1, row %2").arg(finding.sheetName).arg(finding.row) + QStringLiteral(". ") + finding.text;
}

QVariant FindingsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Finding &finding = m_findings[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColSheet:
            return finding.sheetName;
        case ColRow:
            return finding.row > 0 ? QVariant(finding.row) : QVariant(QString());
        case ColEmployee:
            return finding.employee;
        case ColCode:
            return findingCodeWords(finding.code);
        case ColText:
            return withoutName(finding);
        }
        break;
    case Qt::ToolTipRole:
        return finding.text;
    case DetailRole:
        return detailText(finding);
    case CodeRole:
        return findingCodeName(finding.code);
    case SortRole:
        switch (index.column()) {
        case ColSheet:
        case ColRow:
            // Worksheet by worksheet in the workbook's order, then by row; the row inside.
            return qlonglong(m_sheetOrder[size_t(index.row())]) * (qlonglong(1) << 32) + finding.row;
        case ColEmployee:
            return finding.employee;
        case ColCode:
            return int(finding.code);
        case ColText:
            return withoutName(finding);
        }
        break;
    case RowRole:
        return QVariant::fromValue(finding.ref);
    case Qt::TextAlignmentRole:
        if (index.column() == ColRow)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    return {};
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColSheet:
        return tr("Worksheet");
    case ColRow:
        return tr("Row");
    case ColEmployee:
        return tr("Employee");
    case ColCode:
        return tr("Kind of finding");
    case ColText:
        return tr("Finding");
    }
    return {};
}
