// Many rows into one table in few statements, each run when it is full and once more for the rest.
// On SQLite the values are bound by name to a statement of many VALUES rows (Qt binds by name at a
// good deal less than by position); on PostgreSQL, where Qt's driver writes every bound value into
// the statement's text, the rows go as one JSON array that the server unpacks (jsonb), one bound
// value a statement. An import of a whole company's schedule spends its time here.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class StoreConnection;

class BatchInsert {
public:
    // `into`: "INSERT INTO table (columns)"; `returning`: a RETURNING clause or empty, whose rows
    // go to `returned` after each statement.
    BatchInsert(StoreConnection &connection, const QString &into, int columns, const QString &returning = QString(),
                std::function<void(QSqlQuery &)> returned = {});

    void add(const QVariant &value);
    void endRow();
    // Writes the rows not yet written.
    void finish();

private:
    QSqlQuery &statement(int rows);
    QSqlQuery &jsonStatement();
    void write();
    void writeJson();

    StoreConnection &m_connection;
    QString m_into;
    int m_columns;
    int m_rowsPerStatement;
    QString m_returning;
    std::function<void(QSqlQuery &)> m_returned;
    QStringList m_names;
    QVariantList m_values;
    int m_rows = 0;
    QSqlQuery *m_full = nullptr; // the statement of a full batch, made once
    QString m_json;              // PostgreSQL: the rows so far
    QList<bool> m_integerColumns;
};
