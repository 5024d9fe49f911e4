#include "period_computation.h"

#include "record_fields.h"
#include "record_lines.h"
#include "text_conversions.h"
#include "vacation_kinds.h"

#include <algorithm>
#include <memory>

int ScanPeriod(const ProductionCalendar &calendar, int startDay, const QString &dayCountText,
               TPeriodMarks &marks, int period)
{
    if (!ProductionCalendar::hasDay(startDay))
        return 0;
    // The count is read on the first day examined, after that day has been marked.
    if (calendar.DayKinds[startDay] != DayKind::Holiday)
        marks[startDay][period] = 1;
    return ScanPeriod(calendar, startDay, StrToInt(dayCountText), marks, period);
}

int ScanPeriod(const ProductionCalendar &calendar, int startDay, int dayCount, TPeriodMarks &marks,
               int period)
{
    if (!ProductionCalendar::hasDay(startDay))
        return 0;
    // 367 days at most, and the tables end at day 732: a period that would run past it is left
    // uncomputed like one that 367 days cannot complete.
    const int lastDay = std::min(startDay + 366, ProductionCalendar::DayCount);
    int counted = 0;
    for (int day = startDay; day <= lastDay; ++day) {
        if (calendar.DayKinds[day] != DayKind::Holiday) {
            marks[day][period] = 1;
            ++counted;
        }
        if (counted >= dayCount)
            return day;
    }
    return 0;
}

int PeriodCount(const TSepRec &rec)
{
    int count = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (!rec.field(Field::days(k)).isEmpty())
            ++count;
    return count;
}

int GridRowCount(const TSepRec &rec, int minimum)
{
    int last = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (!rec.field(Field::days(k)).isEmpty() || !rec.field(Field::period(k)).isEmpty())
            last = k;
    return std::clamp(std::max(last + 1, minimum), 2, Field::MaxPeriods + 1);
}

QString PeriodText(const QDate &start, const QDate &end)
{
    return DateToStr(start) + QChar(u'-') + DateToStr(end);
}

bool PeriodComputation::CalkPeriod()
{
    if (CurPeriod < 1 || CurPeriod > Field::MaxPeriods)
        return false;
    // A period that finds no end, or whose count is not a number, keeps the marks it had: a year of
    // marks for a period that was never computed would only mislead the user.
    std::array<int, ProductionCalendar::DayCount + 1> before;
    for (int day = 0; day <= ProductionCalendar::DayCount; ++day) {
        before[day] = PeriodMarks[day][CurPeriod];
        PeriodMarks[day][CurPeriod] = 0;
    }
    const auto restoreMarks = [&] {
        for (int day = 0; day <= ProductionCalendar::DayCount; ++day)
            PeriodMarks[day][CurPeriod] = before[day];
    };

    int endDay = 0;
    try {
        endDay = ScanPeriod(calendar(), PerStartDay, CurRec.field(Field::days(CurPeriod)), PeriodMarks, CurPeriod);
    } catch (...) {
        restoreMarks();
        throw;
    }
    if (endDay == 0) {
        restoreMarks();
        PeriodsWithoutEnd.push_back(CurPeriod);
        return false;
    }
    PerEnd = calendar().dateOf(endDay);

    const int count = PeriodCount(CurRec);
    int total = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString days = CurRec.field(Field::days(k));
        if (!days.isEmpty())
            total += StrToInt(days);
    }

    if (CurRec.field(Field::kind(1)).isEmpty())
        CurRec.setField(Field::kind(1), VacationKinds::main());
    if (!CurRec.field(Field::days(2)).isEmpty() && CurRec.field(Field::kind(2)).isEmpty())
        CurRec.setField(Field::kind(2), VacationKinds::additional());

    TSepRec line = CurRec;
    line.setField(Field::LineCount, CurPeriod <= 2 ? QStringLiteral("2") : QString::number(count));
    line.setField(Field::period(CurPeriod), PeriodText(PerStart, PerEnd));
    WorkingCopy = Join24(line);
    SplitRec(WorkingCopy, RecordSeparator, CurRec);

    gridRowCount = GridRowCount(CurRec, minimumGridRows);
    TotalDays = total;
    if (periodComputed)
        periodComputed();
    return true;
}

int PeriodComputation::RecalcPeriods()
{
    const int remembered = CurPeriod;
    for (auto &row : PeriodMarks)
        row.fill(0);
    PeriodsWithoutEnd.clear();

    int computed = 0;
    CurPeriod = 1;
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString period = CurRec.field(Field::period(k));
        if (IsBlank(CurRec.field(Field::days(k))) || period.isEmpty())
            continue;
        CurPeriod = k;
        PerStart = StrToDate(period.left(10));
        if (PerStart >= calendar().CalStart) {
            PerStartDay = calendar().dayNumber(PerStart);
            if (CalkPeriod())
                ++computed;
        }
    }
    CurPeriod = remembered;
    if (computed == 0)
        ShowOwnDayCounts();
    return computed;
}

void PeriodComputation::ShowOwnDayCounts()
{
    gridRowCount = GridRowCount(CurRec, minimumGridRows);
    int total = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        int days = 0;
        if (TryStrToInt(CurRec.field(Field::days(k)), days))
            total += days;
    }
    TotalDays = total;
}

void PeriodComputation::MarkStatedPeriods()
{
    for (auto &row : PeriodMarks)
        row.fill(0);
    PeriodsWithoutEnd.clear();
    const ProductionCalendar &days = calendar();
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString period = CurRec.field(Field::period(k));
        const qsizetype dash = period.indexOf(QChar(u'-'));
        QDate start;
        QDate end;
        if (IsBlank(CurRec.field(Field::days(k))) || dash < 0
            || !TryStrToDate(period.left(dash), start) || !TryStrToDate(period.mid(dash + 1), end)
            || start < days.CalStart || end < start)
            continue;
        const int first = days.dayNumber(start);
        const int last = std::min(days.dayNumber(end), ProductionCalendar::DayCount);
        for (int day = first; day <= last && ProductionCalendar::hasDay(day); ++day)
            if (days.DayKinds[day] != DayKind::Holiday)
                PeriodMarks[day][k] = 1;
    }
    ShowOwnDayCounts();
}

QDate PeriodComputation::computedStart(int k) const
{
    const QString period = CurRec.field(Field::period(k));
    QDate start;
    if (period.isEmpty() || !TryStrToDate(period.left(10), start) || start < calendar().CalStart)
        return {};
    return start;
}

bool PeriodComputation::countFindsNoEnd(int k, const QString &dayCount) const
{
    const QDate start = computedStart(k);
    int count = 0;
    if (k < 1 || k > Field::MaxPeriods || !start.isValid() || !TryStrToInt(dayCount, count))
        return false;
    auto scratch = std::make_unique<TPeriodMarks>();
    return ScanPeriod(calendar(), calendar().dayNumber(start), dayCount, *scratch, k) == 0;
}

bool PeriodComputation::startCurrentPeriodOn(const QDate &day)
{
    PerStart = day;
    if (!day.isValid() || day < calendar().CalStart)
        return false;
    PerStartDay = calendar().dayNumber(day);
    return CalkPeriod();
}
