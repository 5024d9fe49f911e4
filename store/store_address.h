// Where a schedule store is and which schedule in it: "sqlite:PATH#NAME" for a database file on
// this machine, "postgresql://[USER@]HOST[:PORT]/DATABASE[?KEY=VALUE...]#NAME" for a server.
// A password is never part of an address: libpq's own means give it (a service file, ~/.pgpass,
// single sign-on), or the window asks for it each time.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

struct StoreAddress {
    enum class Kind { Sqlite, Postgres };

    Kind kind = Kind::Sqlite;
    QString sqlitePath; // absolute
    // PostgreSQL: what libpq is given; empty ones (and port -1) are left to libpq's defaults
    // (PGHOST, the service file, the local socket).
    QString host;
    int port = -1;
    QString database;
    QString user;
    QList<QPair<QString, QString>> options; // further libpq keywords: service, sslmode, ...
    QString schedule;                       // the part after "#", percent-decoded; empty when the address names none

    bool isPostgres() const { return kind == Kind::Postgres; }
    // The address as the user may see it in a message or a list of recent stores, the schedule's
    // name included when there is one.
    QString displayText() const;
    // The same store with another schedule.
    StoreAddress withSchedule(const QString &name) const;

    // Whether a command-line argument is meant as a store rather than a workbook's file name.
    static bool looksLikeStore(QStringView text);
    // Throws StoreError naming what is wrong: an unknown scheme, no path, a password, a libpq
    // keyword the program does not pass on.
    static StoreAddress parse(const QString &text);
};
