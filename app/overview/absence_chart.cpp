#include "app/overview/absence_chart.h"

#include "records/text_conversions.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

namespace {

// Names in a day's tooltip beyond which only the count is given.
constexpr int NamedInTooltip = 12;

const char *const WeekdayCaptions[7] = {
    QT_TRANSLATE_NOOP("AbsenceChart", "Mo"), QT_TRANSLATE_NOOP("AbsenceChart", "Tu"),
    QT_TRANSLATE_NOOP("AbsenceChart", "We"), QT_TRANSLATE_NOOP("AbsenceChart", "Th"),
    QT_TRANSLATE_NOOP("AbsenceChart", "Fr"), QT_TRANSLATE_NOOP("AbsenceChart", "Sa"),
    QT_TRANSLATE_NOOP("AbsenceChart", "Su"),
};

} // namespace

AbsenceChart::AbsenceChart(QWidget *parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setAccessibleName(tr("The department's vacations"));
}

void AbsenceChart::setAbsences(const DepartmentAbsences *absences, const ProductionCalendar *calendar,
                               std::optional<int> awayLimit)
{
    m_absences = absences;
    m_calendar = calendar;
    m_awayLimit = awayLimit;
    relayout();
}

void AbsenceChart::setGhosts(const PlannedGhosts *ghosts)
{
    m_ghosts = ghosts;
    if (m_painter)
        m_painter->setGhosts(ghosts);
    viewport()->update();
}

void AbsenceChart::setVisibleDays(int days)
{
    // The day in the middle of the view stays there; coming in from the whole year, the view
    // centres on the busiest day, which is what the user zooms in to see.
    int centre = 0;
    if (m_painter && m_absences) {
        const AbsenceChartGeometry &g = m_painter->geometry();
        const bool wholeYear = horizontalScrollBar()->maximum() == 0;
        centre = wholeYear && m_absences->mostAwayDay() >= 0
                     ? m_absences->mostAwayDay()
                     : int((horizontalScrollBar()->value() + (viewport()->width() - g.nameWidth) / 2.0) / g.dayWidth);
    }
    m_visibleDays = std::clamp(days, 7, 366);
    relayout();
    scrollToDay(std::max(0, centre - m_visibleDays / 2));
}

void AbsenceChart::scrollToDay(int day)
{
    if (m_painter)
        horizontalScrollBar()->setValue(int(day * m_painter->geometry().dayWidth));
}

void AbsenceChart::relayout()
{
    m_painter.reset();
    if (!m_absences || !m_calendar) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        viewport()->update();
        return;
    }
    AbsenceChartGeometry geometry;
    const int daysArea = std::max(50, viewport()->width() - geometry.nameWidth);
    geometry.dayWidth = std::max(1.0, double(daysArea) / m_visibleDays);
    m_painter = std::make_unique<AbsenceChartPainter>(*m_absences, *m_calendar, geometry, m_awayLimit);
    m_painter->setGhosts(m_ghosts);

    const int contentWidth = geometry.daysWidth(m_absences->dayCount());
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - daysArea));
    horizontalScrollBar()->setPageStep(daysArea);
    horizontalScrollBar()->setSingleStep(std::max(1, int(geometry.dayWidth)));
    const int rowsArea = std::max(0, viewport()->height() - geometry.headerHeight());
    const int contentHeight = int(m_absences->employees().size()) * geometry.rowHeight;
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - rowsArea));
    verticalScrollBar()->setPageStep(std::max(geometry.rowHeight, rowsArea));
    verticalScrollBar()->setSingleStep(geometry.rowHeight);
    viewport()->update();
}

void AbsenceChart::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void AbsenceChart::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    if (!m_painter) {
        painter.fillRect(viewport()->rect(), Qt::white);
        return;
    }
    m_painter->paint(painter, viewport()->rect(), horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint AbsenceChart::pointOf(int row, int day) const
{
    if (!m_painter)
        return {};
    const AbsenceChartGeometry &g = m_painter->geometry();
    const int x = g.nameWidth + int((day + 0.5) * g.dayWidth) - horizontalScrollBar()->value();
    const int y = g.headerHeight() + row * g.rowHeight + g.rowHeight / 2 - verticalScrollBar()->value();
    return {x, y};
}

QString AbsenceChart::toolTipAt(const QPoint &point) const
{
    if (!m_painter || !m_absences)
        return {};
    const int day = m_painter->dayAt(point.x(), horizontalScrollBar()->value());
    const QDate date = day >= 0 ? m_absences->dateOf(day) : QDate();
    const QString dateText = date.isValid()
                                 ? formatDate(date) + QStringLiteral(", ") + tr(WeekdayCaptions[date.dayOfWeek() - 1])
                                 : QString();

    if (m_painter->inStrip(point.y())) {
        if (day < 0)
            return {};
        const int away = m_absences->awayPerDay()[day];
        QString text = tr("%1: %2 of %3 away").arg(dateText).arg(away).arg(m_absences->employees().size());
        QStringList names;
        for (int row = 0; row < int(m_absences->employees().size()) && away > 0; ++row)
            if (m_absences->spanAt(row, day))
                names << m_absences->employees()[row].fullName;
        if (!names.isEmpty()) {
            const int shown = std::min<int>(NamedInTooltip, int(names.size()));
            text += QChar(u'\n') + names.mid(0, shown).join(QChar(u'\n'));
            if (names.size() > shown)
                text += tr("\n… and %1 more").arg(names.size() - shown);
        }
        return text;
    }

    const int row = m_painter->rowAt(point.y(), verticalScrollBar()->value());
    if (row < 0)
        return {};
    const EmployeeAbsences &employee = m_absences->employees()[row];
    QString text = employee.fullName;
    if (!employee.position.isEmpty())
        text += QStringLiteral(", ") + employee.position;
    const AbsenceSpan *span = day >= 0 ? m_absences->spanAt(row, day) : nullptr;
    if (!span)
        return day >= 0 ? text + QChar(u'\n') + dateText : text;
    text += QChar(u'\n') + tr("Period %1: %2–%3").arg(span->period).arg(formatDate(span->start), formatDate(span->end));
    text += QChar(u'\n') + (span->kind.isEmpty() ? tr("(no kind)") : span->kind);
    if (!span->days.isEmpty())
        text += tr(", days: %1").arg(span->days);
    if (std::binary_search(employee.ownOverlapDays.begin(), employee.ownOverlapDays.end(), day))
        text += QChar(u'\n') + tr("%1 overlaps another of the employee's periods").arg(dateText);
    return text;
}

bool AbsenceChart::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void AbsenceChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_painter || !m_absences || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    const int row = m_painter->rowAt(event->position().toPoint().y(), verticalScrollBar()->value());
    if (row >= 0)
        emit employeeActivated(m_absences->employees()[row].row);
}
