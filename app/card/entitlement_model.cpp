#include "app/card/entitlement_model.h"

#include "app/kind_colour.h"
#include "app/widgets/look.h"
#include "calendar/employee_card.h"
#include "records/text_conversions.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

namespace {

const QColor FixedColour(40, 83, 172);
const QColor EditableColour(255, 255, 255);   // the "Дни" cells, the only ones typed in
const QColor MutedText(96, 96, 96);

// A period that is not computed for the planning year: its kind's colour faded towards grey.
QColor muted(const QColor &colour)
{
    const QColor grey(214, 214, 214);
    return QColor((colour.red() + 3 * grey.red()) / 4, (colour.green() + 3 * grey.green()) / 4,
                  (colour.blue() + 3 * grey.blue()) / 4);
}

int clampedRows(int rows) { return std::clamp(rows, 2, EntitlementModel::MaxRowCount); }

} // namespace

EntitlementModel::EntitlementModel(const EmployeeCard &card, QObject *parent)
    : QAbstractTableModel(parent), m_card(card), m_rows(clampedRows(card.gridRowCount()))
{
}

int EntitlementModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int EntitlementModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags EntitlementModel::flags(const QModelIndex &index) const
{
    // The title row, the end and the kind are fixed: no focus, no editing.
    if (!index.isValid() || index.row() == 0 || (index.column() != DaysColumn && index.column() != StartColumn))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QString EntitlementModel::startText(const QString &period) { return periodStartText(period); }

QString EntitlementModel::endText(const QString &period) { return periodEndText(period); }

QVariant EntitlementModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || index.column() >= ColumnCount)
        return {};
    const int row = index.row();
    const int column = index.column();

    if (role == Qt::FontRole)
        return gridCellFont(row == m_card.currentPeriod());

    if (row == 0) {
        static const char *const titles[ColumnCount] = {
            QT_TRANSLATE_NOOP("EntitlementModel", "Start"), QT_TRANSLATE_NOOP("EntitlementModel", "End"),
            QT_TRANSLATE_NOOP("EntitlementModel", "Kind of vacation"), QT_TRANSLATE_NOOP("EntitlementModel", "Days")};
        switch (role) {
        case Qt::DisplayRole:
            // The space keeps the caption off the cell's edge.
            return QString(QLatin1Char(' ') + tr(titles[column]));
        case Qt::BackgroundRole:
            return QBrush(FixedColour);
        case Qt::ForegroundRole:
            return QBrush(Qt::white);
        case Qt::TextAlignmentRole:
            return int((column <= 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    const VacationPart &part = m_card.row().part(row);
    const QString &days = part.days;
    const QString &period = part.period;
    const QString &kind = part.kind;
    // The start's editor opens on the start the period has.
    if (role == Qt::EditRole && column == StartColumn)
        return startText(period);
    if (trimBlanks(days).isEmpty()) {
        // A row without a day count keeps the grid's plain look: the fixed colour, or the
        // window's in "Дни". Dates it holds still show, so that nothing the record holds is hidden.
        switch (role) {
        case Qt::DisplayRole:
            return column == 0 ? startText(period) : column == 1 ? endText(period) : QVariant();
        case Qt::BackgroundRole:
            return QBrush(column == DaysColumn ? EditableColour : FixedColour);
        case Qt::ForegroundRole:
            return QBrush(column == DaysColumn ? Qt::black : Qt::white);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignHCenter | Qt::AlignTop);
        case Qt::ToolTipRole:
            return period.isEmpty() ? QVariant() : QVariant(tr("No day count given"));
        default:
            return {};
        }
    }
    if (role == Qt::ToolTipRole && column == StartColumn && !startsBeforePlanningYear(row))
        return tr("Type the start as dd.mm.yyyy, or click its day in the calendar");

    const bool beforeYear = startsBeforePlanningYear(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case 0:
            return startText(period);
        case 1:
            return endText(period);
        case 2:
            return kind;
        default:
            return days;
        }
    case Qt::BackgroundRole: {
        const QColor colour = QColor::fromRgb(kindColour(kind));
        return QBrush(beforeYear ? muted(colour) : colour);
    }
    case Qt::ForegroundRole:
        return QBrush(beforeYear ? MutedText : QColor(Qt::black));
    case Qt::TextAlignmentRole:
        return int((column == 2 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    case Qt::ToolTipRole:
        if (beforeYear)
            return tr("The period starts before %1: it is not calculated for this year and not marked in the calendar")
                .arg(m_card.calendar().calendarStart.year());
        return {};
    default:
        return {};
    }
}

bool EntitlementModel::startsBeforePlanningYear(int row) const
{
    if (row < 1 || row > ScheduleRow::MaxParts)
        return false;
    const QString &period = m_card.row().part(row).period;
    QDate start;
    const QDate yearStart = m_card.calendar().calendarStart;
    return !period.isEmpty() && tryParseDate(period.left(10), start) && yearStart.isValid()
        && start < yearStart;
}

void EntitlementModel::refresh()
{
    const int wanted = clampedRows(m_card.gridRowCount());
    m_resizing = true;
    if (wanted > m_rows) {
        beginInsertRows({}, m_rows, wanted - 1);
        m_rows = wanted;
        endInsertRows();
    } else if (wanted < m_rows) {
        beginRemoveRows({}, wanted, m_rows - 1);
        m_rows = wanted;
        endRemoveRows();
    }
    m_resizing = false;
    emit dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
}
