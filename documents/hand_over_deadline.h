// The last day a notice of a vacation can be handed over: two weeks before the start (article 123
// of the Labour Code), moved back to the last working day before it when that is a day off.
#pragma once

#include <QDate>

class ProductionCalendar;

// How long before the start a notice must reach the employee.
constexpr int NoticeLeadDays = 14;

// The start less NoticeLeadDays, moved back over the days off of the production calendar
// (Saturdays, Sundays, public holidays and the days off a transfer made); beyond the 732 days the
// calendar covers, over Saturdays and Sundays only. Invalid for an invalid start.
// The register of notices keeps the same rule in a function of its own; the two are to become one.
QDate handOverDeadline(const QDate &start, const ProductionCalendar &calendar);
