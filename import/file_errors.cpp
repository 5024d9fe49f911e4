#include "import/file_errors.h"
#include "records/core_error.h"

#include <QDir>

#include <cstring>

void throwCannotOpen(const QString &path, const QString &reason)
{
    throw CoreError(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

void throwCannotCreate(const QString &path, const QString &reason)
{
    throw CoreError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
