// Draws the department's year: a header of months, day numbers and the count of employees away on
// each day, then one row per employee with each vacation as a bar in its kind's colour. One
// drawing serves the screen (only the rows in view) and the PNG and PDF exports (every row).
#pragma once

#include "app/overview/planned_ghosts.h"
#include "check/department_absences.h"

#include <QFont>
#include <QRect>
#include <optional>

class QPainter;

struct AbsenceChartGeometry {
    int nameWidth = 200;
    int monthHeight = 18;
    int stripHeight = 20;
    int rowHeight = 18;
    double dayWidth = 2.0;

    // Day numbers are drawn only when they fit.
    int dayHeight() const { return dayWidth >= 13 ? 16 : 0; }
    int headerHeight() const { return monthHeight + dayHeight() + stripHeight; }
    int daysWidth(int dayCount) const { return int(dayWidth * dayCount + 0.999); }
};

class AbsenceChartPainter {
public:
    AbsenceChartPainter(const DepartmentAbsences &absences, const ProductionCalendar &calendar,
                        AbsenceChartGeometry geometry, std::optional<int> awayLimit);

    const AbsenceChartGeometry &geometry() const { return m_geometry; }
    // The planned spans of moved and begun parts, drawn as ghosts behind the bars (must outlive
    // the painter; none by default).
    void setGhosts(const PlannedGhosts *ghosts) { m_ghosts = ghosts; }

    // Paints into `target` the part of the chart that starts `xOffset` pixels into the days and
    // `yOffset` pixels into the rows; the names and the header stay in place. Only the rows that
    // meet the target are drawn.
    void paint(QPainter &painter, const QRect &target, int xOffset, int yOffset) const;
    // The same for the rows firstRow..firstRow+rowCount-1 of a printed page, the whole year wide.
    void paintRows(QPainter &painter, const QRect &target, int firstRow, int rowCount) const;

    // What lies under a point of a target painted with these offsets.
    int dayAt(int x, int xOffset) const; // -1 outside the days
    int rowAt(int y, int yOffset) const; // -1 outside the rows
    bool inStrip(int y) const;

    // The strip's colour of a day with `away` employees away.
    QColor stripColour(int away) const;

    // One line naming the colours: the kinds of vacation, a double booking, a day off, a holiday.
    static void paintLegend(QPainter &painter, const QRect &area);
    static constexpr int LegendHeight = 18;

private:
    void paintHeader(QPainter &painter, const QRect &target, int xOffset) const;
    void paintRow(QPainter &painter, const QRect &target, int row, int top, int xOffset) const;
    void paintDayShading(QPainter &painter, int left, int top, int height, int xOffset, const QRect &target) const;
    double dayLeft(int day, int left, int xOffset) const;

    const DepartmentAbsences &m_absences;
    const ProductionCalendar &m_calendar;
    AbsenceChartGeometry m_geometry;
    std::optional<int> m_awayLimit;
    const PlannedGhosts *m_ghosts = nullptr;
    QFont m_font;
    QFont m_smallFont;
};
