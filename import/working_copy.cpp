#include "import/working_copy.h"
#include "import/file_errors.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

QString workingCopyDir()
{
    const QString base = QDir::tempPath() + QStringLiteral("/otpusk-%1").arg(::geteuid());
    const QByteArray encoded = QFile::encodeName(base);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        throwCannotCreate(base, systemReason(errno));
    if (isPrivateDirectory(encoded))
        return base;

    // Someone else holds the name: a fresh directory of our own instead, made once per run and
    // kept for the later loads of this run.
    static QByteArray fallbackBase;
    static QByteArray fallback;
    if (fallbackBase == encoded && isPrivateDirectory(fallback))
        return QFile::decodeName(fallback);
    QByteArray pattern = encoded + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throwCannotCreate(base, systemReason(errno));
    fallbackBase = encoded;
    fallback = pattern;
    return QFile::decodeName(pattern);
}

QString workingCopyPath() { return workingCopyDir() + QStringLiteral("/Temp_Excel.xls"); }

QString xlsxWorkingCopyPath() { return workingCopyDir() + QStringLiteral("/Temp_Excel.xlsx"); }
