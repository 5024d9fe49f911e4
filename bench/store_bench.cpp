// Speed of the schedule store on the list page's benchmark workbook (65,000 employees in one
// worksheet, made by make_schedule_workbook.py --one-sheet into bench/data/): the import against
// the load of the workbook it starts from (goal: at most twice as long), the opening of the
// stored schedule against that load (goal: at most one and a half times), and a card's save
// (goal: under 50 ms on a local server). SQLite always; PostgreSQL when OTPUSK_TEST_POSTGRES names
// a server (bench/store_vs_workbook.sh runs it beside scripts/test-postgres.sh's).
#include "import/workbook_loader.h"
#include "store/loaded_workbook.h"
#include "store/schedule_store.h"
#include "store/store_connection.h"
#include "store/store_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

QString workbookPath()
{
    if (const char *path = std::getenv("OTPUSK_STORE_WORKBOOK"))
        return QString::fromLocal8Bit(path);
    return QString::fromStdString(
        (std::filesystem::path(__FILE__).parent_path() / "data" / "one_sheet_workbook.xls").string());
}

const QString Name = QStringLiteral("Бенчмарк");

// A store of each kind made afresh: an SQLite file in a folder of the run's own, a database of
// the test server's.
class BenchStore {
public:
    explicit BenchStore(bool postgres) : m_postgres(postgres)
    {
        static int counter = 0;
        ++counter;
        if (postgres) {
            m_server = StoreAddress::parse(qEnvironmentVariable("OTPUSK_TEST_POSTGRES"));
            m_server.database = QStringLiteral("postgres");
            m_address = m_server;
            m_address.database =
                QStringLiteral("otpusk_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter);
            StoreConnection(m_server).execute(QStringLiteral("CREATE DATABASE %1").arg(m_address.database));
        } else {
            m_address = StoreAddress::parse(QStringLiteral("sqlite:") + m_folder.path() + QStringLiteral("/bench.db"));
        }
    }
    ~BenchStore()
    {
        if (m_postgres)
            StoreConnection(m_server).execute(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_address.database));
    }
    std::unique_ptr<ScheduleStore> open() const
    {
        StoreOptions options;
        options.create = true;
        return std::make_unique<ScheduleStore>(m_address, options);
    }
    const StoreAddress &address() const { return m_address; }

private:
    bool m_postgres;
    QTemporaryDir m_folder;
    StoreAddress m_server;
    StoreAddress m_address;
};

bool ready(benchmark::State &state, bool postgres)
{
    if (!QFile::exists(workbookPath())) {
        state.SkipWithError(("no workbook at " + workbookPath().toStdString()
                             + "; make it with bench/make_schedule_workbook.py --one-sheet")
                                .c_str());
        return false;
    }
    if (postgres && qEnvironmentVariableIsEmpty("OTPUSK_TEST_POSTGRES")) {
        state.SkipWithError("OTPUSK_TEST_POSTGRES is not set: run through scripts/test-postgres.sh");
        return false;
    }
    return true;
}

void BM_LoadWorkbook(benchmark::State &state)
{
    if (!ready(state, false))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(loadWorkbook(workbookPath()).schedule.worksheets.size());
}

// The whole of `otpusk import`: the load, the conversion to the model and the store's transaction.
void BM_Import(benchmark::State &state)
{
    const bool postgres = state.range(0) != 0;
    if (!ready(state, postgres))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<BenchStore>(postgres);
        auto opened = store->open();
        state.ResumeTiming();
        const LoadResult loaded = loadWorkbook(workbookPath());
        opened->importWorkbook(Name, importedWorkbookOf(loaded, 2013));
        state.PauseTiming();
        opened.reset();
        store.reset();
        state.ResumeTiming();
    }
}

void BM_Open(benchmark::State &state)
{
    const bool postgres = state.range(0) != 0;
    if (!ready(state, postgres))
        return;
    BenchStore bench(postgres);
    auto store = bench.open();
    store->importWorkbook(Name, importedWorkbookOf(loadWorkbook(workbookPath()), 2013));
    for (auto _ : state)
        benchmark::DoNotOptimize(store->open(Name).schedule.rowCount());
}

// The window's opening of the schedule: the connection, the migration's look, the rows with their
// versions, the worksheets' entries (the workbook it was imported from is left until a document
// or an export asks for it).
void BM_OpenInWindow(benchmark::State &state)
{
    const bool postgres = state.range(0) != 0;
    if (!ready(state, postgres))
        return;
    BenchStore bench(postgres);
    bench.open()->importWorkbook(Name, importedWorkbookOf(loadWorkbook(workbookPath()), 2013));
    for (auto _ : state) {
        StoreSource::Opened opened = StoreSource::open(bench.address().withSchedule(Name));
        benchmark::DoNotOptimize(opened.schedule.rowCount());
        state.PauseTiming();
        opened = {};
        state.ResumeTiming();
    }
}

// A card's save: one employee's part moved, against the version shown, with its history.
void BM_CardSave(benchmark::State &state)
{
    const bool postgres = state.range(0) != 0;
    if (!ready(state, postgres))
        return;
    BenchStore bench(postgres);
    auto store = bench.open();
    store->importWorkbook(Name, importedWorkbookOf(loadWorkbook(workbookPath()), 2013));
    const StoredSchedule stored = store->open(Name);
    const RowRef ref{0, 32000};
    RowStamp stamp = stored.stamp(ref);
    ScheduleRow row = stored.schedule.row(ref);
    int n = 0;
    for (auto _ : state) {
        row.part(1).days = QString::number(10 + n++ % 20);
        stamp = store->saveRow(stored.id, stamp, row);
    }
}

} // namespace

BENCHMARK(BM_LoadWorkbook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->ArgName("postgres")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Open)->Arg(0)->Arg(1)->ArgName("postgres")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenInWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("postgres")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_CardSave)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("postgres")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
