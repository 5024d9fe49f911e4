// The texts of the card's message line: what it says when a count cannot be held by the
// production calendar, what a period holds, what the computation changed in a card just opened,
// and which period a conversion error comes from.
#pragma once

#include <QString>

class QDate;
class ScheduleRow;

// "Период 2: 400 дн. от 05.02.2013 не умещаются в производственный календарь — ...".
QString unreachableText(int period, const QString &days, const QDate &start);
// "01.08.2013-14.08.2013, 14 дн.": what a period holds, as the messages end with it.
QString periodState(const ScheduleRow &row, int period);
// What the computation changed in a stored row it was only asked to show: the period whose dates
// it rewrote, the periods when there are several, or else that it filled in other fields (default
// kinds, the line count). Short enough for the card's message line.
QString recomputedText(const ScheduleRow &stored, const ScheduleRow &computed);
// A conversion error of the computation, with the period whose text caused it in front.
QString failureText(const ScheduleRow &row, const QString &message);
