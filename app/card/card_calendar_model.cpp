#include "app/card/card_calendar_model.h"

#include "app/kind_colour.h"
#include "app/widgets/look.h"
#include "calendar/employee_card.h"
#include "calendar/effective_part.h"
#include "records/text_conversions.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringList>

namespace {

const QColor TitleYellow(255, 255, 128);
const QColor CornerYellow(245, 222, 7);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

// Weekday of a column 1..37: Monday 1 ... Sunday 7.
int weekdayOf(int column)
{
    return (column - 1) % 7 + 1;
}

// A planned day of a period that was moved or has begun: its kind's colour, faint.
QColor faint(const QColor &colour)
{
    return QColor((colour.red() + 3 * 255) / 4, (colour.green() + 3 * 255) / 4, (colour.blue() + 3 * 255) / 4);
}

} // namespace

CardCalendarModel::CardCalendarModel(const EmployeeCard &card, const QDate &viewStart, QObject *parent)
    : QAbstractTableModel(parent), m_card(card), m_viewStart(viewStart)
{
    readYearSpans();
}

void CardCalendarModel::readYearSpans()
{
    for (int p = 1; p <= ScheduleRow::MaxParts; ++p) {
        YearSpan &span = m_spans[size_t(p)];
        span = YearSpan{};
        const VacationPart &part = m_card.row().part(p);
        if (isBlank(part.actualStart) && isBlank(part.expectedStart))
            continue;
        const EffectivePart effective = m_card.effective(p);
        if (effective.source != EffectivePart::Source::Moved && effective.source != EffectivePart::Source::Actual)
            continue;
        span.shifted = true;
        if (effective.firstDay.isValid() && effective.hasEnd()) {
            span.first = effective.firstDay;
            span.last = effective.end;
        }
    }
}

// What a day cell looks like: the kind of day first, then the periods counting it, then overlap.
CardCalendarModel::DayLook CardCalendarModel::lookOfDay(int dayNumber) const
{
    DayLook look;
    const ProductionCalendar &calendar = m_card.calendar();
    const int dayKind = calendar.dayKinds[dayNumber];
    switch (dayKind) {
    case DayKind::SaturdayOff:
    case DayKind::SundayOff:
        look.text = Red;
        break;
    case DayKind::Shortened:
        look.text = Blue;
        break;
    case DayKind::Holiday:
        look.background = Red;
        look.text = White;
        break;
    default:
        break;
    }
    const QDate date = calendar.dateOf(dayNumber);
    int marks = 0;
    bool plannedOnly = false;
    for (int p = 1; p <= ScheduleRow::MaxParts; ++p) {
        const YearSpan &span = m_spans[size_t(p)];
        const QColor colour = QColor::fromRgb(kindColour(m_card.row().part(p).kind));
        // The effective days of a moved or begun period count as the planned ones of the others:
        // a public holiday inside is no vacation day and keeps its red.
        const bool effectiveDay = span.shifted && dayKind != DayKind::Holiday && date >= span.first && date <= span.last
                                  && span.first.isValid();
        if (effectiveDay || (!span.shifted && m_card.marks()[dayNumber][p] == 1)) {
            ++marks;
            look.background = colour;
            look.underline = p == m_card.currentPeriod();
            continue;
        }
        // Where it was planned is shown, faintly, under whatever else the day is.
        if (span.shifted && m_card.marks()[dayNumber][p] == 1 && marks == 0) {
            look.background = faint(colour);
            plannedOnly = true;
        }
    }
    if (marks >= 2) {
        look.background = Blue;
        look.text = White;
    } else if (marks == 0 && plannedOnly && dayKind != DayKind::Holiday) {
        look.text = QColor(128, 128, 128);
    }
    return look;
}

int CardCalendarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int CardCalendarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

Qt::ItemFlags CardCalendarModel::flags(const QModelIndex &index) const
{
    // The title row and the month column are fixed: they never become the current cell.
    if (!index.isValid() || index.row() == 0 || index.column() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QDate CardCalendarModel::monthOf(int row) const
{
    if (row < 1 || row >= RowCount || !m_viewStart.isValid())
        return {};
    return m_viewStart.addMonths(row - 1);
}

QDate CardCalendarModel::dateAt(int row, int column) const
{
    const QDate month = monthOf(row);
    if (!month.isValid() || column < 1 || column >= ColumnCount)
        return {};
    const int first = month.dayOfWeek();
    const int day = column - first + 1;
    if (day < 1 || day > month.daysInMonth())
        return {};
    return month.addDays(day - 1);
}

int CardCalendarModel::dayNumberAt(int row, int column) const
{
    const QDate date = dateAt(row, column);
    const ProductionCalendar &calendar = m_card.calendar();
    if (!date.isValid() || !calendar.calendarStart.isValid())
        return 0;
    const int number = calendar.dayNumber(date);
    return ProductionCalendar::hasDay(number) ? number : 0;
}

QString CardCalendarModel::monthTitle(const QDate &month)
{
    return QStringLiteral("  %1.%2 %3")
        .arg(month.month(), 2, 10, QChar(u'0'))
        .arg(month.year())
        .arg(monthCaption(month.month()));
}

QString CardCalendarModel::weekdayTitle(int column)
{
    static const char *const titles[7] = {
        QT_TRANSLATE_NOOP("CardCalendarModel", "Mo"), QT_TRANSLATE_NOOP("CardCalendarModel", "Tu"),
        QT_TRANSLATE_NOOP("CardCalendarModel", "We"), QT_TRANSLATE_NOOP("CardCalendarModel", "Th"),
        QT_TRANSLATE_NOOP("CardCalendarModel", "Fr"), QT_TRANSLATE_NOOP("CardCalendarModel", "SA"),
        QT_TRANSLATE_NOOP("CardCalendarModel", "SU"),
    };
    if (column < 1 || column >= ColumnCount)
        return {};
    return tr(titles[weekdayOf(column) - 1]);
}

bool CardCalendarModel::isWeekendColumn(int column)
{
    return column >= 1 && column < ColumnCount && weekdayOf(column) >= 6;
}

QVariant CardCalendarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= RowCount || index.column() >= ColumnCount)
        return {};
    const int row = index.row();
    const int column = index.column();

    if (row == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return weekdayTitle(column);
        case Qt::BackgroundRole:
            return QBrush(column == 0 ? CornerYellow : TitleYellow);
        case Qt::ForegroundRole:
            return QBrush(isWeekendColumn(column) ? Red : Black);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::FontRole:
            return gridCellFont(false);
        default:
            return {};
        }
    }
    if (column == 0) {
        switch (role) {
        case Qt::DisplayRole:
            return monthTitle(monthOf(row));
        case Qt::BackgroundRole:
            return QBrush(TitleYellow);
        case Qt::ForegroundRole:
            return QBrush(Black);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::FontRole:
            return gridCellFont(false);
        default:
            return {};
        }
    }
    return dayCellData(row, column, role);
}

// "01.05.2013, праздник" or "06.05.2013, рабочий день; отпуск: Основной".
QString CardCalendarModel::dayToolTip(const QDate &date, int dayNumber) const
{
    QString tip = formatDate(date);
    if (dayNumber == 0)
        return tip;
    switch (m_card.calendar().dayKinds[dayNumber]) {
    case DayKind::Shortened:
        tip += tr(", shortened day");
        break;
    case DayKind::SaturdayOff:
    case DayKind::SundayOff:
        tip += tr(", day off");
        break;
    case DayKind::Holiday:
        tip += tr(", public holiday");
        break;
    default:
        tip += tr(", working day");
        break;
    }
    QStringList kinds;
    QStringList planned;
    for (int p = 1; p <= ScheduleRow::MaxParts; ++p) {
        const YearSpan &span = m_spans[size_t(p)];
        const QString &kind = m_card.row().part(p).kind;
        const bool marked = m_card.marks()[dayNumber][p] == 1;
        if (!span.shifted && marked)
            kinds << kind;
        else if (span.shifted && span.first.isValid() && date >= span.first && date <= span.last)
            kinds << kind;
        else if (span.shifted && marked)
            planned << kind;
    }
    if (!kinds.isEmpty())
        tip += tr("; vacation: %1").arg(kinds.join(QStringLiteral(", ")));
    if (!planned.isEmpty())
        tip += tr("; planned before it was moved: %1").arg(planned.join(QStringLiteral(", ")));
    return tip;
}

QVariant CardCalendarModel::dayCellData(int row, int column, int role) const
{
    const QDate date = dateAt(row, column);
    const int number = dayNumberAt(row, column);
    DayLook look;
    if (number != 0)
        look = lookOfDay(number);

    switch (role) {
    case Qt::DisplayRole:
        return date.isValid() ? QVariant(QString::number(date.day())) : QVariant();
    case Qt::BackgroundRole:
        return QBrush(look.background);
    case Qt::ForegroundRole:
        return QBrush(look.text);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignTop);
    case Qt::FontRole:
        return gridCellFont(look.underline);
    case Qt::ToolTipRole:
        return date.isValid() ? QVariant(dayToolTip(date, number)) : QVariant();
    default:
        return {};
    }
}

void CardCalendarModel::refresh()
{
    readYearSpans();
    emit dataChanged(index(0, 0), index(RowCount - 1, ColumnCount - 1));
}
