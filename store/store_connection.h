// One open connection to a store: a QSqlDatabase connection of its own (named after this object,
// so that several stores, and several connections to one store, live side by side in a process),
// its dialect, its prepared statements kept for reuse, and the driver's errors turned into the
// store's exceptions. Used from the thread that made it, as Qt SQL requires.
#pragma once

#include "store/file_system_probe.h"
#include "store/sql_dialect.h"
#include "store/store_address.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

class QSqlError;

struct StoreOptions {
    // SQLite: make the database file when there is none (an import); otherwise a missing file is
    // an error, and reading a schedule never leaves an empty database behind.
    bool create = false;
    // PostgreSQL: a password the user typed for this opening; used once, kept nowhere.
    QString password;
    // Empty: probeFileSystem.
    FileSystemProbe fileSystemProbe;
};

class StoreConnection {
public:
    // Throws StoreError (StorePasswordNeeded when the server wants a password it was not given).
    StoreConnection(const StoreAddress &address, const StoreOptions &options = {});
    ~StoreConnection();
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    const StoreAddress &address() const { return m_address; }
    const SqlDialect &dialect() const { return m_dialect; }
    QSqlDatabase &database() { return m_database; }
    // Whether another connection to the store can be opened without the user: no password was typed
    // for this one (the server takes libpq's service file, ~/.pgpass or single sign-on), or SQLite.
    bool opensAgainAlone() const { return !m_typedPassword; }

    // The statement of this text, prepared on first use and reused after; throws StoreError when
    // it does not prepare.
    QSqlQuery &prepared(const QString &sql);
    // Runs a prepared statement with the values bound to it; throws the store's exception for
    // what the database says.
    void exec(QSqlQuery &query);
    // A statement without values (the schema's, a transaction's).
    void execute(const QString &sql);

    // The store's exception for an error of the database.
    [[noreturn]] void fail(const QSqlError &error) const;

private:
    void openSqlite(const StoreOptions &options);
    void openPostgres(const StoreOptions &options);

    StoreAddress m_address;
    SqlDialect m_dialect;
    QString m_name;
    QSqlDatabase m_database;
    QHash<QString, QSqlQuery> m_statements;
    bool m_typedPassword = false;
};

// A transaction that is rolled back unless commit() is reached: a command that fails half-way
// leaves nothing of itself behind.
class StoreTransaction {
public:
    enum class Kind { Read, Write };
    StoreTransaction(StoreConnection &connection, Kind kind);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;
    void commit();

private:
    StoreConnection &m_connection;
    bool m_open = true;
};
