// The messages of the reader and of the system in the user's language: the reader (standard C++)
// and the system word them in English, and the program translates them where it reports them,
// through Qt's translations. Without a translation installed they stay as they are.
#pragma once

#include <QString>
#include <exception>

// The text the user sees for any exception that ends a command, at the window's guard, the print
// dialogs and the command line alike: a CoreError's own message (already in the user's language),
// the reader's translated, any other's what().
QString errorText(const std::exception &error);

// The reader's message of `error`, translated (its pattern, when it has pieces, translated and
// then filled); any other exception's text as it is.
QString translatedReaderMessage(const std::exception &error);

// A reason the system gives for a failed file operation ("No such file or directory", or the C
// library's own wording of it in the current locale), translated by its error number.
QString translatedSystemReason(const QString &reason);

// A message about a workbook that does not name it already, with its file name before it:
// «график.xls»: ...
QString namingFile(const QString &path, const QString &message);
