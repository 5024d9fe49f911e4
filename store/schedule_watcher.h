// Hears of changes other people make to a schedule that a window keeps open: on PostgreSQL the
// server's notification of each change (sent in the change's own transaction), on SQLite the
// database's data version, looked at by a timer. It says only that the schedule moved on; the
// window then asks the store what changed (ScheduleStore::changesSince) and keeps an open
// card's edits. It has a connection of its own, so that a long save does not hold it up.
#pragma once

#include "store/store_address.h"
#include "store/store_connection.h"

#include <QObject>
#include <QSqlDriver>
#include <QTimer>
#include <memory>

class ScheduleWatcher : public QObject {
    Q_OBJECT
public:
    // How often SQLite's data version is looked at: a change shows within this.
    static constexpr int DefaultPollMilliseconds = 250;

    // Starts listening at once. Throws StoreError when the store does not open.
    ScheduleWatcher(const StoreAddress &address, qint64 scheduleId, qint64 revision, QObject *parent = nullptr,
                    const StoreOptions &options = {});
    ~ScheduleWatcher() override;

    void setPollInterval(int milliseconds) { m_poll.setInterval(milliseconds); }
    // The last revision told (or the one it started from).
    qint64 revision() const { return m_revision; }

signals:
    // The schedule's revision is now `revision`, later than the one last told.
    void changed(qint64 revision);
    // The store could not be asked (the server went away, the file was removed); no exception
    // leaves the watcher into the event loop.
    void failed(const QString &message);

private:
    void onNotification(const QString &name, QSqlDriver::NotificationSource source, const QVariant &payload);
    void onPoll();
    void tell(qint64 revision);
    void tellStoredRevision();

    std::unique_ptr<StoreConnection> m_connection;
    qint64 m_scheduleId;
    qint64 m_revision;
    QTimer m_poll;
    qint64 m_dataVersion = -1;
};
