#include "import/file_errors.h"
#include "records/core_error.h"
#include "records/system_errors.h"
#include "sheets/sheets_error.h"

#include "import/message_translation.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/stat.h>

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

void throwEmptyFile(const QString &path)
{
    throw CoreError(QCoreApplication::translate("FileErrors", "File \"%1\" is empty: it holds no workbook")
                        .arg(QDir::toNativeSeparators(path)));
}

QString systemReason(int error)
{
    return systemErrorText(error);
}

QString notRegularFileReason(unsigned mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileErrors", "It is a directory");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileErrors", "It is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileErrors", "It is a device, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileErrors", "It is a socket, not a regular file");
    return QCoreApplication::translate("FileErrors", "It is not a regular file");
}

QString readFailureMessage(const QString &path, const QString &reason)
{
    return namingFile(path, reason);
}

QString readFailureMessage(const QString &path, const SheetsError &error)
{
    const QString reason = translatedReaderMessage(error);
    if (!error.hasPlace())
        return readFailureMessage(path, reason);
    const SheetsErrorPlace &place = error.place();
    const QString record =
        QStringLiteral("0x") + QString::number(place.record, 16).rightJustified(4, QLatin1Char('0')).toUpper();
    const QString offset = QString::number(place.offset);
    QString where;
    if (place.sheet < 0)
        where = QCoreApplication::translate("FileErrors", "record %1 at byte %2 of the workbook stream")
                    .arg(record, offset);
    else if (place.row < 0)
        where =
            QCoreApplication::translate("FileErrors", "worksheet \"%1\", record %2 at byte %3 of the workbook stream")
                .arg(QString::fromStdU16String(place.sheetName), record, offset);
    else
        where = QCoreApplication::translate("FileErrors",
                                            "worksheet \"%1\", row %2, record %3 at byte %4 of the workbook stream")
                    .arg(QString::fromStdU16String(place.sheetName), QString::number(place.row + 1), record, offset);
    return readFailureMessage(path, QStringLiteral("%1 (%2)").arg(reason, where));
}

QString outOfMemoryMessage(const QString &path)
{
    return readFailureMessage(path, QCoreApplication::translate("FileErrors", "There is not enough memory to read it"));
}
