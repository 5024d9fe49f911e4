/*
 * Gathers values row by row and sends them to the database in batches. The caller adds exactly as
 * many values as there are columns, calls endRow after each row and finish after the last; no
 * destructor writes the rest, so rows left without finish are lost. On SQLite the values wait in a
 * list and are bound one by one, while on PostgreSQL they are appended at once to a JSON text
 * bound as a single value.
 */
#include "store/batch_insert.h"

#include "store/store_connection.h"

#include <QMetaType>

namespace {

// A few thousand values to a statement on SQLite (well below its limit of bound values), a few
// thousand rows to a JSON array on PostgreSQL.
constexpr int ValuesPerStatement = 2800;
constexpr int JsonRowsPerStatement = 4000;

} // namespace

// The column count must be positive, since it divides the batch size. With 14 columns SQLite gets
// 2800 / 14 = 200 rows a statement and the names :v0 to :v2799; a table wider than 2800 columns
// would still get one row.
BatchInsert::BatchInsert(StoreConnection &connection, const QString &into, int columns, const QString &returning,
                         std::function<void(QSqlQuery &)> returned)
    : m_connection(connection), m_into(into), m_columns(columns),
      m_rowsPerStatement(connection.dialect().isPostgres() ? JsonRowsPerStatement
                                                           : std::max(1, ValuesPerStatement / columns)),
      m_returning(returning), m_returned(std::move(returned))
{
    const int rowsPerStatement = connection.dialect().isPostgres() ? 1 : m_rowsPerStatement;
    m_names.reserve(columns * rowsPerStatement);
    for (int i = 0; i < columns * rowsPerStatement; ++i)
        m_names.append(QStringLiteral(":v%1").arg(i));
    m_values.reserve(columns * rowsPerStatement);
}

namespace {

// Goes by the type the variant holds, not by its content: the text "12" is no integer, and neither
// is a bool or a double.
bool isInteger(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
           || type == QMetaType::ULongLong;
}

// A value as JSON: the texts are the database's own form (SqlDialect::textValue), so no character
// needs more than JSON's escapes.
void appendJson(QString &json, const QVariant &value)
{
    if (isInteger(value)) {
        json += QString::number(value.toLongLong());
        return;
    }
    if (value.isNull()) {
        json += QLatin1String("null");
        return;
    }
    json += QLatin1Char('"');
    for (const QChar c : value.toString()) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            json += QLatin1Char('\\');
            json += c;
        } else if (u < 0x20) {
            json += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            json += c;
        }
    }
    json += QLatin1Char('"');
}

} // namespace

void BatchInsert::add(const QVariant &value)
{
    if (!m_connection.dialect().isPostgres()) {
        m_values.append(value);
        return;
    }
    const qsizetype column = m_values.size();
    // The first row settles which columns are cast to BIGINT, and the statement built from that is
    // kept, so later rows must hold the same kinds of values.
    if (m_integerColumns.size() <= column)
        m_integerColumns.append(isInteger(value));
    // Rows (1, "a") and (2, null) grow into [[1,"a"],[2,null]]: "[[" opens the array with its
    // first row, ",[" each later row, and writeJson adds the last bracket.
    m_json += column == 0 ? (m_rows == 0 ? QLatin1String("[[") : QLatin1String(",[")) : QLatin1String(",");
    appendJson(m_json, value);
    // Here the list only counts the columns of the current row; endRow empties it.
    m_values.append(QVariant());
}

void BatchInsert::endRow()
{
    if (m_connection.dialect().isPostgres()) {
        m_json += QLatin1Char(']');
        m_values.clear();
    }
    if (++m_rows == m_rowsPerStatement)
        write();
}

void BatchInsert::finish()
{
    if (m_rows > 0)
        write();
}

// Names run on from row to row, in the order add stores the values: two rows of three columns give
// (:v0, :v1, :v2), (:v3, :v4, :v5).
QSqlQuery &BatchInsert::statement(int rows)
{
    QStringList values;
    values.reserve(rows);
    for (int r = 0; r < rows; ++r)
        values.append(QLatin1Char('(') + QStringList(m_names.mid(r * m_columns, m_columns)).join(QStringLiteral(", "))
                      + QLatin1Char(')'));
    return m_connection.prepared(m_into + QStringLiteral(" VALUES ") + values.join(QStringLiteral(", "))
                                 + (m_returning.isEmpty() ? QString() : QLatin1Char(' ') + m_returning));
}

// The operator ->> gives text whatever the JSON type, hence the cast for integers; a JSON null
// becomes an SQL NULL. The text does not depend on the number of rows, so a shorter last batch
// uses the same statement.
QSqlQuery &BatchInsert::jsonStatement()
{
    QStringList values;
    for (qsizetype n = 0; n < m_integerColumns.size(); ++n)
        values.append(m_integerColumns.at(n) ? QStringLiteral("CAST(rows.value ->> %1 AS BIGINT)").arg(n)
                                             : QStringLiteral("rows.value ->> %1").arg(n));
    return m_connection.prepared(m_into + QStringLiteral(" SELECT ") + values.join(QStringLiteral(", "))
                                 + QStringLiteral(" FROM jsonb_array_elements(CAST(? AS jsonb)) AS rows (value)")
                                 + (m_returning.isEmpty() ? QString() : QLatin1Char(' ') + m_returning));
}

void BatchInsert::write()
{
    if (m_connection.dialect().isPostgres()) {
        writeJson();
        return;
    }
    // Only the full size is kept for reuse; a shorter rest gets a statement of its own length. The
    // pointer relies on the connection keeping the query alive as long as this object writes.
    if (m_rows == m_rowsPerStatement && !m_full)
        m_full = &statement(m_rows);
    QSqlQuery &insert = m_rows == m_rowsPerStatement ? *m_full : statement(m_rows);
    for (qsizetype i = 0; i < m_values.size(); ++i)
        insert.bindValue(m_names.at(i), m_values.at(i));
    m_connection.exec(insert);
    if (m_returned) {
        while (insert.next())
            m_returned(insert);
    }
    insert.finish();
    m_values.clear();
    m_rows = 0;
}

void BatchInsert::writeJson()
{
    if (!m_full)
        m_full = &jsonStatement();
    QSqlQuery &insert = *m_full;
    m_json += QLatin1Char(']');
    insert.addBindValue(m_json);
    m_connection.exec(insert);
    if (m_returned) {
        while (insert.next())
            m_returned(insert);
    }
    insert.finish();
    m_json.clear();
    m_rows = 0;
}
