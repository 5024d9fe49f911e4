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
                                       "Period %1: %2 days from %3 do not fit into the production calendar; the "
                                       "period is left as it was.")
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
    parts << (days.isEmpty() ? QCoreApplication::translate("CardMessages", "no day count given.")
                             : QCoreApplication::translate("CardMessages", "%1 days").arg(days));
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
                                           "Period %1 recalculated against the production calendar: %2, the record "
                                           "says %3.")
                   .arg(changed)
                   .arg(after.part(changed).period,
                        was.isEmpty() ? QCoreApplication::translate("CardMessages", "no dates") : was);
    } else if (!periods.isEmpty()) {
        what = QCoreApplication::translate("CardMessages",
                                           "Periods %1 recalculated against the production calendar: the record has "
                                           "other dates.")
                   .arg(periods.join(QStringLiteral(", ")));
    } else {
        what = QCoreApplication::translate(
            "CardMessages", "The calculation against the production calendar completed the record (the kind of "
                            "vacation, the number of periods).");
    }
    return QCoreApplication::translate("CardMessages", "%1 \"Save\" keeps it, \"Cancel\" leaves it as it was.")
        .arg(what);
}

namespace {

// A conversion's message names the text it refused in quotes: '…' in English, «…» in Russian.
bool namesText(const QString &message, const QString &text)
{
    return message.contains(QChar(u'\'') + text + QChar(u'\'')) || message.contains(QChar(u'«') + text + QChar(u'»'));
}

} // namespace

QString failureText(const ScheduleRow &row, const QString &message)
{
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const QString &days = row.part(k).days;
        const QString &period = row.part(k).period;
        int count = 0;
        QDate start;
        if ((!days.isEmpty() && namesText(message, days) && !tryParseInteger(days, count))
            || (!period.isEmpty() && namesText(message, period.left(10)) && !tryParseDate(period.left(10), start)))
            return QCoreApplication::translate("CardMessages", "Period %1: %2").arg(QString::number(k), message);
    }
    return message;
}
