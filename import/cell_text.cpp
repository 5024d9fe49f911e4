#include "import/cell_text.h"

#include "records/text_conversions.h"

#include <QDate>
#include <QStringDecoder>
#include <QTime>

#include <cmath>

namespace {

// Numbers as the schedule's users type them: 14 for fourteen days, 1234 for a personnel number,
// 15 significant digits at most.
QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    // Whole numbers are nearly all a schedule holds; they need no digit search.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

// The 8-bit texts of the earliest workbooks are in the Windows code page of a Russian system.
QString ansiText(const std::string &bytes)
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    return decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

QString dateValueText(double days)
{
    // Beyond any calendar a workbook can hold the value is shown as the number it is.
    if (!std::isfinite(days) || std::fabs(days) > 1e7)
        return numberText(days);
    // Day 0 is 30 December 1899; before it the whole part still counts the days and the fraction
    // is the time of day.
    double whole = std::trunc(days);
    qint64 seconds = std::llround(std::fabs(days - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += days < 0 ? -1 : 1;
    }
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    QString text = formatDate(date);
    if (seconds != 0)
        text += QLatin1Char(' ') + QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("h:mm:ss"));
    return text;
}

QString cellValueText(const CellValue &value)
{
    switch (value.kind()) {
    case CellValue::Kind::Null:
        return QString();
    case CellValue::Kind::WideString:
        return QString::fromStdU16String(value.wideString());
    case CellValue::Kind::AnsiString:
        return ansiText(value.ansiString());
    case CellValue::Kind::Double:
        return numberText(value.number());
    case CellValue::Kind::Date:
        return dateValueText(value.dateDays());
    case CellValue::Kind::Boolean:
        return value.boolean() ? QStringLiteral("True") : QStringLiteral("False");
    case CellValue::Kind::Integer:
        return QString::number(value.integer());
    }
    return QString();
}
