// The window's time to a painted list: from the workbook handed to the window (as the open dialog
// or the command line hands it) until the list grid has painted its rows, on the offscreen platform.
// The list page's benchmark workbook is one worksheet of 65,000 employees made by
// `make_schedule_workbook.py --one-sheet`. Beside it the year switch and "Расчёт" on the loaded list,
// each until the list has painted again. Compare with `otpusk records` on the same file
// (bench/list_paint_vs_records.sh does both, medians of three).
#include "app/window/main_window.h"
#include "app/window/workbook_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path workbookPath()
{
    if (const char *path = std::getenv("OTPUSK_LIST_WORKBOOK"))
        return path;
    return std::filesystem::path(__FILE__).parent_path() / "data" / "one_sheet_workbook.xls";
}

// The clock of the list's next paint: armed when the user's action begins, stopped once the
// list's viewport has painted (its rows drawn), also when that paint happens inside the action's
// handler, before work the handler leaves for after the paint (the checks).
class PaintClock : public QObject {
public:
    void arm()
    {
        m_painted = -1;
        m_clock.start();
    }
    bool painted() const { return m_painted >= 0; }
    double seconds() const { return double(m_painted) / 1e9; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted() || !m_clock.isValid() || m_delivering)
            return QObject::eventFilter(watched, event);
        // The paint delivered here, through the view's own handling, so that the clock stops when
        // the rows are drawn rather than when the paint begins.
        m_delivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        m_painted = m_clock.nsecsElapsed();
        return true;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_painted = -1;
    bool m_delivering = false;
};

// The list page's grid, found as the window's tests find it: by its name.
QTableView *listGrid(const MainWindow &window)
{
    return window.findChild<QTableView *>(QStringLiteral("listGrid"));
}

void waitForPaint(const PaintClock &clock)
{
    QElapsedTimer timer;
    timer.start();
    while (!clock.painted() && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A started window, then the workbook loaded into it: the user's path from the open dialog.
void BM_LoadedListPainted(benchmark::State &state)
{
    std::error_code error;
    if (!std::filesystem::exists(workbookPath(), error)) {
        state.SkipWithError(("no list workbook at " + workbookPath().string()
                             + "; make it with bench/make_schedule_workbook.py --one-sheet")
                                .c_str());
        return;
    }
    const QString path = QString::fromStdString(workbookPath().string());
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MainWindow window;
        window.showError = [&state](const QString &message) { state.SkipWithError(message.toStdString().c_str()); };
        window.showNotice = [](const QString &) {};
        window.show();
        PaintClock clock;
        listGrid(window)->viewport()->installEventFilter(&clock);
        while (!window.formActivated())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();

        clock.arm();
        window.openWorkbook(path);
        waitForPaint(clock);
        state.SetIterationTime(clock.seconds());

        state.PauseTiming();
        rows = listGrid(window)->model()->rowCount();
        listGrid(window)->viewport()->removeEventFilter(&clock);
        window.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadedListPainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Lets the work a window leaves for after its paint (a load's or a year switch's checks) run
// while the clock stands, so that it is not counted in the next iteration.
void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A window with the list workbook loaded and its checks run, for the benchmarks of what the user
// does on the list.
struct LoadedWindow {
    MainWindow window;
    explicit LoadedWindow(const std::filesystem::path &path)
    {
        window.showError = [](const QString &) {};
        window.showNotice = [](const QString &) {};
        // The recalculated schedule is not saved: closing the window must not wait for an answer.
        window.workbook().askToSave = [](const QString &) { return WorkbookController::SaveChoice::Discard; };
        window.show();
        while (!window.formActivated())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        window.openWorkbook(QString::fromStdString(path.string()));
        settle();
    }
    ~LoadedWindow() { window.close(); }
    LoadedWindow(const LoadedWindow &) = delete;
    LoadedWindow &operator=(const LoadedWindow &) = delete;
};

// The planning year chosen in the "Год" list, as the user chooses it, until the list has painted
// the year; the checks that follow the paint are let run with the clock stopped.
void BM_YearSwitchListPainted(benchmark::State &state)
{
    std::error_code error;
    if (!std::filesystem::exists(workbookPath(), error)) {
        state.SkipWithError("no list workbook; make it with bench/make_schedule_workbook.py --one-sheet");
        return;
    }
    LoadedWindow loaded(workbookPath());
    auto *selector = loaded.window.findChild<QComboBox *>(QStringLiteral("yearSelector"));
    PaintClock clock;
    listGrid(loaded.window)->viewport()->installEventFilter(&clock);
    for (auto _ : state) {
        // The year after the one shown, or the one before at the end of the list.
        const int item = selector->currentIndex() + 1 < selector->count() ? selector->currentIndex() + 1
                                                                          : selector->currentIndex() - 1;
        clock.arm();
        selector->setCurrentIndex(item);
        emit selector->activated(item);
        waitForPaint(clock);
        state.SetIterationTime(clock.seconds());
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    listGrid(loaded.window)->viewport()->removeEventFilter(&clock);
}
BENCHMARK(BM_YearSwitchListPainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// "Расчёт" on the loaded list until the list has painted again (the report is not shown).
void BM_RecalculatedListPainted(benchmark::State &state)
{
    std::error_code error;
    if (!std::filesystem::exists(workbookPath(), error)) {
        state.SkipWithError("no list workbook; make it with bench/make_schedule_workbook.py --one-sheet");
        return;
    }
    LoadedWindow loaded(workbookPath());
    PaintClock clock;
    listGrid(loaded.window)->viewport()->installEventFilter(&clock);
    for (auto _ : state) {
        clock.arm();
        loaded.window.findChild<QToolButton *>(QStringLiteral("recalculateButton"))->click();
        waitForPaint(clock);
        state.SetIterationTime(clock.seconds());
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    listGrid(loaded.window)->viewport()->removeEventFilter(&clock);
}
BENCHMARK(BM_RecalculatedListPainted)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// "Расчёт" until its report is given, the checks of the recalculated rows, which count in it,
// included: what the user waits for before the next command.
void BM_RecalculatedReported(benchmark::State &state)
{
    std::error_code error;
    if (!std::filesystem::exists(workbookPath(), error)) {
        state.SkipWithError("no list workbook; make it with bench/make_schedule_workbook.py --one-sheet");
        return;
    }
    LoadedWindow loaded(workbookPath());
    QElapsedTimer clock;
    qint64 reported = -1;
    const auto report = [&](const QString &) { reported = clock.nsecsElapsed(); };
    loaded.window.showNotice = report;
    loaded.window.showError = report;
    for (auto _ : state) {
        reported = -1;
        clock.start();
        loaded.window.findChild<QToolButton *>(QStringLiteral("recalculateButton"))->click();
        while (reported < 0 && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(double(reported) / 1e9);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecalculatedReported)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its placement and planning year in a folder of the run's own, not in the
    // user's settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
