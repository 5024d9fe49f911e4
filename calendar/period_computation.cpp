#include "calendar/period_computation.h"

#include "records/record_line.h"
#include "records/text_conversions.h"
#include "calendar/vacation_kinds.h"

#include <algorithm>
#include <memory>

int scanPeriod(const ProductionCalendar &calendar, int startDay, const QString &dayCountText, PeriodMarkTable &marks,
               int period)
{
    if (!ProductionCalendar::hasDay(startDay))
        return 0;
    // The count is read on the first day examined, after that day has been marked.
    if (calendar.dayKinds[startDay] != DayKind::Holiday)
        marks[startDay][period] = 1;
    return scanPeriod(calendar, startDay, parseInteger(dayCountText), marks, period);
}

int scanPeriod(const ProductionCalendar &calendar, int startDay, int dayCount, PeriodMarkTable &marks, int period)
{
    if (!ProductionCalendar::hasDay(startDay))
        return 0;
    // 367 days at most, and the tables end at day 732: a period that would run past it is left
    // uncomputed like one that 367 days cannot complete.
    const int lastDay = std::min(startDay + 366, ProductionCalendar::DayCount);
    int counted = 0;
    for (int day = startDay; day <= lastDay; ++day) {
        if (calendar.dayKinds[day] != DayKind::Holiday) {
            marks[day][period] = 1;
            ++counted;
        }
        if (counted >= dayCount)
            return day;
    }
    return 0;
}

int gridRowsOf(const ScheduleRow &row, int minimum)
{
    int last = 0;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        if (!row.part(k).days.isEmpty() || !row.part(k).period.isEmpty())
            last = k;
    return std::clamp(std::max(last + 1, minimum), 2, ScheduleRow::MaxParts + 1);
}

QString periodText(const QDate &start, const QDate &end)
{
    return formatDate(start) + QChar(u'-') + formatDate(end);
}

bool PeriodComputation::computePeriod()
{
    if (currentPeriod < 1 || currentPeriod > ScheduleRow::MaxParts)
        return false;
    // A period that finds no end, or whose count is not a number, keeps the marks it had: a year of
    // marks for a period that was never computed would only mislead the user.
    std::array<int, ProductionCalendar::DayCount + 1> before;
    for (int day = 0; day <= ProductionCalendar::DayCount; ++day) {
        before[day] = marks[day][currentPeriod];
        marks[day][currentPeriod] = 0;
    }
    const auto restoreMarks = [&] {
        for (int day = 0; day <= ProductionCalendar::DayCount; ++day)
            marks[day][currentPeriod] = before[day];
    };

    int endDay = 0;
    try {
        endDay = scanPeriod(calendar(), periodStartDay, workingCopy.part(currentPeriod).days, marks, currentPeriod);
    } catch (...) {
        restoreMarks();
        throw;
    }
    if (endDay == 0) {
        restoreMarks();
        periodsWithoutEnd.push_back(currentPeriod);
        return false;
    }
    periodEnd = calendar().dateOf(endDay);

    const int count = workingCopy.dayCountParts();
    // Every count read as it stands: one that is no number ends the computation, with the
    // message parseInteger gives for it.
    const DayCountSum total = sumDayCounts(workingCopy, DayCountText::AsItStands);
    if (!total.valid())
        (void)parseInteger(total.firstBad);

    if (workingCopy.part(1).kind.isEmpty())
        workingCopy.part(1).kind = VacationKinds::main();
    if (!workingCopy.part(2).days.isEmpty() && workingCopy.part(2).kind.isEmpty())
        workingCopy.part(2).kind = VacationKinds::additional();

    workingCopy.lineCount = currentPeriod <= 2 ? QStringLiteral("2") : QString::number(count);
    workingCopy.part(currentPeriod).period = periodText(periodStart, periodEnd);
    workingCopy.setForm(LineForm::Fields24);
    RecordLine::settle(workingCopy);

    gridRowCount = gridRowsOf(workingCopy, minimumGridRows);
    totalDays = total.days;
    if (periodComputed)
        periodComputed();
    return true;
}

int PeriodComputation::computeAllPeriods()
{
    const int remembered = currentPeriod;
    for (auto &row : marks)
        row.fill(0);
    periodsWithoutEnd.clear();

    int computed = 0;
    currentPeriod = 1;
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const QString period = workingCopy.part(k).period;
        if (isBlank(workingCopy.part(k).days) || period.isEmpty())
            continue;
        currentPeriod = k;
        periodStart = parseDate(period.left(10));
        if (periodStart >= calendar().calendarStart) {
            periodStartDay = calendar().dayNumber(periodStart);
            if (computePeriod())
                ++computed;
        }
    }
    currentPeriod = remembered;
    if (computed == 0)
        showOwnDayCounts();
    return computed;
}

void PeriodComputation::showOwnDayCounts()
{
    gridRowCount = gridRowsOf(workingCopy, minimumGridRows);
    // The counts that are numbers as they stand; the others are the status line's to name.
    totalDays = sumDayCounts(workingCopy, DayCountText::AsItStands).days;
}

void PeriodComputation::markStatedPeriods()
{
    for (auto &row : marks)
        row.fill(0);
    periodsWithoutEnd.clear();
    const ProductionCalendar &days = calendar();
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const QString &period = workingCopy.part(k).period;
        const qsizetype dash = period.indexOf(QChar(u'-'));
        QDate start;
        QDate end;
        if (isBlank(workingCopy.part(k).days) || dash < 0 || !tryParseDate(period.left(dash), start)
            || !tryParseDate(period.mid(dash + 1), end) || start < days.calendarStart || end < start)
            continue;
        const int first = days.dayNumber(start);
        const int last = std::min(days.dayNumber(end), ProductionCalendar::DayCount);
        for (int day = first; day <= last && ProductionCalendar::hasDay(day); ++day)
            if (days.dayKinds[day] != DayKind::Holiday)
                marks[day][k] = 1;
    }
    showOwnDayCounts();
}

QDate PeriodComputation::computedStart(int k) const
{
    if (k < 1 || k > ScheduleRow::MaxParts)
        return {};
    const QString &period = workingCopy.part(k).period;
    QDate start;
    if (period.isEmpty() || !tryParseDate(period.left(10), start) || start < calendar().calendarStart)
        return {};
    return start;
}

bool PeriodComputation::countFindsNoEnd(int k, const QString &dayCount) const
{
    const QDate start = computedStart(k);
    int count = 0;
    if (k < 1 || k > ScheduleRow::MaxParts || !start.isValid() || !tryParseInteger(dayCount, count))
        return false;
    auto scratch = std::make_unique<PeriodMarkTable>();
    return scanPeriod(calendar(), calendar().dayNumber(start), dayCount, *scratch, k) == 0;
}

bool PeriodComputation::startCurrentPeriodOn(const QDate &day)
{
    periodStart = day;
    if (!day.isValid() || day < calendar().calendarStart)
        return false;
    periodStartDay = calendar().dayNumber(day);
    return computePeriod();
}
