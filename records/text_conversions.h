// The program's text conversions, with the messages the user sees when a field is not a number
// or not a date. Dates are written and read as "dd.mm.yyyy".
#pragma once

#include <QDate>
#include <QString>

// Decimal integer as the program has always read it: leading spaces and a sign allowed,
// "$" or "0x" for hexadecimal, nothing after the digits. Throws "'%s' is not a valid integer value".
int StrToInt(const QString &text);
bool TryStrToInt(const QString &text, int &value);

// "dd.mm.yyyy" (one- or two-digit day and month; a two-digit year is taken in the current century;
// blanks around it are allowed). Throws "'%s' is not a valid date".
QDate StrToDate(const QString &text);
bool TryStrToDate(const QString &text, QDate &value);

QString DateToStr(const QDate &date);

// Removes every character with a code from 0 to 32 at both ends.
QString TrimBlanks(const QString &text);
// TrimBlanks(text).isEmpty() without making the trimmed copy.
bool IsBlank(const QString &text);
