#include "app/card/card_messages.h"

#include "records/schedule_row.h"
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

QString periodState(const ScheduleRow &row, int k)
{
    QStringList parts;
    const QString &dates = row.part(k).period;
    if (!dates.isEmpty())
        parts << dates;
    const QString days = trimBlanks(row.part(k).days);
    parts << (days.isEmpty() ? QCoreApplication::translate("CardMessages", "число дней не задано.")
                             : QCoreApplication::translate("CardMessages", "%1 дн.").arg(days));
    return parts.join(QStringLiteral(", "));
}

QString recomputedText(const ScheduleRow &before, const ScheduleRow &after)
{
    QStringList periods;
    int changed = 0;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        if (before.part(k).period != after.part(k).period) {
            periods << QString::number(k);
            changed = k;
        }
    QString what;
    if (periods.size() == 1) {
        const QString &was = before.part(changed).period;
        what = QCoreApplication::translate("CardMessages",
                                           "Период %1 пересчитан по производственному календарю: %2, записано %3.")
                   .arg(changed)
                   .arg(after.part(changed).period,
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

QString failureText(const ScheduleRow &row, const QString &message)
{
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const QString &days = row.part(k).days;
        const QString &period = row.part(k).period;
        int count = 0;
        QDate start;
        if ((!days.isEmpty() && message.contains(QChar(u'\'') + days + QChar(u'\'')) && !tryParseInteger(days, count))
            || (!period.isEmpty() && message.contains(QChar(u'\'') + period.left(10) + QChar(u'\''))
                && !tryParseDate(period.left(10), start)))
            return QCoreApplication::translate("CardMessages", "Период %1: %2").arg(QString::number(k), message);
    }
    return message;
}
