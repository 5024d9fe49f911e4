#include "app/list/list_model.h"

#include "records/text_conversions.h"

#include <QColor>
#include <QCoreApplication>
#include <QSize>

namespace {

const QString LineBreak = QStringLiteral("\n");
// A row that holds no employee (a blank row, the signature under the table) is shown, greyed.
const QColor NoEmployeeText(140, 140, 140);

} // namespace

ListModel::ListModel(const Schedule &schedule, const int &shownSheet, QObject *parent)
    : QAbstractTableModel(parent), m_schedule(schedule), m_shownSheet(shownSheet)
{}

int ListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_shownSheet < 0 || size_t(m_shownSheet) >= m_schedule.worksheets.size())
        return 0;
    return int(m_schedule.worksheets[size_t(m_shownSheet)].rows.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int ListModel::lineCountOf(const ScheduleRow &row)
{
    return row.shownLineCount();
}

QString ListModel::cellText(const ScheduleRow &row, int column)
{
    QStringList lines;
    switch (column) {
    case ColOrder:
        return row.orderNumber;
    case ColPersonnel:
        return row.personnelNumber;
    case ColName: {
        // The name shows whenever there is one: an employee without a position is not anonymous.
        const QString name = trimBlanks(row.fullName);
        const QString position = trimBlanks(row.position);
        if (name.isEmpty() && position.isEmpty())
            return {};
        const int d = lineCountOf(row);
        const QString lead = d == 5 ? LineBreak + LineBreak : (d == 3 || d == 4) ? LineBreak : QString();
        return position.isEmpty() ? lead + name : lead + name + LineBreak + position;
    }
    case ColPeriods:
        for (const VacationPart &part : row.parts)
            lines << trimBlanks(part.period);
        return lines.join(LineBreak);
    case ColKinds:
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
            const QString &kind = row.part(k).kind;
            lines << QStringLiteral("  ") + (k == 1 ? kind : trimBlanks(kind));
        }
        return lines.join(LineBreak);
    case ColDays:
        for (const VacationPart &part : row.parts)
            lines << trimBlanks(part.days);
        return lines.join(LineBreak);
    case ColTotal: {
        const DayCountSum sum = sumDayCounts(row);
        return sum.valid() ? QString::number(sum.days) : QStringLiteral("?");
    }
    default:
        return {};
    }
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ScheduleRow &row = rowAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Only employees are numbered: whatever the row holds in the number's column stays in the
        // workbook, unshown. A blank row or a signature has no total of days either.
        if (!row.holdsEmployee()
            && (index.column() == ColOrder || (index.column() == ColTotal && !row.holdsVacationData())))
            return QString();
        return cellText(row, index.column());
    case Qt::ForegroundRole:
        if (!row.holdsEmployee())
            return NoEmployeeText;
        return QColor(index.column() == ColPeriods && row.mark == QStringLiteral("W") ? Qt::red : Qt::black);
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
        return QSize(ColumnWidths[size_t(index.column())], lineCountOf(row) * DefaultRowHeight);
    case Qt::ToolTipRole: {
        QStringList tips = findingsOf ? findingsOf(rowRef(index.row())) : QStringList();
        if (index.column() == ColTotal) {
            const DayCountSum sum = sumDayCounts(row);
            if (!sum.valid())
                // The conversion's own words, which the window shows in Russian like its other messages.
                tips.prepend(QCoreApplication::translate("TextConversions", "'%1' is not a valid integer value")
                                 .arg(sum.firstBad));
        }
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QChar(u'\n')));
    }
    case FindingsRole:
        return findingsOf ? findingsOf(rowRef(index.row())) : QStringList();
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
        QT_TR_NOOP(" No."),
        QT_TR_NOOP(" Pers. No."),
        QT_TR_NOOP(" Full name, position"),
        QT_TR_NOOP(" Vacation period"),
        QT_TR_NOOP("  Kind of vacation"),
        QT_TR_NOOP(" Days"),
        QT_TR_NOOP("Total"),
    };
    if (role == Qt::DisplayRole)
        return tr(titles[size_t(section)]);
    if (role == Qt::TextAlignmentRole)
        return int((section == ColName || section == ColKinds ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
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
    return rowAt(row).shownLineCount() * DefaultRowHeight;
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
