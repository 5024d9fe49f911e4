#include "app/card/card_messages.h"

#include "records/field_numbers.h"
#include "records/record_fields.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <algorithm>

QString unreachableText(int k, const QString &days, const QDate &start)
{
    return QCoreApplication::translate("CardMessages",
                                       "Период %1: %2 дн. от %3 не умещаются в производственный календарь — "
                                       "период оставлен как был.")
        .arg(k)
        .arg(trimBlanks(days), formatDate(start));
}

QString periodState(const RecordFields &rec, int k)
{
    QStringList parts;
    const QString dates = rec.field(Field::period(k));
    if (!dates.isEmpty())
        parts << dates;
    const QString days = trimBlanks(rec.field(Field::days(k)));
    parts << (days.isEmpty() ? QCoreApplication::translate("CardMessages", "число дней не задано.")
                             : QCoreApplication::translate("CardMessages", "%1 дн.").arg(days));
    return parts.join(QStringLiteral(", "));
}

bool isDayCountText(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QChar(u'0') && c <= QChar(u'9'); });
}

QString recomputedText(const QString &stored, const QString &computed)
{
    const RecordFields before = splitRecord(stored);
    const RecordFields after = splitRecord(computed);
    QStringList periods;
    int changed = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (before.field(Field::period(k)) != after.field(Field::period(k))) {
            periods << QString::number(k);
            changed = k;
        }
    QString what;
    if (periods.size() == 1) {
        const QString was = before.field(Field::period(changed));
        what = QCoreApplication::translate("CardMessages",
                                           "Период %1 пересчитан по производственному календарю: %2, записано %3.")
                   .arg(changed)
                   .arg(after.field(Field::period(changed)),
                        was.isEmpty() ? QCoreApplication::translate("CardMessages", "без дат") : was);
    } else if (!periods.isEmpty()) {
        what = QCoreApplication::translate("CardMessages",
                                           "Периоды %1 пересчитаны по производственному календарю: записаны другие даты.")
                   .arg(periods.join(QStringLiteral(", ")));
    } else {
        what = QCoreApplication::translate(
            "CardMessages", "Расчёт по производственному календарю дополнил запись (вид отпуска, число периодов).");
    }
    return QCoreApplication::translate("CardMessages", "%1 «Сохр.» — записать, «Отмена» — оставить как было.").arg(what);
}

QString failureText(const RecordFields &rec, const QString &message)
{
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString days = rec.field(Field::days(k));
        const QString period = rec.field(Field::period(k));
        int count = 0;
        QDate start;
        if ((!days.isEmpty() && message.contains(QChar(u'\'') + days + QChar(u'\'')) && !tryParseInteger(days, count))
            || (!period.isEmpty() && message.contains(QChar(u'\'') + period.left(10) + QChar(u'\''))
                && !tryParseDate(period.left(10), start)))
            return QCoreApplication::translate("CardMessages", "Период %1: %2").arg(QString::number(k), message);
    }
    return message;
}
