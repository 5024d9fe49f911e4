#include "store/store_connection.h"

#include "store/store_error.h"
#include "import/message_translation.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("otpusk-store-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// A libpq keyword's value as its connection string wants it: quoted, with \ and ' escaped. Qt's
// driver turns every ";" of the options into a blank, so a value with one cannot be passed.
QString quotedOption(const QString &key, const QString &value)
{
    if (value.contains(QLatin1Char(';')))
        throw StoreError(QCoreApplication::translate(
                             "Store", "The PostgreSQL address's %1 holds a \";\", which cannot be passed to the server")
                             .arg(key));
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return key + QStringLiteral("='") + quoted + QLatin1Char('\'');
}

} // namespace

StoreConnection::StoreConnection(const StoreAddress &address, const StoreOptions &options)
    : m_address(address), m_dialect(address.isPostgres() ? SqlDialect::Kind::Postgres : SqlDialect::Kind::Sqlite),
      m_name(nextConnectionName())
{
    const QString driver = address.isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver))
        throw StoreError(QCoreApplication::translate("Store", "Qt's %1 driver is not installed (Debian's package %2)")
                             .arg(driver, address.isPostgres() ? QStringLiteral("libqt6sql6-psql")
                                                               : QStringLiteral("libqt6sql6-sqlite")));
    m_database = QSqlDatabase::addDatabase(driver, m_name);
    try {
        if (address.isPostgres())
            openPostgres(options);
        else
            openSqlite(options);
    } catch (...) {
        m_statements.clear();
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

StoreConnection::~StoreConnection()
{
    // Qt removes a connection only when no query or handle of it is left.
    m_statements.clear();
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void StoreConnection::openSqlite(const StoreOptions &options)
{
    const QString path = m_address.sqlitePath;
    const QString shown = QDir::toNativeSeparators(path);
    refuseNetworkFileSystem(path, options.fileSystemProbe);
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        throw StoreError(QCoreApplication::translate("Store", "The store \"%1\" is not a file").arg(shown));
    if (!file.exists()) {
        if (!options.create)
            throw StoreError(QCoreApplication::translate("Store", "There is no store \"%1\"").arg(shown));
        // The schedule holds personnel data: the file is made for its owner alone (SQLite gives its
        // journal the same rights).
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            throw StoreError(QCoreApplication::translate("Store", "Cannot create the store \"%1\": %2")
                                 .arg(shown, translatedSystemReason(QString::fromLocal8Bit(std::strerror(errno)))));
        if (fd >= 0)
            ::close(fd);
    }
    m_database.setDatabaseName(path);
    // A writer waits for another one's transaction rather than fail at once.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
    if (!m_database.open())
        throw StoreError(QCoreApplication::translate("Store", "Cannot open the store \"%1\": %2")
                             .arg(shown, m_database.lastError().text()));
    // Texts are kept as Qt holds them, so that none is converted on its way in or out, and the
    // pages are large enough that a workbook of 20 MB and 65,000 rows are written in a few thousand
    // of them (both take only on a database that holds nothing yet). Readers go on while one writes
    // (WAL); a store on a network file system was refused above.
    for (const char *pragma : {"PRAGMA encoding = 'UTF-16le'", "PRAGMA page_size = 16384", "PRAGMA foreign_keys = ON",
                               "PRAGMA journal_mode = WAL"}) {
        QSqlQuery query(m_database);
        // Turning a new database to WAL takes it for a moment alone: a program opening it at the
        // same time waits its turn (the busy timeout does not cover this one).
        bool done = query.exec(QString::fromLatin1(pragma));
        for (int wait = 0; !done && query.lastError().nativeErrorCode() == QLatin1String("5") && wait < 500; ++wait) {
            QThread::msleep(20);
            done = query.exec(QString::fromLatin1(pragma));
        }
        if (!done) {
            const QSqlError error = query.lastError();
            query = QSqlQuery();
            m_database.close();
            throw StoreError(QCoreApplication::translate("Store", "Cannot open the store \"%1\": %2")
                                 .arg(shown, error.databaseText().isEmpty() ? error.text() : error.databaseText()));
        }
    }
}

void StoreConnection::openPostgres(const StoreOptions &options)
{
    m_database.setHostName(m_address.host);
    if (m_address.port > 0)
        m_database.setPort(m_address.port);
    m_database.setDatabaseName(m_address.database);
    m_database.setUserName(m_address.user);
    QStringList connectOptions;
    for (const auto &[key, value] : m_address.options)
        connectOptions.append(quotedOption(key, value));
    m_database.setConnectOptions(connectOptions.join(QLatin1Char(';')));
    m_database.setPassword(options.password);
    m_typedPassword = !options.password.isEmpty();
    const bool opened = m_database.open();
    m_database.setPassword(QString());
    if (!opened) {
        const QString reason = m_database.lastError().text();
        const QString message = QCoreApplication::translate("Store", "Cannot open the store \"%1\": %2")
                                    .arg(m_address.displayText(), reason);
        if (reason.contains(QLatin1String("no password supplied"))
            || reason.contains(QLatin1String("password authentication failed")))
            throw StorePasswordNeeded(message);
        throw StoreError(message);
    }
    // The program's tables live in a schema of their own, so that a database shared with other
    // programs keeps its names.
    execute(QStringLiteral("SET search_path TO otpusk"));
}

QSqlQuery &StoreConnection::prepared(const QString &sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return *it;
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(query.lastError());
    return *m_statements.insert(sql, std::move(query));
}

void StoreConnection::exec(QSqlQuery &query)
{
    if (!query.exec())
        fail(query.lastError());
}

void StoreConnection::execute(const QString &sql)
{
    QSqlQuery query(m_database);
    if (!query.exec(sql))
        fail(query.lastError());
}

void StoreConnection::fail(const QSqlError &error) const
{
    QString reason = error.databaseText().trimmed();
    if (reason.isEmpty())
        reason = error.text().trimmed();
    const QString message =
        QCoreApplication::translate("Store", "The store \"%1\": %2").arg(m_address.displayText(), reason);
    // insufficient_privilege, and a row-level security policy's refusal.
    if (error.nativeErrorCode() == QLatin1String("42501"))
        throw StoreAccessDenied(message);
    throw StoreError(message);
}

StoreTransaction::StoreTransaction(StoreConnection &connection, Kind kind) : m_connection(connection)
{
    connection.execute(kind == Kind::Write ? connection.dialect().beginWrite() : connection.dialect().beginRead());
}

StoreTransaction::~StoreTransaction()
{
    if (!m_open)
        return;
    QSqlQuery rollback(m_connection.database());
    rollback.exec(QStringLiteral("ROLLBACK"));
}

void StoreTransaction::commit()
{
    m_connection.execute(QStringLiteral("COMMIT"));
    m_open = false;
}
