// The system's reasons for a failed file operation in the program's own words, by error number:
// English texts that the translations turn into Russian, so that a message reads the same whether
// or not the C library speaks the user's language.
#pragma once

#include <QString>

// The reason for the error number, untranslated: the program's own English for the numbers it
// knows (ENOENT, EACCES, EISDIR, ENOSPC, EROFS, ELOOP, ENAMETOOLONG, ...), the C library's text for
// any other.
QString systemErrorText(int error);

// The error number that `reason` stands for, in the program's English or as the C library words it
// in the current locale; 0 for a text that is neither.
int systemErrorNumber(const QString &reason);

// A reason translated by its error number (what systemErrorText gives, or a file's errorString(),
// which is the C library's text); a reason of no known number stays as it is.
QString translatedSystemText(const QString &reason);
