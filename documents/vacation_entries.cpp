#include "documents/vacation_entries.h"

#include "calendar/effective_part.h"
#include "calendar/period_computation.h"
#include "calendar/working_days.h"
#include "calendar/production_calendar.h"
#include "records/text_conversions.h"

#include <exception>
#include <memory>
#include <utility>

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

VacationCollector::VacationCollector(const ProductionCalendar &calendar, const QList<int> &sheetIndices)
    : m_calendar(calendar), m_days(calendar), m_sheetIndices(sheetIndices), m_marks(std::make_unique<PeriodMarkTable>())
{}

VacationCollector::~VacationCollector() = default;

void VacationCollector::addWorksheet(const Worksheet &worksheet)
{
    int headerIndex = 0;
    if (worksheet.hasHeader && tryParseInteger(worksheet.sheetIndex, headerIndex))
        m_departments.insert(headerIndex, worksheet.name);
}

void VacationCollector::addRow(const ScheduleRow &row)
{
    int sheetIndex = 0;
    if (!tryParseInteger(row.sheetIndex, sheetIndex))
        return;
    if (!m_sheetIndices.isEmpty() && !m_sheetIndices.contains(sheetIndex))
        return;
    if (!row.holdsEmployee())
        return;
    int number = 0;
    tryParseInteger(row.sourceRow, number);
    // The texts every period of the row repeats are made once and shared by its entries.
    const QString department = m_departments.value(sheetIndex);
    const QString position = trimBlanks(row.position);
    const QString fullName = trimBlanks(row.fullName);
    const QString personnelNumber = trimBlanks(row.personnelNumber);
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        const VacationPart &part = row.part(k);
        const QString dayCount = trimBlanks(part.days);
        const QString dates = trimBlanks(part.period);
        if (dayCount.isEmpty() && dates.isEmpty())
            continue;
        VacationEntry entry;
        entry.sheetIndex = sheetIndex;
        entry.department = department;
        entry.row = number;
        entry.position = position;
        entry.fullName = fullName;
        entry.personnelNumber = personnelNumber;
        entry.period = k;
        entry.dayCount = dayCount;
        entry.start = dateOrInvalid(dates.left(10));
        entry.end = computedEnd(m_calendar, entry.start, dayCount, *m_marks);
        if (!entry.end.isValid() && dates.size() > 11 && dates.at(10) == QLatin1Char('-'))
            entry.end = dateOrInvalid(dates.mid(11));
        entry.kind = trimBlanks(part.kind);
        entry.actualDate = part.actualStart.trimmed();
        entry.transferBasis = part.transferBasis.trimmed();
        entry.expectedDate = part.expectedStart.trimmed();
        const EffectivePart effective = effectivePart(part, k, m_days);
        entry.noticeStart = effective.announcedStart();
        entry.noticeEnd = entry.noticeStart == entry.start && entry.end.isValid()
                              ? entry.end
                              : computedEnd(m_calendar, entry.noticeStart, dayCount, *m_marks);
        entry.begunBeforeYear = effective.year() != 0 && effective.year() < m_calendar.calendarYear;
        if (m_taker)
            m_taker(std::move(entry));
        else
            m_entries.append(std::move(entry));
    }
}

QList<VacationEntry> VacationCollector::takeEntries()
{
    QList<VacationEntry> entries = std::move(m_entries);
    m_entries = {};
    return entries;
}

QList<VacationEntry> collectVacations(const Schedule &schedule, const ProductionCalendar &calendar,
                                      const QList<int> &sheetIndices)
{
    VacationCollector collector(calendar, sheetIndices);
    for (const Worksheet &worksheet : schedule.worksheets) {
        collector.addWorksheet(worksheet);
        for (const ScheduleRow &row : worksheet.rows)
            collector.addRow(row);
    }
    return collector.takeEntries();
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
