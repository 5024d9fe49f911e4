#include "import/working_copy.h"
#include "import/file_errors.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString WorkingCopyName = QStringLiteral("Temp_Excel.xls");
const QString XlsxWorkingCopyName = QStringLiteral("Temp_Excel.xlsx");
const char OwnerFileName[] = "owner";

// A directory without its owner's lock is taken for left behind only once it is this old: its
// maker takes the lock right after making it.
constexpr std::time_t GraceSeconds = 60;

QString directoryPrefix()
{
    return QStringLiteral("otpusk-%1-").arg(::geteuid());
}

bool usableFolder(const QByteArray &path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && ::access(path.constData(), W_OK | X_OK) == 0;
}

// Removes every entry but subdirectories from the open directory dirFd, then the directory
// itself by its name in parent (or by path when parent is AT_FDCWD). Takes over dirFd.
void removeDirectory(int dirFd, int parent, const char *name)
{
    if (DIR *listing = ::fdopendir(dirFd)) {
        while (const dirent *entry = ::readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlinkat(::dirfd(listing), entry->d_name, 0);
        }
        ::closedir(listing);
    } else {
        ::close(dirFd);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// What the signal handler removes: plain copies, as only async-signal-safe calls may be made there.
char s_copyPath[4096];
char s_xlsxCopyPath[4096];
char s_ownerPath[4096];
char s_dirPath[4096];
volatile std::sig_atomic_t s_armed = 0;

extern "C" void removeOnSignal(int signalNumber)
{
    if (s_armed) {
        ::unlink(s_copyPath);
        ::unlink(s_xlsxCopyPath);
        ::unlink(s_ownerPath);
        ::rmdir(s_dirPath);
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void armSignalCleanup(const QByteArray &dir)
{
    s_armed = 0;
    const QByteArray copy = dir + '/' + QFile::encodeName(WorkingCopyName);
    const QByteArray xlsxCopy = dir + '/' + QFile::encodeName(XlsxWorkingCopyName);
    const QByteArray owner = dir + '/' + OwnerFileName;
    if (size_t(xlsxCopy.size()) >= sizeof s_xlsxCopyPath || size_t(owner.size()) >= sizeof s_ownerPath)
        return;
    std::memcpy(s_copyPath, copy.constData(), size_t(copy.size()) + 1);
    std::memcpy(s_xlsxCopyPath, xlsxCopy.constData(), size_t(xlsxCopy.size()) + 1);
    std::memcpy(s_ownerPath, owner.constData(), size_t(owner.size()) + 1);
    std::memcpy(s_dirPath, dir.constData(), size_t(dir.size()) + 1);
    s_armed = 1;

    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        // Someone else's handler (or an ignored signal) is theirs to keep.
        if (::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ours {};
            ours.sa_handler = removeOnSignal;
            sigemptyset(&ours.sa_mask);
            ::sigaction(signalNumber, &ours, nullptr);
        }
    }
}

} // namespace

QString temporaryFolder()
{
    const QByteArray fromEnvironment = qgetenv("TMPDIR");
    const QByteArray folder = usableFolder(fromEnvironment) ? fromEnvironment : QByteArray("/tmp");
    const QString path = QDir::cleanPath(QFile::decodeName(folder));
    const QString canonical = QDir(path).canonicalPath();
    return canonical.isEmpty() ? path : canonical;
}

WorkingCopyFolder::WorkingCopyFolder(const QString &base) : m_base(base) {}

WorkingCopyFolder::~WorkingCopyFolder()
{
    remove();
}

QString WorkingCopyFolder::path()
{
    if (!m_path.isEmpty()) {
        struct stat info {};
        if (::lstat(m_encodedPath.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
            return m_path;
        remove(); // removed or replaced behind our back: start afresh
    }

    const QString base = m_base.isEmpty() ? temporaryFolder() : m_base;
    removeStaleWorkingCopies(base);
    const QString pattern = base + QLatin1Char('/') + directoryPrefix() + QStringLiteral("%1-XXXXXX").arg(::getpid());
    QByteArray made = QFile::encodeName(pattern);
    if (::mkdtemp(made.data()) == nullptr)
        throwCannotCreate(pattern, systemReason(errno));

    const QByteArray owner = made + '/' + OwnerFileName;
    const int lock = ::open(owner.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (lock >= 0)
            ::close(lock);
        ::unlink(owner.constData());
        ::rmdir(made.constData());
        throwCannotCreate(QFile::decodeName(owner), systemReason(error));
    }
    // For a person looking at the folder; the lock is what counts.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::write(lock, pid.constData(), size_t(pid.size())) < 0) {
        // Not needed for anything.
    }

    m_lock = lock;
    m_encodedPath = made;
    m_path = QFile::decodeName(made);
    if (m_isProcessFolder)
        armSignalCleanup(made);
    return m_path;
}

QString WorkingCopyFolder::workingCopyPath()
{
    return path() + QLatin1Char('/') + WorkingCopyName;
}

void WorkingCopyFolder::remove()
{
    if (m_encodedPath.isEmpty())
        return;
    if (m_isProcessFolder)
        s_armed = 0;
    const int dirFd = ::open(m_encodedPath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd >= 0)
        removeDirectory(dirFd, AT_FDCWD, m_encodedPath.constData());
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
    m_encodedPath.clear();
    m_path.clear();
}

WorkingCopyFolder &processWorkingCopies()
{
    static WorkingCopyFolder folder;
    folder.m_isProcessFolder = true;
    return folder;
}

QString workingCopyDir()
{
    return processWorkingCopies().path();
}

QString workingCopyPath()
{
    return processWorkingCopies().workingCopyPath();
}

QString xlsxWorkingCopyPath()
{
    return processWorkingCopies().path() + QLatin1Char('/') + XlsxWorkingCopyName;
}

int removeStaleWorkingCopies(const QString &base)
{
    const QByteArray encodedBase = QFile::encodeName(base);
    const int baseFd = ::open(encodedBase.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (baseFd < 0)
        return 0;
    DIR *listing = ::fdopendir(baseFd);
    if (listing == nullptr) {
        ::close(baseFd);
        return 0;
    }
    static const QRegularExpression ours(QStringLiteral("^otpusk-(\\d+)-(\\d+)-[A-Za-z0-9]{6}$"));
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const QRegularExpressionMatch match = ours.match(QFile::decodeName(entry->d_name));
        if (!match.hasMatch() || match.captured(1).toUInt() != ::geteuid())
            continue;
        const int dirFd = ::openat(baseFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dirFd < 0)
            continue; // a link, or gone meanwhile
        struct stat info {};
        if (::fstat(dirFd, &info) != 0 || info.st_uid != ::geteuid()) {
            ::close(dirFd);
            continue;
        }
        // A running owner holds the lock. A free lock means its owner is gone, unless the
        // directory was made a moment ago and its maker is about to take it.
        const int owner = ::openat(dirFd, OwnerFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        const bool held = owner >= 0 && ::flock(owner, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        const qint64 pid = match.captured(2).toLongLong();
        const bool pidGone = pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        const bool old = std::time(nullptr) - info.st_mtime >= GraceSeconds;
        if (held || !(pidGone || old)) {
            if (owner >= 0)
                ::close(owner);
            ::close(dirFd);
            continue;
        }
        removeDirectory(dirFd, baseFd, entry->d_name);
        if (owner >= 0)
            ::close(owner);
        ++removed;
    }
    ::closedir(listing);
    return removed;
}
