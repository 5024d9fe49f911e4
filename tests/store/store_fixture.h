// A store of each kind for a test: an SQLite file in the test's own temporary folder, and a fresh
// database in the throwaway PostgreSQL that scripts/test-postgres.sh starts (found through
// OTPUSK_TEST_POSTGRES; without it the PostgreSQL cases skip, saying so). Each test gets a store
// no other test sees, so the tests run in parallel.
#pragma once

#include "support/qstring_printer.h"

#include "import/workbook_loader.h"
#include "store/loaded_workbook.h"
#include "store/schedule_store.h"
#include "store/store_address.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

enum class StoreKind { Sqlite, Postgres };
inline void PrintTo(StoreKind kind, std::ostream *out)
{
    *out << (kind == StoreKind::Sqlite ? "SQLite" : "PostgreSQL");
}

// A schedule in a failure message: its record lines.
void PrintTo(const Schedule &schedule, std::ostream *out);
void PrintTo(const ScheduleRow &row, std::ostream *out);

std::string storeKindName(const ::testing::TestParamInfo<StoreKind> &info);

// Whether OTPUSK_TEST_POSTGRES names a server, and that server (without a database).
bool havePostgres();
StoreAddress postgresServer();

// A database of its own on the test server, dropped (with whoever is still connected) at the end.
class PostgresDatabase {
public:
    PostgresDatabase();
    ~PostgresDatabase();
    const StoreAddress &address() const { return m_address; }
    // Runs SQL as the server's superuser in this database (roles, grants, the test's own looks).
    void execute(const QString &sql) const;
    // A login role of the cluster made for this test and dropped with the database.
    QString makeLoginRole(const QString &stem);

private:
    StoreAddress m_address;
    QStringList m_roles;
};

class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool isPostgres() const { return GetParam() == StoreKind::Postgres; }
    // The store's address, with a schedule's name when given.
    StoreAddress address(const QString &schedule = QString()) const;
    // The address as the command line takes it.
    QString addressText(const QString &schedule) const;
    std::unique_ptr<ScheduleStore> openStore(const StoreOptions &options = {}) const;
    PostgresDatabase &postgres() { return *m_postgres; }

    StoreAddress m_address;
    std::unique_ptr<PostgresDatabase> m_postgres;
};

// The sample workbook of examples/, loaded as the window loads it.
const QString &sampleWorkbookPath();
const LoadResult &sampleLoad();
// The sample imported under `name` with the planning year 2027; returns its key.
qint64 importSample(ScheduleStore &store, const QString &name);

#define INSTANTIATE_STORE_TEST(suite)                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Stores, suite, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres), storeKindName)
