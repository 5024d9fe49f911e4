#include "store_fixture.h"

#include "records/record_line.h"
#include "store/store_connection.h"

#include <QAtomicInteger>
#include <QDir>

#include <unistd.h>

namespace {

QString uniqueStem()
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("%1_%2").arg(::getpid()).arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Runs SQL in the server's own database as its superuser.
void executeAsAdmin(const QString &database, const QString &sql)
{
    StoreAddress address = postgresServer();
    address.database = database;
    StoreConnection admin(address);
    admin.execute(sql);
}

} // namespace

void PrintTo(const Schedule &schedule, std::ostream *out)
{
    PrintTo(RecordLine::linesOf(schedule), out);
}

void PrintTo(const ScheduleRow &row, std::ostream *out)
{
    PrintTo(RecordLine::lineOf(row), out);
}

std::string storeKindName(const ::testing::TestParamInfo<StoreKind> &info)
{
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

bool havePostgres()
{
    return !qEnvironmentVariableIsEmpty("OTPUSK_TEST_POSTGRES");
}

StoreAddress postgresServer()
{
    return StoreAddress::parse(qEnvironmentVariable("OTPUSK_TEST_POSTGRES"));
}

PostgresDatabase::PostgresDatabase()
{
    m_address = postgresServer();
    m_address.database = QStringLiteral("otpusk_test_") + uniqueStem();
    executeAsAdmin(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(m_address.database));
}

PostgresDatabase::~PostgresDatabase()
{
    try {
        executeAsAdmin(QStringLiteral("postgres"),
                       QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_address.database));
        for (const QString &role : m_roles)
            executeAsAdmin(QStringLiteral("postgres"), QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    } catch (const std::exception &error) {
        ADD_FAILURE() << "the test database is left: " << error.what();
    }
}

void PostgresDatabase::execute(const QString &sql) const
{
    executeAsAdmin(m_address.database, sql);
}

QString PostgresDatabase::makeLoginRole(const QString &stem)
{
    const QString role = stem + QLatin1Char('_') + uniqueStem();
    executeAsAdmin(QStringLiteral("postgres"), QStringLiteral("CREATE ROLE %1 LOGIN").arg(role));
    m_roles.append(role);
    return role;
}

void StoreTest::SetUp()
{
    if (isPostgres()) {
        if (!havePostgres())
            GTEST_SKIP() << "OTPUSK_TEST_POSTGRES is not set: run the tests through scripts/test-postgres.sh "
                            "(scripts/test.sh does) to test against PostgreSQL";
        m_postgres = std::make_unique<PostgresDatabase>();
        m_address = m_postgres->address();
    } else {
        m_address = StoreAddress::parse(QStringLiteral("sqlite:") + QDir::tempPath() + QStringLiteral("/store_")
                                        + uniqueStem() + QStringLiteral(".db"));
    }
}

void StoreTest::TearDown()
{
    m_postgres.reset();
}

StoreAddress StoreTest::address(const QString &schedule) const
{
    return m_address.withSchedule(schedule);
}

QString StoreTest::addressText(const QString &schedule) const
{
    return address(schedule).displayText();
}

std::unique_ptr<ScheduleStore> StoreTest::openStore(const StoreOptions &options) const
{
    StoreOptions opening = options;
    opening.create = true;
    return std::make_unique<ScheduleStore>(m_address, opening);
}

const QString &sampleWorkbookPath()
{
    static const QString path = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    return path;
}

const LoadResult &sampleLoad()
{
    static const LoadResult loaded = loadWorkbook(sampleWorkbookPath());
    return loaded;
}

qint64 importSample(ScheduleStore &store, const QString &name)
{
    return store.importWorkbook(name, importedWorkbookOf(sampleLoad(), 2027));
}
