#include "import/message_translation.h"

#include "records/core_error.h"
#include "records/system_errors.h"
#include "sheets/sheets_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Ours, for a name taken by a pipe, a device or a link where a file is written or read; the
// system's own reasons are translated by their error number (records/system_errors.h).
[[maybe_unused]] const char *const OwnReasons[] = {
    QT_TRANSLATE_NOOP("SystemReason", "Not a regular file"),
};

// Replaces %1 ... %9 at once, so that a piece holding "%2" is not filled again.
QString filled(const QString &pattern, const QStringList &pieces)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) >= u'1' && pattern.at(i + 1) <= u'9'
            && pattern.at(i + 1).unicode() - u'1' < pieces.size()) {
            text += pieces.at(pattern.at(i + 1).unicode() - u'1');
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

QString errorText(const std::exception &error)
{
    if (const auto *core = dynamic_cast<const CoreError *>(&error))
        return core->message();
    return translatedReaderMessage(error);
}

QString translatedReaderMessage(const std::exception &error)
{
    const auto *reader = dynamic_cast<const SheetsError *>(&error);
    if (!reader)
        return QString::fromUtf8(error.what());
    if (!reader->pattern())
        return QCoreApplication::translate("SheetsError", error.what());
    QStringList pieces;
    for (const std::string &piece : reader->pieces())
        pieces << QString::fromUtf8(piece);
    // The reason in an open or read failure is translated too: the system's, or the reader's own
    // ("It is a named pipe, not a regular file").
    if (!pieces.isEmpty()) {
        const QString reason = translatedSystemReason(pieces.last());
        pieces.last() = reason != pieces.last()
                            ? reason
                            : QCoreApplication::translate("SheetsError", pieces.last().toUtf8().constData());
    }
    return filled(QCoreApplication::translate("SheetsError", reader->pattern()), pieces);
}

QString translatedSystemReason(const QString &reason)
{
    const QString system = translatedSystemText(reason);
    return system != reason ? system : QCoreApplication::translate("SystemReason", reason.toUtf8().constData());
}

QString namingFile(const QString &path, const QString &message)
{
    const QString native = QDir::toNativeSeparators(path);
    if (message.contains(native) || message.contains(path))
        return message;
    return QCoreApplication::translate("Workbook", "«%1»: %2").arg(QFileInfo(path).fileName(), message);
}
