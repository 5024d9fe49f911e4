#include "import/file_errors.h"
#include "records/core_error.h"

#include "import/message_translation.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

void throwCannotOpen(const QString &path, const QString &reason)
{
    throw CoreError(QCoreApplication::translate("FileErrors", "Cannot open file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), translatedSystemReason(reason)));
}

void throwCannotCreate(const QString &path, const QString &reason)
{
    throw CoreError(QCoreApplication::translate("FileErrors", "Cannot create file \"%1\". %2")
                        .arg(QDir::toNativeSeparators(path), translatedSystemReason(reason)));
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
