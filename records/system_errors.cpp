/*
 * One table of errno values and English texts serves both directions: systemErrorText goes from
 * number to text, systemErrorNumber from text to number. translatedSystemText chains the two, so
 * that a reason worded in the user's language first returns to the table's English, the source
 * text the translations are keyed by. Numbers outside the table get the C library's words.
 */
#include "records/system_errors.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

struct Reason {
    int error;
    const char *text;
};

// Those a save, a load or a calendar meets; the texts are the C library's English ones.
constexpr Reason Reasons[] = {
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "No such file or directory")},
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "Input/output error")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemReason", "No such device or address")},
    {EAGAIN, QT_TRANSLATE_NOOP("SystemReason", "Resource temporarily unavailable")},
    {ENOMEM, QT_TRANSLATE_NOOP("SystemReason", "Cannot allocate memory")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Permission denied")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemReason", "Device or resource busy")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemReason", "File exists")},
    {EXDEV, QT_TRANSLATE_NOOP("SystemReason", "Invalid cross-device link")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemReason", "No such device")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "Is a directory")},
    {EINVAL, QT_TRANSLATE_NOOP("SystemReason", "Invalid argument")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemReason", "Too many open files in system")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemReason", "Too many open files")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SystemReason", "Text file busy")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "File too large")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "No space left on device")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "Read-only file system")},
    {EPIPE, QT_TRANSLATE_NOOP("SystemReason", "Broken pipe")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemReason", "Too many levels of symbolic links")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Disk quota exceeded")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("SystemReason", "Value too large for defined data type")},
};

// Qt's text for a file operation that failed without an error number.
[[maybe_unused]] const char *const UnknownError = QT_TRANSLATE_NOOP("SystemReason", "Unknown error");

// The C library's text in the current locale; strerror_r, as loads may run on other threads.
QString cLibraryText(int error)
{
    char buffer[256];
    // The returned pointer is what counts: this form of strerror_r may answer with a string of its
    // own and leave buffer unused. The QString is a copy, so it outlives buffer.
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

} // namespace

QString systemErrorText(int error)
{
    for (const Reason &reason : Reasons)
        if (reason.error == error)
            return QString::fromLatin1(reason.text);
    return cLibraryText(error);
}

int systemErrorNumber(const QString &reason)
{
    // The table's own English is tried first, which needs no call to the C library.
    for (const Reason &known : Reasons)
        if (reason == QLatin1String(known.text))
            return known.error;
    if (reason.isEmpty())
        return 0;
    // The C library is asked anew for each entry, so the comparison follows the locale in force
    // now. Its text for a number outside the table is not recognised and gives 0.
    for (const Reason &known : Reasons)
        if (reason == cLibraryText(known.error))
            return known.error;
    return 0;
}

QString translatedSystemText(const QString &reason)
{
    const int error = systemErrorNumber(reason);
    // With a Russian C library "Отказано в доступе" gives EACCES, then "Permission denied", which
    // is looked up. "Unknown error" has no number and is looked up as it stands.
    const QString english = error != 0 ? systemErrorText(error) : reason;
    return QCoreApplication::translate("SystemReason", english.toUtf8().constData());
}
