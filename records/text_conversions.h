// The program's text conversions, with the messages the user sees when a field is not a number
// or not a date. Dates are written and read as "dd.mm.yyyy".
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// Decimal integer as the program has always read it: leading spaces and a sign allowed,
// "$" or "0x" for hexadecimal, nothing after the digits. Throws "'%s' is not a valid integer value".
int parseInteger(const QString &text);
bool tryParseInteger(const QString &text, int &value);

// "dd.mm.yyyy" (one- or two-digit day and month; a two-digit year is taken in the current century;
// blanks around it are allowed). Throws "'%s' is not a valid date".
QDate parseDate(const QString &text);
bool tryParseDate(const QString &text, QDate &value);

QString formatDate(const QDate &date);

// A text as a field of a tab-separated line for scripts: a backslash, a tab, a line break, a CR or
// a NUL inside it written as \\, \t, \n, \r and \0, so that it cannot cut the line.
QString tsvField(QString text);

// Removes every character with a code from 0 to 32 at both ends.
QString trimBlanks(const QString &text);
// trimBlanks(text).isEmpty() without making the trimmed copy.
bool isBlank(QStringView text);

// Two texts equal; two that share their characters (the rows of a schedule and of its copy) are
// seen to be so without reading them.
inline bool sameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}
