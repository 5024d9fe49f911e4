#include "app/list/list_model.h"

#include "records/employee_line.h"
#include "records/line_fields.h"
#include "records/field_numbers.h"
#include "records/text_conversions.h"

#include <QColor>
#include <QSize>

namespace {

const QString LineBreak = QStringLiteral("\n");
// A row that holds no employee (a blank row, the signature under the table) is shown, greyed.
const QColor NoEmployeeText(140, 140, 140);

} // namespace

ListModel::ListModel(const QStringList &records, const int &firstLine, const int &lastLine,
                     QObject *parent)
    : QAbstractTableModel(parent), m_records(records), m_firstLine(firstLine), m_lastLine(lastLine)
{
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_firstLine < 1 || m_lastLine < m_firstLine)
        return 0;
    // A record list shorter than the range would be a fault elsewhere; never address past it.
    const int last = std::min<int>(m_lastLine, int(m_records.size()) - 1);
    return std::max(0, last - m_firstLine + 1);
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int ListModel::lineCountOf(const RecordFields &rec)
{
    return shownLineCount(rec.field(Field::LineCount));
}

bool ListModel::total(const RecordFields &rec, int &sum, QString &bad)
{
    sum = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString days = trimBlanks(rec.field(Field::days(k)));
        if (days.isEmpty())
            continue;
        int value = 0;
        if (!tryParseInteger(days, value)) {
            bad = days;
            return false;
        }
        sum += value;
    }
    return true;
}

QString ListModel::cellText(const RecordFields &rec, int column)
{
    QStringList lines;
    switch (column) {
    case ColOrder:
        return rec.field(Field::OrderNumber);
    case ColPersonnel:
        return rec.field(Field::PersonnelNumber);
    case ColName: {
        // The name shows whenever there is one: an employee without a position is not anonymous.
        const QString name = trimBlanks(rec.field(Field::FullName));
        const QString position = trimBlanks(rec.field(Field::Position));
        if (name.isEmpty() && position.isEmpty())
            return {};
        const int d = lineCountOf(rec);
        const QString lead = d == 5 ? LineBreak + LineBreak : (d == 3 || d == 4) ? LineBreak : QString();
        return position.isEmpty() ? lead + name : lead + name + LineBreak + position;
    }
    case ColPeriods:
        for (int k = 1; k <= Field::MaxPeriods; ++k)
            lines << trimBlanks(rec.field(Field::period(k)));
        return lines.join(LineBreak);
    case ColKinds:
        for (int k = 1; k <= Field::MaxPeriods; ++k) {
            const QString kind = rec.field(Field::kind(k));
            lines << QStringLiteral("  ") + (k == 1 ? kind : trimBlanks(kind));
        }
        return lines.join(LineBreak);
    case ColDays:
        for (int k = 1; k <= Field::MaxPeriods; ++k)
            lines << trimBlanks(rec.field(Field::days(k)));
        return lines.join(LineBreak);
    case ColTotal: {
        int sum = 0;
        QString bad;
        return total(rec, sum, bad) ? QString::number(sum) : QStringLiteral("?");
    }
    default:
        return {};
    }
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RecordFields rec = splitRecord(m_records.at(lineIndex(index.row())));
    switch (role) {
    case Qt::DisplayRole:
        // Only employees are numbered: whatever the row holds in the number's column stays in the
        // workbook, unshown. A blank row or a signature has no total of days either.
        if (!isEmployeeLine(rec)
            && (index.column() == ColOrder || (index.column() == ColTotal && !hasVacationData(rec))))
            return QString();
        return cellText(rec, index.column());
    case Qt::ForegroundRole:
        if (!isEmployeeLine(rec))
            return NoEmployeeText;
        return QColor(index.column() == ColPeriods && rec.field(Field::Mark) == QStringLiteral("W")
                          ? Qt::red : Qt::black);
    case Qt::TextAlignmentRole:
        switch (index.column()) {
        case ColOrder:
        case ColPersonnel:
            return int(Qt::AlignCenter);
        case ColName:
        case ColKinds:
            return int(Qt::AlignLeft | Qt::AlignTop);
        default:
            return int(Qt::AlignHCenter | Qt::AlignTop);
        }
    case Qt::SizeHintRole:
        return QSize(ColumnWidths[size_t(index.column())], lineCountOf(rec) * DefaultRowHeight);
    case Qt::ToolTipRole: {
        QStringList tips = findingsOf ? findingsOf(lineIndex(index.row())) : QStringList();
        if (index.column() == ColTotal) {
            int sum = 0;
            QString bad;
            if (!total(rec, sum, bad))
                tips.prepend(QStringLiteral("'%1' is not a valid integer value").arg(bad));
        }
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QChar(u'\n')));
    }
    case FindingsRole:
        return findingsOf ? findingsOf(lineIndex(index.row())) : QStringList();
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Translated at each call, not once: a title kept from before the translations were installed
    // would stay in the sources' English.
    static const std::array<const char *, ColumnCount> titles{
        QT_TR_NOOP(" No."), QT_TR_NOOP(" Pers. No."), QT_TR_NOOP(" Full name, position"),
        QT_TR_NOOP(" Vacation period"), QT_TR_NOOP("  Kind of vacation"), QT_TR_NOOP(" Days"),
        QT_TR_NOOP("Total"),
    };
    if (role == Qt::DisplayRole)
        return tr(titles[size_t(section)]);
    if (role == Qt::TextAlignmentRole)
        return int((section == ColName || section == ColKinds ? Qt::AlignLeft : Qt::AlignHCenter)
                   | Qt::AlignVCenter);
    return {};
}

std::array<int, ListModel::ColumnCount> ListModel::columnWidthsFor(const QFontMetrics &metrics)
{
    std::array<int, ColumnCount> widths = ColumnWidths;
    // Two pixels of margin on each side, as the delegate draws, and one for the grid line.
    const int order = metrics.horizontalAdvance(QStringLiteral("00000")) + 2 * 2 + 1;
    const int extra = std::max(0, order - widths[ColOrder]);
    widths[ColOrder] += extra;
    widths[ColName] -= extra;
    return widths;
}

int ListModel::rowHeight(int row) const
{
    if (row < 0 || row >= rowCount())
        return 2 * DefaultRowHeight;
    const LineFields fields(m_records.at(lineIndex(row)), Field::LineCount);
    return shownLineCount(fields.field(Field::LineCount)) * DefaultRowHeight;
}

void ListModel::rowsChanged(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

void ListModel::linesChanged()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, ColumnCount - 1));
}
