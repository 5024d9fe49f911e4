#include "app/overview/absence_chart_painter.h"

#include "app/kind_colour.h"
#include "calendar/vacation_kinds.h"
#include "app/widgets/look.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <functional>
#include <algorithm>
#include <cmath>

namespace {

const QColor HeaderColour(240, 251, 255);
const QColor GridColour(200, 214, 230);
const QColor MonthLineColour(120, 150, 190);
const QColor DayOffColour(226, 234, 245);
const QColor HolidayColour(255, 212, 212);
const QColor OddRowColour(248, 251, 255);
const QColor OverlapColour(190, 0, 0);

} // namespace

AbsenceChartPainter::AbsenceChartPainter(const DepartmentAbsences &absences, const ProductionCalendar &calendar,
                                         AbsenceChartGeometry geometry, std::optional<int> awayLimit)
    : m_absences(absences), m_calendar(calendar), m_geometry(geometry), m_awayLimit(awayLimit),
      m_font(fontOf(QStringLiteral("Tahoma"), 11)), m_smallFont(fontOf(QStringLiteral("Tahoma"), 9))
{}

double AbsenceChartPainter::dayLeft(int day, int left, int xOffset) const
{
    return left + m_geometry.nameWidth + day * m_geometry.dayWidth - xOffset;
}

int AbsenceChartPainter::dayAt(int x, int xOffset) const
{
    const double inDays = x - m_geometry.nameWidth + xOffset;
    if (x < m_geometry.nameWidth || inDays < 0)
        return -1;
    const int day = int(inDays / m_geometry.dayWidth);
    return day < m_absences.dayCount() ? day : -1;
}

int AbsenceChartPainter::rowAt(int y, int yOffset) const
{
    const int inRows = y - m_geometry.headerHeight() + yOffset;
    if (y < m_geometry.headerHeight() || inRows < 0)
        return -1;
    const int row = inRows / m_geometry.rowHeight;
    return row < int(m_absences.employees().size()) ? row : -1;
}

bool AbsenceChartPainter::inStrip(int y) const
{
    const int top = m_geometry.monthHeight + m_geometry.dayHeight();
    return y >= top && y < top + m_geometry.stripHeight;
}

QColor AbsenceChartPainter::stripColour(int away) const
{
    if (away == 0)
        return Qt::white;
    if (m_awayLimit && away > *m_awayLimit)
        return QColor(214, 40, 40);
    // Below the limit, or without one, the shade deepens with the share of the department away:
    // from a pale to a deep amber, so the busy weeks stand out even at a year's width.
    const int employees = std::max<int>(1, int(m_absences.employees().size()));
    const double share = std::min(1.0, double(away) / employees);
    const double depth = m_awayLimit ? std::min(1.0, double(away) / std::max(1, *m_awayLimit)) : share;
    const auto mix = [depth](int pale, int deep) { return int(pale + (deep - pale) * depth); };
    return QColor(mix(255, 235), mix(236, 130), mix(179, 0));
}

void AbsenceChartPainter::paintDayShading(QPainter &painter, int left, int top, int height, int xOffset,
                                          const QRect &target) const
{
    for (int day = 0; day < m_absences.dayCount(); ++day) {
        const double x = dayLeft(day, left, xOffset);
        if (x + m_geometry.dayWidth < target.left() + m_geometry.nameWidth || x > target.right())
            continue;
        const int kind = m_calendar.dayKinds[std::min(day + 1, ProductionCalendar::DayCount)];
        QColor colour;
        if (kind == DayKind::Holiday)
            colour = HolidayColour;
        else if (kind == DayKind::SaturdayOff || kind == DayKind::SundayOff)
            colour = DayOffColour;
        else
            continue;
        painter.fillRect(QRectF(x, top, m_geometry.dayWidth, height), colour);
    }
}

void AbsenceChartPainter::paintHeader(QPainter &painter, const QRect &target, int xOffset) const
{
    const AbsenceChartGeometry &g = m_geometry;
    const int left = target.left();
    const int top = target.top();
    painter.fillRect(QRect(left, top, target.width(), g.headerHeight()), HeaderColour);

    painter.save();
    painter.setClipRect(QRect(left + g.nameWidth, top, target.width() - g.nameWidth, g.headerHeight()));
    // Every month is captioned alike: in full where the shortest month has room for the longest
    // name, else in a smaller font, else by its first three letters.
    const int year = m_absences.year();
    const double narrowest = 28 * g.dayWidth - 4;
    bool abbreviated = false;
    painter.setFont(m_font);
    const auto widest = [&painter] {
        int most = 0;
        for (int month = 1; month <= 12; ++month)
            most = std::max(most, painter.fontMetrics().horizontalAdvance(monthCaption(month)));
        return most;
    };
    if (widest() > narrowest) {
        painter.setFont(m_smallFont);
        abbreviated = widest() > narrowest;
    }
    int day = 0;
    for (int month = 1; month <= 12; ++month) {
        const int length = QDate(year, month, 1).daysInMonth();
        const double x = dayLeft(day, left, xOffset);
        const QRectF cell(x, top, length * g.dayWidth, g.monthHeight);
        if (cell.right() >= left + g.nameWidth && cell.left() <= target.right()) {
            painter.setPen(Qt::black);
            const QString caption = monthCaption(month);
            painter.drawText(cell, Qt::AlignCenter, abbreviated ? caption.left(3) : caption);
        }
        painter.setPen(MonthLineColour);
        painter.drawLine(QPointF(x, top), QPointF(x, top + g.headerHeight()));
        day += length;
    }

    const int dayTop = top + g.monthHeight;
    if (g.dayHeight() > 0) {
        paintDayShading(painter, left, dayTop, g.dayHeight(), xOffset, target);
        painter.setFont(m_smallFont);
        for (int d = 0; d < m_absences.dayCount(); ++d) {
            const QRectF cell(dayLeft(d, left, xOffset), dayTop, g.dayWidth, g.dayHeight());
            if (cell.right() < left + g.nameWidth || cell.left() > target.right())
                continue;
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter, QString::number(m_absences.dateOf(d).day()));
        }
    }

    const int stripTop = dayTop + g.dayHeight();
    const std::vector<int> &away = m_absences.awayPerDay();
    painter.setFont(m_smallFont);
    for (int d = 0; d < m_absences.dayCount(); ++d) {
        const QRectF cell(dayLeft(d, left, xOffset), stripTop, g.dayWidth, g.stripHeight);
        if (cell.right() < left + g.nameWidth || cell.left() > target.right())
            continue;
        painter.fillRect(cell, stripColour(away[d]));
        if (d == m_absences.mostAwayDay()) {
            painter.setPen(QPen(Qt::black, 1.5));
            painter.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (g.dayWidth >= 13 && away[d] > 0) {
            painter.setPen(stripColour(away[d]).lightness() < 140 ? Qt::white : Qt::black);
            painter.drawText(cell, Qt::AlignCenter, QString::number(away[d]));
        }
    }
    painter.restore();

    painter.setPen(Qt::black);
    painter.setFont(m_font);
    painter.drawText(QRect(left + 4, stripTop, g.nameWidth - 8, g.stripHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("AbsenceChartPainter", "Away"));
    painter.setPen(GridColour);
    painter.drawLine(left, top + g.headerHeight() - 1, target.right(), top + g.headerHeight() - 1);
    painter.drawLine(left + g.nameWidth - 1, top, left + g.nameWidth - 1, top + g.headerHeight());
}

void AbsenceChartPainter::paintRow(QPainter &painter, const QRect &target, int row, int top, int xOffset) const
{
    const AbsenceChartGeometry &g = m_geometry;
    const EmployeeAbsences &employee = m_absences.employees()[row];
    const int left = target.left();
    if (row % 2 == 1)
        painter.fillRect(QRect(left, top, target.width(), g.rowHeight), OddRowColour);

    painter.save();
    painter.setClipRect(QRect(left + g.nameWidth, top, target.width() - g.nameWidth, g.rowHeight).intersected(target));
    paintDayShading(painter, left, top, g.rowHeight, xOffset, target);
    // Where a moved or begun part was planned: its kind's colour, faint, in a dashed outline, under
    // whatever bar stands there now.
    if (m_ghosts) {
        for (const PlannedGhost &ghost : m_ghosts->of(row)) {
            const QRectF shape(dayLeft(ghost.firstDay, left, xOffset), top + 3,
                               (ghost.lastDay - ghost.firstDay + 1) * g.dayWidth, g.rowHeight - 6);
            QColor colour = QColor::fromRgb(kindColour(ghost.kind));
            const QColor outline = colour.darker(130);
            colour.setAlpha(70);
            painter.fillRect(shape, colour);
            painter.setPen(QPen(outline, 1, Qt::DashLine));
            painter.drawRect(shape.adjusted(0, 0, -0.5, -0.5));
        }
    }
    for (const AbsenceSpan &span : employee.spans) {
        const QRectF bar(dayLeft(span.firstDay, left, xOffset), top + 3,
                         (span.lastDay - span.firstDay + 1) * g.dayWidth, g.rowHeight - 6);
        const QColor colour = QColor::fromRgb(kindColour(span.kind));
        painter.fillRect(bar, colour);
        painter.setPen(colour.darker(150));
        painter.drawRect(bar.adjusted(0, 0, -0.5, -0.5));
    }
    // Days on which the employee's own periods meet are hatched, so a double booking shows.
    for (int day : employee.ownOverlapDays) {
        const QRectF cell(dayLeft(day, left, xOffset), top + 1, g.dayWidth, g.rowHeight - 2);
        painter.fillRect(cell, QBrush(OverlapColour, Qt::BDiagPattern));
        painter.fillRect(QRectF(cell.left(), top + 1, cell.width(), 2), OverlapColour);
    }
    painter.restore();

    painter.setPen(employee.ownOverlapDays.empty() ? QColor(Qt::black) : OverlapColour);
    painter.setFont(m_font);
    const QRect nameCell(left + 4, top, g.nameWidth - 8, g.rowHeight);
    painter.drawText(nameCell, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(employee.fullName, Qt::ElideRight, nameCell.width()));
    painter.setPen(GridColour);
    painter.drawLine(left, top + g.rowHeight - 1, target.right(), top + g.rowHeight - 1);
    painter.drawLine(left + g.nameWidth - 1, top, left + g.nameWidth - 1, top + g.rowHeight);
}

void AbsenceChartPainter::paint(QPainter &painter, const QRect &target, int xOffset, int yOffset) const
{
    const AbsenceChartGeometry &g = m_geometry;
    painter.fillRect(target, Qt::white);
    const int rowsTop = target.top() + g.headerHeight();
    const int rows = int(m_absences.employees().size());
    const int first = std::max(0, yOffset / g.rowHeight);
    const int last = std::min(rows - 1, (yOffset + target.height() - g.headerHeight()) / g.rowHeight);
    painter.save();
    painter.setClipRect(QRect(target.left(), rowsTop, target.width(), target.bottom() - rowsTop + 1));
    for (int row = first; row <= last; ++row)
        paintRow(painter, target, row, rowsTop + row * g.rowHeight - yOffset, xOffset);
    painter.restore();
    paintHeader(painter, target, xOffset);
}

void AbsenceChartPainter::paintRows(QPainter &painter, const QRect &target, int firstRow, int rowCount) const
{
    const AbsenceChartGeometry &g = m_geometry;
    painter.fillRect(target, Qt::white);
    const int rows = std::min<int>(int(m_absences.employees().size()), firstRow + rowCount);
    for (int row = firstRow; row < rows; ++row)
        paintRow(painter, target, row, target.top() + g.headerHeight() + (row - firstRow) * g.rowHeight, 0);
    paintHeader(painter, target, 0);
}

void AbsenceChartPainter::paintLegend(QPainter &painter, const QRect &area)
{
    painter.save();
    const QFont font = fontOf(QStringLiteral("Tahoma"), 10);
    painter.setFont(font);
    int x = area.left();
    const auto entry = [&](const QString &caption, const std::function<void(const QRectF &)> &swatch) {
        const QRectF box(x, area.top() + (area.height() - 10) / 2.0, 16, 10);
        swatch(box);
        x += 20;
        const int width = painter.fontMetrics().horizontalAdvance(caption);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, area.top(), width + 2, area.height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
        x += width + 14;
    };
    for (const QString &kind : VacationKinds::captions()) {
        entry(kind, [&](const QRectF &box) {
            const QColor colour = QColor::fromRgb(kindColour(kind));
            painter.fillRect(box, colour);
            painter.setPen(colour.darker(150));
            painter.drawRect(box);
        });
    }
    entry(QCoreApplication::translate("AbsenceChartPainter", "overlap"), [&](const QRectF &box) {
        painter.fillRect(box, QBrush(OverlapColour, Qt::BDiagPattern));
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), 2), OverlapColour);
    });
    entry(QCoreApplication::translate("AbsenceChartPainter", "day off"),
          [&](const QRectF &box) { painter.fillRect(box, DayOffColour); });
    entry(QCoreApplication::translate("AbsenceChartPainter", "holiday"),
          [&](const QRectF &box) { painter.fillRect(box, HolidayColour); });
    painter.restore();
}
