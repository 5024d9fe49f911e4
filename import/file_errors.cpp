#include "file_errors.h"
#include "core_error.h"

#include <QDir>

#include <cstring>

void ThrowCannotOpen(const QString &path, const QString &reason)
{
    throw CoreError(QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

void ThrowCannotCreate(const QString &path, const QString &reason)
{
    throw CoreError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
