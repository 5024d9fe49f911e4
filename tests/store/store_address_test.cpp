// The store's address as the user writes it: SQLite files and PostgreSQL servers, the schedule
// after "#", and the addresses refused (a password, a keyword the program does not pass on).
#include "support/qstring_printer.h"

#include "store/store_address.h"
#include "store/store_error.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// An address and what parsing it must give, texts in UTF-8. A port of -1 means the address names
// none; an empty user or schedule means the same.
struct Parsed {
    const char *text;
    StoreAddress::Kind kind;
    const char *host;
    int port;
    const char *database;
    const char *user;
    const char *schedule;
};

TEST(StoreAddress, ReadsTheAddressesUsersWrite)
{
    // The query can supply what the address leaves out or overrule it: host= fills in an empty
    // server, and dbname=other wins over the path's otpusk. Percent escapes are decoded after the
    // parts are split, so A%23B%25 becomes A#B%, and the brackets of [::1] are not part of the
    // host.
    const Parsed cases[] = {
        {"postgresql://hr.example.com/otpusk#График 2027", StoreAddress::Kind::Postgres, "hr.example.com", -1, "otpusk",
         "", "График 2027"},
        {"postgres://ivanova@hr:5433/otpusk#2027", StoreAddress::Kind::Postgres, "hr", 5433, "otpusk", "ivanova",
         "2027"},
        {"postgresql:///otpusk?host=%2Frun%2Fpostgresql&port=5444#A", StoreAddress::Kind::Postgres, "/run/postgresql",
         5444, "otpusk", "", "A"},
        {"postgresql://hr/otpusk?user=%D0%BA%D0%B0%D0%B4%D1%80%D1%8B&dbname=other#A%23B%25",
         StoreAddress::Kind::Postgres, "hr", -1, "other", "кадры", "A#B%"},
        {"postgresql://[::1]:5432/otpusk", StoreAddress::Kind::Postgres, "::1", 5432, "otpusk", "", ""},
    };
    for (const Parsed &c : cases) {
        SCOPED_TRACE(c.text);
        const StoreAddress address = StoreAddress::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(address.kind, c.kind);
        EXPECT_EQ(address.host, QString::fromUtf8(c.host));
        EXPECT_EQ(address.port, c.port);
        EXPECT_EQ(address.database, QString::fromUtf8(c.database));
        EXPECT_EQ(address.user, QString::fromUtf8(c.user));
        EXPECT_EQ(address.schedule, QString::fromUtf8(c.schedule));
        // What a message or the recent list shows reads back as the same store.
        const StoreAddress again = StoreAddress::parse(address.displayText());
        EXPECT_EQ(again.host, address.host);
        EXPECT_EQ(again.port, address.port);
        EXPECT_EQ(again.database, address.database);
        EXPECT_EQ(again.user, address.user);
        EXPECT_EQ(again.schedule, address.schedule);
    }
}

// A relative path is resolved against the current folder at parsing, so the address goes on naming
// the same file if that folder changes later.
TEST(StoreAddress, TakesAnSqliteFileAbsoluteWithTheLastHashForTheSchedule)
{
    const StoreAddress relative = StoreAddress::parse(QStringLiteral("sqlite:график.db#Отдел кадров"));
    EXPECT_FALSE(relative.isPostgres());
    EXPECT_EQ(relative.sqlitePath, QDir::current().absoluteFilePath(QStringLiteral("график.db")));
    EXPECT_EQ(relative.schedule, QStringLiteral("Отдел кадров"));
    // A "#" in the path is the file's; the schedule's own is written %23.
    const StoreAddress hashed = StoreAddress::parse(QStringLiteral("sqlite:/srv/№1#2/g.db#A%23B"));
    // The cut is made at the last "#": /srv/№1#2/g.db stays whole, and A%23B is decoded to A#B
    // only afterwards.
    EXPECT_EQ(hashed.sqlitePath, QStringLiteral("/srv/№1#2/g.db"));
    EXPECT_EQ(hashed.schedule, QStringLiteral("A#B"));
    // The displayed text has to escape the schedule's "#" again. Written plainly, A#B would be cut
    // at its own "#" and read back as schedule B, with the rest added to the path.
    EXPECT_EQ(StoreAddress::parse(hashed.displayText()).sqlitePath, hashed.sqlitePath);
    EXPECT_EQ(StoreAddress::parse(hashed.displayText()).schedule, hashed.schedule);
    EXPECT_TRUE(StoreAddress::parse(QStringLiteral("sqlite:/a.db")).schedule.isEmpty());
}

// Keywords without a field of their own are kept as pairs of name and value, in the order written.
TEST(StoreAddress, PassesOnlyTheKeywordsOfHowToReachTheServer)
{
    const StoreAddress address =
        StoreAddress::parse(QStringLiteral("postgresql://hr/otpusk?service=hr&sslmode=verify-full#A"));
    ASSERT_EQ(address.options.size(), 2);
    EXPECT_EQ(address.options.at(0).first, QStringLiteral("service"));
    EXPECT_EQ(address.options.at(1).second, QStringLiteral("verify-full"));
}

// Each refusal is told by a part of its message, so a case that is refused for some other reason
// fails too.
TEST(StoreAddress, RefusesWhatItCannotOrMustNotTake)
{
    struct Refused {
        const char *text;
        const char *saying;
    };
    // A password is refused in both places it can be written, before the host and in the query.
    // The two bad ports differ: http is no number at all, while 99999 is past the highest port,
    // 65535, and the address is refused as a whole.
    const Refused cases[] = {
        {"postgresql://ivanova:secret@hr/otpusk#A", "must not hold a password"},
        {"postgresql://hr/otpusk?password=secret#A", "must not hold a password"},
        {"postgresql://hr/otpusk?options=-csearch_path%3Devil#A", "does not pass on"},
        {"postgresql://hr/otpusk?port=http#A", "not a port number"},
        {"sqlite:#A", "names no file"},
        {"mysql://hr/otpusk#A", "not a store's address"},
        {"postgresql://hr:99999/otpusk#A", "not a PostgreSQL address"},
    };
    for (const Refused &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            StoreAddress::parse(QString::fromUtf8(c.text));
            ADD_FAILURE() << "taken";
        } catch (const StoreError &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.saying))) << error.message().toStdString();
            // The refusal never repeats a password.
            EXPECT_FALSE(error.message().contains(QStringLiteral("secret")));
        }
    }
}

// The scheme at the very start decides. With ./ before it, a workbook that is really named like a
// store can still be given as a file.
TEST(StoreAddress, TellsAStoreFromAWorkbooksFileName)
{
    EXPECT_TRUE(StoreAddress::looksLikeStore(u"sqlite:g.db#A"));
    EXPECT_TRUE(StoreAddress::looksLikeStore(u"postgresql://hr/otpusk#A"));
    EXPECT_TRUE(StoreAddress::looksLikeStore(u"postgres://hr/otpusk#A"));
    EXPECT_FALSE(StoreAddress::looksLikeStore(u"график.xls"));
    EXPECT_FALSE(StoreAddress::looksLikeStore(u"./sqlite:g.db"));
    EXPECT_FALSE(StoreAddress::looksLikeStore(u"-"));
}

} // namespace
