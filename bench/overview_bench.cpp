// The overview of a 5,000-employee worksheet: building who is away when, and painting the part of
// the chart in view (at the whole year's width and at a month's), as a scroll repaints it.
#include "calendar/calendar_cache.h"
#include "calendar/calendar_documents.h"
#include "check/department_absences.h"
#include "app/overview/absence_chart_painter.h"
#include "calendar/period_computation.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include "records/record_line.h"

#include <benchmark/benchmark.h>

namespace {

QStringList department(int employees)
{
    QStringList records{QStringLiteral("0~0~Цех~%1").arg(employees + 4)};
    const QDate yearStart(2013, 1, 1);
    for (int e = 0; e < employees; ++e) {
        QStringList fields{QStringLiteral("0"),        QString::number(5 + e),    QStringLiteral("x"),
                           QString::number(1 + e),     QStringLiteral("Слесарь"), QStringLiteral("Сотрудник %1").arg(e),
                           QString::number(10000 + e), QStringLiteral("5")};
        for (int k = 1; k <= 5; ++k)
            fields.append(QStringLiteral("14"));
        for (int k = 1; k <= 5; ++k) {
            const QDate start = yearStart.addDays((e * 13 + k * 67) % 350);
            fields.append(periodText(start, start.addDays(13)));
        }
        for (const char16_t *kind : {u"Основной", u"Дополн", u"Вредность", u"Ненорм", u"Стаж"})
            fields.append(QString::fromUtf16(kind));
        records.append(fields.join(QChar(u'~')) + QStringLiteral("~~"));
    }
    return records;
}

const ProductionCalendar &calendar()
{
    static CalendarCache cache;
    static const CalendarDocuments documents;
    return cache.calendarOf(documents, CalendarDocuments::DefaultYear);
}

QGuiApplication &app()
{
    static int argc = 1;
    static char name[] = "overview_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication instance(argc, argv);
    return instance;
}

constexpr int Employees = 5000;

void BM_BuildAbsences(benchmark::State &state)
{
    const Worksheet sheet = RecordLine::scheduleOf(department(Employees)).worksheets[0];
    for (auto _ : state)
        benchmark::DoNotOptimize(DepartmentAbsences::build(sheet, calendar()));
    state.SetItemsProcessed(state.iterations() * Employees);
}
BENCHMARK(BM_BuildAbsences)->Unit(benchmark::kMillisecond);

// One repaint of the view the window shows (about 890 x 400 pixels), scrolled to the middle rows.
void BM_PaintVisibleRows(benchmark::State &state)
{
    app();
    const Worksheet sheet = RecordLine::scheduleOf(department(Employees)).worksheets[0];
    const DepartmentAbsences absences = DepartmentAbsences::build(sheet, calendar());
    AbsenceChartGeometry geometry;
    const QRect view(0, 0, 890, 400);
    geometry.dayWidth = double(view.width() - geometry.nameWidth) / state.range(0);
    const AbsenceChartPainter chart(absences, calendar(), geometry, 40);
    QImage image(view.size(), QImage::Format_RGB32);
    const int xOffset = state.range(0) == 365 ? 0 : int(150 * geometry.dayWidth);
    for (auto _ : state) {
        QPainter painter(&image);
        chart.paint(painter, view, xOffset, Employees / 2 * geometry.rowHeight);
    }
}
BENCHMARK(BM_PaintVisibleRows)->Arg(365)->Arg(31)->Unit(benchmark::kMillisecond);

} // namespace
