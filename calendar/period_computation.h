// The computation of the open card's vacation periods: the end date of a period from its start
// and day count against the production calendar, the marks of the counted days, the rebuilt
// working copy, the entitlement grid's size and the total of days. No widget lives here; the
// window reads the results and hears about each finished period through periodComputed.
#pragma once

#include "production_calendar.h"
#include "sep_rec.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>

using TPeriodMarks = std::array<std::array<int, 6>, ProductionCalendar::DayCount + 1>;

class PeriodComputation {
public:
    explicit PeriodComputation(const ProductionCalendar &calendar) : m_calendar(calendar) {}

    // Computes period CurPeriod of CurRec from PerStart/PerStartDay. Returns false, changing
    // nothing but that period's marks, when the count cannot be reached within the calendar.
    // A day count that is not a whole number throws "'%s' is not a valid integer value".
    bool CalkPeriod();

    // Clears the marks and computes every period that has a day count and a start on or after
    // CalStart, in order; CurPeriod is given back afterwards. Returns how many were computed.
    int RecalcPeriods();

    // Makes a clicked or chosen day the start of CurPeriod and computes it; false when the day
    // lies before CalStart or no end is found within the calendar.
    bool startCurrentPeriodOn(const QDate &day);

    const ProductionCalendar &calendar() const { return m_calendar; }

    TSepRec CurRec;
    QString WorkingCopy;     // the caption of the hidden label Lb4 of old
    int CurPeriod = 1;
    QDate PerStart;
    int PerStartDay = 0;
    QDate PerEnd;
    int TotalDays = 45;      // Lb9's caption before the first computation
    TPeriodMarks PeriodMarks{};
    int gridRowCount = 2;    // DG's rows: the title row plus one per period

    static constexpr int GridRowHeight = 18;
    int gridHeight() const { return GridRowHeight * gridRowCount; }

    std::function<void()> periodComputed; // the window applies its control-state rules here

private:
    const ProductionCalendar &m_calendar;
};
