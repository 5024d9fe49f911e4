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

// Counts the paints of the list's viewport.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The list page's grid, found as the window's tests find it: by its name.
QTableView *listGrid(const MainWindow &window)
{
    return window.findChild<QTableView *>(QStringLiteral("listGrid"));
}

void waitForPaint(const PaintCounter &counter, int before)
{
    QElapsedTimer timer;
    timer.start();
    while (counter.paints == before && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A started window, then the workbook loaded into it: the user's path from the open dialog.
void BM_LoadedListPainted(benchmark::State &state)
{
    std::error_code error;
    if (!std::filesystem::exists(workbookPath(), error)) {
        state.SkipWithError(("no list workbook at " + workbookPath().string() +
                             "; make it with bench/make_schedule_workbook.py --one-sheet").c_str());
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
        PaintCounter counter;
        listGrid(window)->viewport()->installEventFilter(&counter);
        while (!window.formActivated())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();

        const int before = counter.paints;
        window.openWorkbook(path);
        waitForPaint(counter, before);

        state.PauseTiming();
        rows = listGrid(window)->model()->rowCount();
        listGrid(window)->viewport()->removeEventFilter(&counter);
        window.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_LoadedListPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
    PaintCounter counter;
    listGrid(loaded.window)->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        // The year after the one shown, or the one before at the end of the list.
        const int item = selector->currentIndex() + 1 < selector->count() ? selector->currentIndex() + 1
                                                                          : selector->currentIndex() - 1;
        const int before = counter.paints;
        selector->setCurrentIndex(item);
        emit selector->activated(item);
        waitForPaint(counter, before);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    listGrid(loaded.window)->viewport()->removeEventFilter(&counter);
}
BENCHMARK(BM_YearSwitchListPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// "Расчёт" on the loaded list until the list has painted again (the report is not shown).
void BM_RecalculatedListPainted(benchmark::State &state)
{
    std::error_code error;
    if (!std::filesystem::exists(workbookPath(), error)) {
        state.SkipWithError("no list workbook; make it with bench/make_schedule_workbook.py --one-sheet");
        return;
    }
    LoadedWindow loaded(workbookPath());
    PaintCounter counter;
    listGrid(loaded.window)->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        const int before = counter.paints;
        loaded.window.findChild<QToolButton *>(QStringLiteral("recalculateButton"))->click();
        waitForPaint(counter, before);
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    listGrid(loaded.window)->viewport()->removeEventFilter(&counter);
}
BENCHMARK(BM_RecalculatedListPainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
