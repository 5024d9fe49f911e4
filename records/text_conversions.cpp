#include "records/text_conversions.h"
#include "records/core_error.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

bool isBlankChar(QChar c)
{
    return c.unicode() <= 32;
}

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

bool tryParseInteger(const QString &text, int &value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QChar(u' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QChar(u'+') || text.at(i) == QChar(u'-'))) {
        negative = text.at(i) == QChar(u'-');
        ++i;
    }
    int base = 10;
    if (i < n && text.at(i) == QChar(u'$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QChar(u'0')
               && (text.at(i + 1) == QChar(u'x') || text.at(i + 1) == QChar(u'X'))) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return false;
    qint64 result = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text.at(i));
        if (digit < 0 || digit >= base)
            return false;
        result = result * base + digit;
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    value = int(result);
    return true;
}

int parseInteger(const QString &text)
{
    int value = 0;
    if (!tryParseInteger(text, value))
        throw CoreError(QCoreApplication::translate("TextConversions", "'%1' is not a valid integer value").arg(text));
    return value;
}

// Read by hand: this runs for every period of every line during a recalculation.
bool tryParseDate(const QString &text, QDate &value)
{
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && text.at(i).isSpace())
        ++i;
    while (end > i && text.at(end - 1).isSpace())
        --end;
    int numbers[3] = {0, 0, 0};
    int yearDigits = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (i >= end || text.at(i) != QChar(u'.'))
                return false;
            ++i;
        }
        int digits = 0;
        while (i < end && text.at(i) >= QChar(u'0') && text.at(i) <= QChar(u'9')) {
            if (++digits > 4)
                return false;
            numbers[part] = numbers[part] * 10 + (text.at(i).unicode() - u'0');
            ++i;
        }
        if (digits == 0)
            return false;
        yearDigits = digits;
    }
    if (i != end)
        return false;
    int year = numbers[2];
    if (yearDigits <= 2)
        year += 2000;
    const QDate date(year, numbers[1], numbers[0]);
    if (!date.isValid() || year < 1)
        return false;
    value = date;
    return true;
}

QDate parseDate(const QString &text)
{
    QDate date;
    if (!tryParseDate(text, date))
        throw CoreError(QCoreApplication::translate("TextConversions", "'%1' is not a valid date").arg(text));
    return date;
}

QString formatDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    // Formatted by hand: a recalculation writes two dates for every period of every line.
    const char16_t text[10] = {
        char16_t(u'0' + day / 10),    char16_t(u'0' + day % 10),        u'.',
        char16_t(u'0' + month / 10),  char16_t(u'0' + month % 10),      u'.',
        char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10), char16_t(u'0' + year / 10 % 10),
        char16_t(u'0' + year % 10),
    };
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankChar(text.at(begin)))
        ++begin;
    while (end > begin && isBlankChar(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), isBlankChar);
}

QString tsvField(QString text)
{
    text.replace(QChar(u'\\'), QStringLiteral("\\\\"));
    text.replace(QChar(u'\t'), QStringLiteral("\\t"));
    text.replace(QChar(u'\n'), QStringLiteral("\\n"));
    text.replace(QChar(u'\r'), QStringLiteral("\\r"));
    text.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return text;
}
