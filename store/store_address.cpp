/*
 * Turns the text of a store's address into a StoreAddress and back. parse cuts the schedule's name
 * off first, then chooses by the scheme between an SQLite path and a PostgreSQL URL, which
 * parsePostgres takes apart; what it cannot accept is thrown as StoreError. displayText builds the
 * text again from the fields, escaping the characters that would otherwise read as separators.
 */
#include "store/store_address.h"

#include "store/store_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString SqliteScheme = QStringLiteral("sqlite:");

// The libpq keywords an address may carry besides host, port, dbname and user: the ones that say
// how to reach and trust the server. password is not among them, nor anything that runs a program.
const QStringList &passedKeywords()
{
    // Used both as the filter in parsePostgres and as the list its error message prints, so a
    // keyword added here is accepted and named there at once.
    static const QStringList keywords{
        QStringLiteral("service"),         QStringLiteral("sslmode"),          QStringLiteral("sslrootcert"),
        QStringLiteral("sslcert"),         QStringLiteral("sslkey"),           QStringLiteral("sslcrl"),
        QStringLiteral("connect_timeout"), QStringLiteral("application_name"), QStringLiteral("target_session_attrs"),
        QStringLiteral("gssencmode"),      QStringLiteral("krbsrvname"),       QStringLiteral("passfile"),
        QStringLiteral("channel_binding"), QStringLiteral("requirepeer"),
    };
    return keywords;
}

[[noreturn]] void refusePassword()
{
    // The address is not repeated: it holds the password.
    throw StoreError(QCoreApplication::translate(
        "Store", "A store's address must not hold a password: the program keeps no password. "
                 "Put it in ~/.pgpass or a service file, or let the program ask for it"));
}

// The schedule's name: what follows the last "#", with "%23" for a "#" inside the name.
QString splitSchedule(const QString &text, QString &rest)
{
    // The last "#" counts, so one inside a file path survives when a name follows:
    // "sqlite:/a#b.db#Plan" gives the path "/a#b.db" and the name "Plan".
    const qsizetype hash = text.lastIndexOf(QLatin1Char('#'));
    if (hash < 0) {
        rest = text;
        return QString();
    }
    rest = text.left(hash);
    // Decoded only after the cut, so that "A%23B" is not split and becomes "A#B".
    return QUrl::fromPercentEncoding(text.mid(hash + 1).toUtf8());
}

StoreAddress parsePostgres(const QString &text, const QString &withoutSchedule)
{
    StoreAddress address;
    address.kind = StoreAddress::Kind::Postgres;
    // Strict mode reports a malformed address as invalid, where the tolerant default would try to
    // correct it.
    const QUrl url(withoutSchedule, QUrl::StrictMode);
    if (!url.isValid())
        throw StoreError(QCoreApplication::translate("Store", "\"%1\" is not a PostgreSQL address: %2")
                             .arg(text, url.errorString()));
    if (!url.password().isEmpty())
        refusePassword();
    address.host = url.host(QUrl::FullyDecoded);
    // -1 stands for no port given; displayText writes a port only when it is above 0.
    address.port = url.port(-1);
    address.user = url.userName(QUrl::FullyDecoded);
    QString path = url.path(QUrl::FullyDecoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    address.database = path;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("password"))
            refusePassword();
        if (key == QLatin1String("host")) {
            address.host = value;
        } else if (key == QLatin1String("port")) {
            bool ok = false;
            address.port = value.toInt(&ok);
            if (!ok || address.port <= 0 || address.port > 65535)
                throw StoreError(QCoreApplication::translate("Store", "\"%1\" is not a port number").arg(value));
        } else if (key == QLatin1String("dbname")) {
            address.database = value;
        } else if (key == QLatin1String("user")) {
            address.user = value;
        } else if (passedKeywords().contains(key)) {
            // Options keep the order they were written in, and displayText repeats it. Keywords
            // are compared exactly, so "SSLMODE" is refused.
            address.options.append({key, value});
        } else {
            // An unknown keyword is an error and not skipped, so a misspelt "sslmod" cannot
            // silently drop the setting.
            throw StoreError(QCoreApplication::translate(
                                 "Store", "The PostgreSQL address has \"%1\", which the program does not pass on; it "
                                          "takes %2")
                                 .arg(key, QStringLiteral("host, port, dbname, user, ")
                                               + passedKeywords().join(QStringLiteral(", "))));
        }
    }
    return address;
}

} // namespace

bool StoreAddress::looksLikeStore(QStringView text)
{
    // Looks at the prefix alone, case-sensitively: "sqlite:" passes here though parse refuses it
    // for naming no file. The prefixes must stay the same as those parse tests.
    return text.startsWith(SqliteScheme) || text.startsWith(u"postgresql://") || text.startsWith(u"postgres://");
}

StoreAddress StoreAddress::parse(const QString &text)
{
    QString rest;
    const QString schedule = splitSchedule(text, rest);
    StoreAddress address;
    if (rest.startsWith(SqliteScheme)) {
        const QString path = rest.mid(SqliteScheme.size());
        if (path.isEmpty())
            throw StoreError(
                QCoreApplication::translate("Store", "The SQLite address \"%1\" names no file: write sqlite:PATH#NAME")
                    .arg(text));
        address.kind = Kind::Sqlite;
        // A relative path is fixed against the current folder now, so a later change of folder
        // does not move the store. The path is not percent-decoded: "%20" stays three characters.
        address.sqlitePath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    } else if (rest.startsWith(u"postgresql://") || rest.startsWith(u"postgres://")) {
        address = parsePostgres(text, rest);
    } else {
        throw StoreError(QCoreApplication::translate("Store",
                                                     "\"%1\" is not a store's address: write sqlite:PATH#NAME or "
                                                     "postgresql://SERVER/DATABASE#NAME")
                             .arg(text));
    }
    // Set last, because parsePostgres returns a whole new address that would overwrite a name set
    // earlier.
    address.schedule = schedule;
    return address;
}

QString StoreAddress::displayText() const
{
    // Encodes separators inside a value too, so a user "a@b" is written "a%40b" and does not end
    // the user part early.
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QString text;
    if (kind == Kind::Sqlite) {
        text = SqliteScheme + QDir::toNativeSeparators(sqlitePath);
    } else {
        text = QStringLiteral("postgresql://");
        if (!user.isEmpty())
            text += encoded(user) + QLatin1Char('@');
        // A socket folder is not a host name: it goes into the query, as libpq writes it.
        const bool socketFolder = host.startsWith(QLatin1Char('/'));
        QStringList query;
        if (socketFolder) {
            query.append(QStringLiteral("host=") + encoded(host));
            if (port > 0)
                query.append(QStringLiteral("port=") + QString::number(port));
        } else {
            // An IPv6 address has colons of its own; the brackets keep the port apart, as in
            // "[::1]:5432".
            text += host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : encoded(host);
            if (port > 0)
                text += QLatin1Char(':') + QString::number(port);
        }
        text += QLatin1Char('/') + encoded(database);
        for (const auto &[key, value] : options)
            query.append(key + QLatin1Char('=') + encoded(value));
        if (!query.isEmpty())
            text += QLatin1Char('?') + query.join(QLatin1Char('&'));
    }
    // "%" must be replaced before "#", or the "%" of each new "%23" would be escaped again. "50%
    // #2" becomes "50%25 %232", which splitSchedule decodes back.
    if (!schedule.isEmpty())
        text += QLatin1Char('#')
                + QString(schedule)
                      .replace(QLatin1Char('%'), QStringLiteral("%25"))
                      .replace(QLatin1Char('#'), QStringLiteral("%23"));
    return text;
}

StoreAddress StoreAddress::withSchedule(const QString &name) const
{
    // The name is taken plain, not escaped, since displayText does the escaping; this address
    // stays unchanged.
    StoreAddress other = *this;
    other.schedule = name;
    return other;
}
