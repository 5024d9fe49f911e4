#include "documents/vacation_entries.h"

#include "calendar/effective_part.h"
#include "calendar/period_computation.h"
#include "calendar/working_days.h"
#include "calendar/production_calendar.h"
#include "records/text_conversions.h"

#include <QHash>

#include <exception>
#include <memory>

namespace {

QDate dateOrInvalid(const QString &text)
{
    QDate date;
    if (!isBlank(text))
        tryParseDate(text, date);
    return date;
}

// The end as the computation finds it, or an invalid date.
QDate computedEnd(const ProductionCalendar &calendar, const QDate &start, const QString &dayCount,
                  PeriodMarkTable &marks)
{
    int days = 0;
    if (!start.isValid() || !calendar.calendarStart.isValid() || !tryParseInteger(dayCount, days) || days < 1)
        return {};
    const int startDay = calendar.dayNumber(start);
    if (!ProductionCalendar::hasDay(startDay))
        return {};
    try {
        const int endDay = scanPeriod(calendar, startDay, dayCount, marks, 1);
        return endDay > 0 ? calendar.dateOf(endDay) : QDate();
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

QList<VacationEntry> collectVacations(const Schedule &schedule, const ProductionCalendar &calendar,
                                      const QList<int> &sheetIndices)
{
    QList<VacationEntry> entries;
    auto marks = std::make_unique<PeriodMarkTable>();
    const WorkingDays days(calendar);
    QHash<int, QString> departments;
    for (const Worksheet &worksheet : schedule.worksheets) {
        int headerIndex = 0;
        if (worksheet.hasHeader && tryParseInteger(worksheet.sheetIndex, headerIndex))
            departments.insert(headerIndex, worksheet.name);
        for (const ScheduleRow &row : worksheet.rows) {
            int sheetIndex = 0;
            if (!tryParseInteger(row.sheetIndex, sheetIndex))
                continue;
            if (!sheetIndices.isEmpty() && !sheetIndices.contains(sheetIndex))
                continue;
            if (!row.holdsEmployee())
                continue;
            int number = 0;
            tryParseInteger(row.sourceRow, number);
            for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
                const VacationPart &part = row.part(k);
                const QString dayCount = trimBlanks(part.days);
                const QString dates = trimBlanks(part.period);
                if (dayCount.isEmpty() && dates.isEmpty())
                    continue;
                VacationEntry entry;
                entry.sheetIndex = sheetIndex;
                entry.department = departments.value(sheetIndex);
                entry.row = number;
                entry.position = trimBlanks(row.position);
                entry.fullName = trimBlanks(row.fullName);
                entry.personnelNumber = trimBlanks(row.personnelNumber);
                entry.period = k;
                entry.dayCount = dayCount;
                entry.start = dateOrInvalid(dates.left(10));
                entry.end = computedEnd(calendar, entry.start, dayCount, *marks);
                if (!entry.end.isValid() && dates.size() > 11 && dates.at(10) == QLatin1Char('-'))
                    entry.end = dateOrInvalid(dates.mid(11));
                entry.kind = trimBlanks(part.kind);
                entry.actualDate = part.actualStart.trimmed();
                entry.transferBasis = part.transferBasis.trimmed();
                entry.expectedDate = part.expectedStart.trimmed();
                const EffectivePart effective = effectivePart(part, k, days);
                entry.noticeStart = effective.announcedStart();
                entry.noticeEnd = entry.noticeStart == entry.start && entry.end.isValid()
                    ? entry.end
                    : computedEnd(calendar, entry.noticeStart, dayCount, *marks);
                entry.begunBeforeYear = effective.year() != 0 && effective.year() < calendar.calendarYear;
                entries.append(entry);
            }
        }
    }
    return entries;
}

QList<int> sheetIndicesOf(const Schedule &schedule)
{
    QList<int> indices;
    for (const Worksheet &worksheet : schedule.worksheets) {
        int index = 0;
        if (worksheet.hasHeader && tryParseInteger(worksheet.sheetIndex, index))
            indices.append(index);
    }
    return indices;
}
