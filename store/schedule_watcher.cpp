#include "store/schedule_watcher.h"

#include "store/row_saves.h"

#include <QSqlError>
#include <QSqlQuery>

ScheduleWatcher::ScheduleWatcher(const StoreAddress &address, qint64 scheduleId, qint64 revision, QObject *parent,
                                 const StoreOptions &options)
    : QObject(parent), m_connection(std::make_unique<StoreConnection>(address, options)), m_scheduleId(scheduleId),
      m_revision(revision)
{
    if (m_connection->dialect().isPostgres()) {
        QSqlDriver *driver = m_connection->database().driver();
        connect(driver, &QSqlDriver::notification, this, &ScheduleWatcher::onNotification);
        if (!driver->subscribeToNotification(ChangeChannel))
            m_connection->fail(driver->lastError());
        // A change made between the opening of the schedule and the subscription is told too.
        QTimer::singleShot(0, this, &ScheduleWatcher::tellStoredRevision);
        return;
    }
    m_poll.setInterval(DefaultPollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, &ScheduleWatcher::onPoll);
    m_poll.start();
    QTimer::singleShot(0, this, &ScheduleWatcher::onPoll);
}

ScheduleWatcher::~ScheduleWatcher()
{
    m_poll.stop();
    if (m_connection->dialect().isPostgres())
        m_connection->database().driver()->unsubscribeFromNotification(ChangeChannel);
}

void ScheduleWatcher::onNotification(const QString &name, QSqlDriver::NotificationSource, const QVariant &payload)
{
    if (name != ChangeChannel)
        return;
    const QStringList parts = payload.toString().split(QLatin1Char(' '));
    if (parts.size() == 2 && parts.at(0).toLongLong() == m_scheduleId)
        tell(parts.at(1).toLongLong());
}

void ScheduleWatcher::onPoll()
{
    // The data version moves when another connection commits to the file; only then is the
    // schedule's revision read.
    QSqlQuery version(m_connection->database());
    if (!version.exec(QStringLiteral("PRAGMA data_version")) || !version.next())
        return;
    const qint64 dataVersion = version.value(0).toLongLong();
    if (dataVersion == m_dataVersion)
        return;
    m_dataVersion = dataVersion;
    tellStoredRevision();
}

void ScheduleWatcher::tellStoredRevision()
{
    // A query of its own, gone when it is read: Qt's PostgreSQL driver tells no notification while
    // a forward-only result of the connection is kept, even a finished one.
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT revision FROM schedules WHERE id = ?"));
    query.addBindValue(m_scheduleId);
    if (!query.exec()) {
        emit failed(query.lastError().text());
        return;
    }
    if (query.next())
        tell(query.value(0).toLongLong());
}

void ScheduleWatcher::tell(qint64 revision)
{
    if (revision <= m_revision)
        return;
    m_revision = revision;
    emit changed(revision);
}
