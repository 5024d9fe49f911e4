/*
 * Tells whether a folder lies on a network file system and refuses a database there. The kernel's
 * magic number from statfs settles most cases; FUSE file systems share one number, so for them the
 * mount table gives the type. refuseNetworkFileSystem asks about the nearest existing folder,
 * since statfs fails on a missing one, and throws if the answer is a network.
 */
#include "store/file_system_probe.h"

#include "store/store_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/vfs.h>

namespace {

// The magic numbers of linux/magic.h (and of file systems that keep theirs in their own headers)
// for the file systems that reach another machine.
struct NetworkMagic {
    unsigned long magic;
    const char *name;
};
constexpr NetworkMagic NetworkMagics[] = {
    {0x6969, "NFS"},           {0x517B, "SMB"},      {0xFF534D42, "SMB/CIFS"}, {0xFE534D42, "SMB2"},
    {0x564C, "NetWare (NCP)"}, {0x5346414F, "AFS"},  {0x6B414653, "AFS"},      {0x73757245, "Coda"},
    {0x01021997, "9P"},        {0x00C36400, "Ceph"}, {0x0BD00BD0, "Lustre"},   {0x47504653, "GPFS"},
};
constexpr unsigned long FuseMagic = 0x65735546;

// FUSE file systems that reach another machine, as /proc/self/mountinfo names them ("fuse.sshfs").
const QStringList &networkFuseTypes()
{
    // Names stand without the "fuse." prefix, which probeFileSystem cuts off, and must match whole
    // and in the same case.
    static const QStringList types{
        QStringLiteral("sshfs"),     QStringLiteral("rclone"), QStringLiteral("s3fs"),      QStringLiteral("gcsfuse"),
        QStringLiteral("glusterfs"), QStringLiteral("davfs"),  QStringLiteral("curlftpfs"), QStringLiteral("smbnetfs"),
        QStringLiteral("ceph-fuse"), QStringLiteral("goofys"), QStringLiteral("juicefs"),   QStringLiteral("cifs"),
    };
    return types;
}

// The mountinfo escape of a blank, a tab, a line break and a backslash (\040 ...).
QString unescapedMountField(const QString &field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Needs three characters after the backslash, read as an octal number: "My\040Disk"
        // becomes "My Disk", as octal 40 is 32, the blank. Anything else is kept as it stands.
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The type of the file system mounted deepest above folder ("fuse.sshfs"), from mountinfo.
QString mountTypeOf(const QString &folder)
{
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return QString();
    // Mount points are listed by their real paths, so symbolic links must be resolved before
    // comparing.
    const QString path = QFileInfo(folder).canonicalFilePath();
    QString best, type;
    for (const QByteArray &line : info.readAll().split('\n')) {
        // ID PARENT MAJ:MIN ROOT MOUNTPOINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPEROPTIONS
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char(' '));
        // The number of optional fields varies from line to line, so the type can be found only
        // from the dash that ends them.
        const qsizetype dash = fields.indexOf(QStringLiteral("-"));
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QString mountPoint = unescapedMountField(fields.at(4));
        // The added slash keeps /mnt/data from counting as above /mnt/database; the root needs its
        // own test because it already ends in one.
        const bool above =
            path == mountPoint || mountPoint == QLatin1String("/") || path.startsWith(mountPoint + QLatin1Char('/'));
        // The longest mount point wins: for /home/u/share/x, a mount at /home/u/share beats /home
        // and /. On equal length the later line wins, so a mount laid over another at the same
        // place is the one reported.
        if (above && mountPoint.size() >= best.size()) {
            best = mountPoint;
            type = fields.at(dash + 1);
        }
    }
    return type;
}

QString existingFolderOf(const QString &path)
{
    QDir dir = QFileInfo(path).absoluteDir();
    while (!dir.exists() && !dir.isRoot())
        dir.setPath(QDir::cleanPath(dir.absoluteFilePath(QStringLiteral(".."))));
    return dir.absolutePath();
}

} // namespace

FileSystemKind probeFileSystem(const QString &folder)
{
    struct statfs info {};
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return {};
    // Where f_type is signed and 32 bits wide, 0xFF534D42 would be negative and could widen with
    // leading ones, matching no entry; the mask keeps the 32 bits the table holds.
    const auto magic = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFUL;
    for (const NetworkMagic &known : NetworkMagics) {
        if (magic == known.magic)
            return {true, QString::fromLatin1(known.name)};
    }
    if (magic == FuseMagic) {
        const QString type = mountTypeOf(folder);
        // "fuse.sshfs" becomes "sshfs". A type without the prefix stays whole, and one not in the
        // list, or an empty one because mountinfo could not be opened, counts as local.
        const QString subtype = type.startsWith(QLatin1String("fuse.")) ? type.mid(5) : type;
        if (networkFuseTypes().contains(subtype))
            return {true, subtype + QStringLiteral(" (FUSE)")};
    }
    return {};
}

void refuseNetworkFileSystem(const QString &databasePath, const FileSystemProbe &probe)
{
    // An empty probe stands for the real one.
    const FileSystemKind kind = (probe ? probe : probeFileSystem)(existingFolderOf(databasePath));
    if (!kind.network)
        return;
    throw StoreError(
        QCoreApplication::translate("Store", "The store \"%1\" is on a network file system (%2). SQLite cannot lock "
                                             "a database file safely there, and two people saving at once could "
                                             "corrupt the schedule. Keep the file on this computer's own disk, or "
                                             "share the schedule through a PostgreSQL server "
                                             "(postgresql://SERVER/DATABASE#NAME).")
            .arg(QDir::toNativeSeparators(databasePath), kind.name));
}
