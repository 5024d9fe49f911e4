// The scrolling view of the department's year: names and the header stay in place while the
// days scroll sideways and the employees up and down; only what is in view is painted.
#pragma once

#include "app/overview/absence_chart_painter.h"

#include <QAbstractScrollArea>
#include <memory>

class AbsenceChart : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit AbsenceChart(QWidget *parent = nullptr);

    // The chart draws `absences` (which must outlive it or the next setAbsences) on `calendar`.
    void setAbsences(const DepartmentAbsences *absences, const ProductionCalendar *calendar,
                     std::optional<int> awayLimit);
    // The planned spans of moved and begun parts behind the bars (must outlive the chart or the
    // next call; nullptr: none).
    void setGhosts(const PlannedGhosts *ghosts);
    // How many days fill the width: 365 for the whole year down to 31 for a month.
    void setVisibleDays(int days);
    int visibleDays() const { return m_visibleDays; }
    // Brings a day to the left edge of the days.
    void scrollToDay(int day);

    const AbsenceChartPainter *chartPainter() const { return m_painter.get(); }
    // The tooltip the chart shows at a point of its viewport (empty: none).
    QString toolTipAt(const QPoint &point) const;
    // The point of the viewport at the middle of a day in an employee's row (for tests and the
    // keyboard): what a user points at to see that day.
    QPoint pointOf(int row, int day) const;

signals:
    // A double click on an employee's row: the employee's row of the worksheet (from 0).
    void employeeActivated(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void relayout();

    const DepartmentAbsences *m_absences = nullptr;
    const ProductionCalendar *m_calendar = nullptr;
    std::optional<int> m_awayLimit;
    const PlannedGhosts *m_ghosts = nullptr;
    std::unique_ptr<AbsenceChartPainter> m_painter;
    int m_visibleDays = 365;
};
