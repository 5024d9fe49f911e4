#include "store/sql_dialect.h"

#include <pwd.h>
#include <unistd.h>

namespace {

// A noncharacter no workbook writes: it opens an escaped text, and "u" with four hexadecimal digits
// after it stands for a character the database would not give back.
constexpr char16_t Marker = u'\uFDD0';

// Characters the databases change: U+0000 (PostgreSQL's text holds none), U+FFFE and U+FFFF and
// unpaired surrogates (SQLite and UTF-8 give U+FFFD back), and the marker itself.
bool travelsBadly(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c == 0 || c == 0xFFFE || c == 0xFFFF || c == Marker)
        return true;
    if (QChar::isHighSurrogate(c))
        return i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode());
    if (QChar::isLowSurrogate(c))
        return i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode());
    return false;
}

} // namespace

QString SqlDialect::idColumn() const
{
    return isPostgres() ? QStringLiteral("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY")
                        : QStringLiteral("INTEGER PRIMARY KEY");
}

QString SqlDialect::blobType() const
{
    return isPostgres() ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
}

QString SqlDialect::timeType() const
{
    return isPostgres() ? QStringLiteral("TIMESTAMPTZ") : QStringLiteral("TEXT");
}

QString SqlDialect::nowDefault() const
{
    return isPostgres() ? QStringLiteral("now()") : QStringLiteral("(strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))");
}

QString SqlDialect::timeText(const QString &column) const
{
    if (isPostgres())
        return QStringLiteral("to_char(%1 AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')").arg(column);
    return column;
}

QString SqlDialect::keyOnlyTable() const
{
    return isPostgres() ? QString() : QStringLiteral(" WITHOUT ROWID");
}

QString SqlDialect::whoDefault() const
{
    return isPostgres() ? QStringLiteral(" DEFAULT current_user") : QString();
}

QString SqlDialect::beginWrite() const
{
    return isPostgres() ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
}

QString SqlDialect::beginRead() const
{
    // One snapshot for every SELECT of an open, so that a save committed between them is wholly
    // in it or wholly out.
    return isPostgres() ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY") : QStringLiteral("BEGIN");
}

QVariant SqlDialect::textValue(const QString &text) const
{
    // Qt binds a null text as SQL's NULL: the model's texts are never NULL, only empty.
    if (text.isNull())
        return QStringLiteral("");
    // SQLite also reads a leading U+FEFF as a byte order mark and drops it: such a text is escaped
    // too, which puts the marker before it.
    bool escape = text.startsWith(QChar(u'\uFEFF'));
    for (qsizetype i = 0; i < text.size() && !escape; ++i)
        escape = travelsBadly(text, i);
    if (!escape)
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    escaped += QChar(Marker);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (travelsBadly(text, i))
            escaped += QChar(Marker) + QStringLiteral("u%1").arg(int(text[i].unicode()), 4, 16, QLatin1Char('0'));
        else
            escaped += text[i];
    }
    return escaped;
}

QString SqlDialect::textOf(const QVariant &value) const
{
    QString text = value.toString();
    if (!text.startsWith(QChar(Marker)))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 1; i < text.size(); ++i) {
        bool ok = false;
        ushort code = 0;
        if (text[i] == QChar(Marker) && i + 5 < text.size() && text[i + 1] == QLatin1Char('u'))
            code = QStringView(text).sliced(i + 2, 4).toUShort(&ok, 16);
        if (ok) {
            plain += QChar(code);
            i += 5;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

QString loginName()
{
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QString::number(::geteuid()) : user;
}
