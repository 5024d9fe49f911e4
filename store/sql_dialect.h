// Where SQLite and PostgreSQL differ for the store, in one place: column types, the clock, how a
// writing transaction starts and locks, who made a change, and the text PostgreSQL cannot hold.
#pragma once

#include <QString>
#include <QVariant>

class SqlDialect {
public:
    enum class Kind { Sqlite, Postgres };

    explicit SqlDialect(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    bool isPostgres() const { return m_kind == Kind::Postgres; }

    // Column types and defaults of the schema's statements.
    QString idColumn() const; // a generated integer key
    QString blobType() const;
    QString timeType() const;
    QString nowDefault() const; // the moment of the change, in UTC
    // A time column as ISO 8601 text in UTC with seconds ("2027-03-01T09:30:00Z") in a SELECT.
    QString timeText(const QString &column) const;

    // How a transaction that writes starts: on SQLite it takes the write lock at once, so that two
    // writers never both read and then fail to upgrade.
    QString beginWrite() const;
    QString beginRead() const;

    // What a table's CREATE statement ends with when its rows are found by their key alone.
    QString keyOnlyTable() const;

    // Whether the program names who changed something: on SQLite the login; on PostgreSQL the
    // server writes its own user (current_user), which no client can put otherwise.
    bool namesWho() const { return m_kind == Kind::Sqlite; }
    // The default of the history's "who" column: on PostgreSQL the server's user.
    QString whoDefault() const;

    // Texts as the database holds them. PostgreSQL's text cannot hold U+0000, SQLite gives U+FFFD
    // back for U+FFFE, U+FFFF and an unpaired surrogate and drops a leading U+FEFF: a text with any
    // of them (or that starts with the marker this needs) is kept marked and escaped, in both
    // kinds of store alike; every other text as it is.
    QVariant textValue(const QString &text) const;
    QString textOf(const QVariant &value) const;

private:
    Kind m_kind;
};

// The login of the user running the program, for SQLite's history.
QString loginName();
