// SQLite on a network file system is refused, saying why and naming PostgreSQL; the probe stands in
// for the network, which the test machine has none of.
#include "support/qstring_printer.h"

#include "store/file_system_probe.h"
#include "store/store_connection.h"
#include "store/store_error.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(NetworkFileSystem, AnSqliteStoreThereIsRefusedBeforeAnyFileIsMade)
{
    const QString path = QDir::tempPath() + QStringLiteral("/shared/график.db");
    QString probed;
    StoreOptions options;
    options.create = true;
    options.fileSystemProbe = [&](const QString &folder) {
        probed = folder;
        return FileSystemKind{true, QStringLiteral("NFS")};
    };
    try {
        StoreConnection connection(StoreAddress::parse(QStringLiteral("sqlite:") + path), options);
        ADD_FAILURE() << "opened";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("network file system (NFS)")))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("lock"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("PostgreSQL"))) << error.message().toStdString();
    }
    // The folder asked about is the nearest that exists: the database's own is not there yet.
    EXPECT_EQ(probed, QDir::tempPath());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(NetworkFileSystem, ALocalFolderIsNoNetworkOne)
{
    EXPECT_FALSE(probeFileSystem(QDir::tempPath()).network);
    EXPECT_FALSE(probeFileSystem(QStringLiteral("/")).network);
    // A folder that cannot be examined is left to the opening to report.
    EXPECT_FALSE(probeFileSystem(QStringLiteral("/no/such/folder")).network);
    StoreOptions options;
    options.create = true;
    options.fileSystemProbe = [](const QString &) { return FileSystemKind{}; };
    EXPECT_NO_THROW(StoreConnection(
        StoreAddress::parse(QStringLiteral("sqlite:") + QDir::tempPath() + QStringLiteral("/local.db")), options));
}

} // namespace
