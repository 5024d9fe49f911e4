#include "app/card/entitlement_model.h"

#include "app/kind_colour.h"
#include "app/widgets/look.h"
#include "calendar/employee_card.h"
#include "records/text_conversions.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <algorithm>

namespace {

const QColor FixedColour(40, 83, 172);
const QColor EditableColour(255, 255, 255); // the "Дни" cells, the only ones typed in
const QColor MutedText(96, 96, 96);

// A period that is not computed for the planning year: its kind's colour faded towards grey.
QColor muted(const QColor &colour)
{
    const QColor grey(214, 214, 214);
    return QColor((colour.red() + 3 * grey.red()) / 4, (colour.green() + 3 * grey.green()) / 4,
                  (colour.blue() + 3 * grey.blue()) / 4);
}

const QColor ShiftedText(0, 0, 150); // the dates of a period moved or begun

int clampedRows(int rows)
{
    return std::clamp(rows, 2, EntitlementModel::MaxRowCount);
}

} // namespace

EntitlementModel::EntitlementModel(const EmployeeCard &card, QObject *parent)
    : QAbstractTableModel(parent), m_card(card), m_rows(clampedRows(card.gridRowCount()))
{}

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

QString EntitlementModel::startText(const QString &period)
{
    return periodStartText(period);
}

QString EntitlementModel::endText(const QString &period)
{
    return periodEndText(period);
}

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
    const EffectivePart effective = m_card.effective(row);
    const bool shifted = isShifted(effective);
    if (role == Qt::ToolTipRole && (shifted || hasUnreadableYearText(effective)))
        return yearToolTip(row, effective);
    if (role == Qt::ToolTipRole && column == StartColumn && !startsBeforePlanningYear(row))
        return tr("Type the start as dd.mm.yyyy, or click its day in the calendar");

    const bool beforeYear = startsBeforePlanningYear(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A moved or begun period shows where it is now; what was planned is in its tooltip and
        // faint on the calendar.
        switch (column) {
        case 0:
            return shifted && role == Qt::DisplayRole ? formatDate(effective.start) : startText(period);
        case 1:
            if (shifted && role == Qt::DisplayRole)
                return effective.hasEnd() ? formatDate(effective.end) : QString();
            return endText(period);
        case 2:
            // A mark short enough for the column; the tooltip says what it means.
            if (role == Qt::DisplayRole && effective.source == EffectivePart::Source::Actual)
                return tr("%1 ✓").arg(kind);
            if (role == Qt::DisplayRole && effective.source == EffectivePart::Source::Moved)
                return tr("%1 →").arg(kind);
            return kind;
        default:
            return days;
        }
    case Qt::BackgroundRole: {
        const QColor colour = QColor::fromRgb(kindColour(kind));
        return QBrush(beforeYear ? muted(colour) : colour);
    }
    case Qt::ForegroundRole:
        if (shifted && column <= 1)
            return QBrush(ShiftedText);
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

bool EntitlementModel::isShifted(const EffectivePart &part)
{
    return part.source == EffectivePart::Source::Moved || part.source == EffectivePart::Source::Actual;
}

bool EntitlementModel::hasUnreadableYearText(const EffectivePart &part)
{
    return part.expectedUnreadable || part.actualUnreadable;
}

QString EntitlementModel::yearToolTip(int row, const EffectivePart &part) const
{
    const VacationPart &texts = m_card.row().part(row);
    QStringList lines;
    const QString planned = trimBlanks(texts.period);
    lines << (planned.isEmpty() ? tr("Planned: no dates") : tr("Planned: %1").arg(planned));
    if (part.isMoved())
        lines << tr("Moved to %1").arg(formatDate(part.expectedStart));
    else if (part.expectedUnreadable)
        lines << tr("Moved to: \"%1\" is no date").arg(trimBlanks(texts.expectedStart));
    if (!trimBlanks(texts.transferBasis).isEmpty())
        lines << tr("Basis: %1").arg(trimBlanks(texts.transferBasis));
    if (part.hasBegun())
        lines << tr("Began on %1").arg(formatDate(part.actualStart));
    else if (part.actualUnreadable)
        lines << tr("Began on: \"%1\" is no date").arg(trimBlanks(texts.actualStart));
    if (part.movedToNextYear())
        lines << tr("Carried over into %1 (art. 124 of the Labour Code)").arg(part.expectedStart.year());
    return lines.join(QLatin1Char('\n'));
}

bool EntitlementModel::startsBeforePlanningYear(int row) const
{
    if (row < 1 || row > ScheduleRow::MaxParts)
        return false;
    const QString &period = m_card.row().part(row).period;
    QDate start;
    const QDate yearStart = m_card.calendar().calendarStart;
    return !period.isEmpty() && tryParseDate(period.left(10), start) && yearStart.isValid() && start < yearStart;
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
