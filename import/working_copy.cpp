#include "working_copy.h"
#include "core_error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

[[noreturn]] void cannotCreate(const QString &path, int error)
{
    throw CoreError(QStringLiteral("Cannot create file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), systemReason(error)));
}

// A directory we made ourselves and nobody else can write into. Looked at without following a
// link, so a link planted under our name is refused rather than trusted.
bool isPrivateDirectory(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

} // namespace

QString WorkingCopyDir()
{
    const QString base = QDir::tempPath() + QStringLiteral("/otpusk-%1").arg(::geteuid());
    const QByteArray encoded = QFile::encodeName(base);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        cannotCreate(base, errno);
    if (isPrivateDirectory(encoded))
        return base;

    // Someone else holds the name: take a fresh directory of our own instead.
    QByteArray pattern = encoded + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        cannotCreate(base, errno);
    return QFile::decodeName(pattern);
}

QString WorkingCopyPath() { return WorkingCopyDir() + QStringLiteral("/Temp_Excel.xls"); }
