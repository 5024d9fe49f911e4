// Worksheet texts made safe to stand as one field of a record line while reading the same to the
// user: a "~" would add a field, an unmatched double quote would join the fields after it in every
// later split, and a line break would break the one-line-per-record form of the command line.
#pragma once

#include <QString>
#include <QStringView>

inline constexpr char16_t SafeTilde = u'\u223C';       // ∼ TILDE OPERATOR in place of "~"
inline constexpr char16_t SafeDoubleQuote = u'\u2033'; // ″ DOUBLE PRIME in place of an unmatched '"'

// Every "~" becomes "∼"; control characters (codes below 32: tab, line breaks, CR LF counting as
// one) become a blank; when the text holds an odd number of double quotes, the last one becomes
// "″". Paired quotes stay as they are: a quoted stretch that opens and closes inside one field
// splits like any text.
QString recordSafeText(QStringView text);

// The same, appended to line.
void appendRecordSafe(QString &line, QStringView text);

// True when recordSafeText gives the text back as it is.
bool isRecordSafe(QStringView text);
