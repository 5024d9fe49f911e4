#include "calendar/calendar_cache.h"

#include "calendar/calendar_documents.h"
#include "records/core_error.h"

#include <QCoreApplication>

const ProductionCalendar &CalendarCache::calendarOf(int year, const QString &document)
{
    std::unique_ptr<ProductionCalendar> &slot = m_calendars[year];
    if (!slot)
        slot = std::make_unique<ProductionCalendar>();
    slot->ensureBuilt(year, document);
    return *slot;
}

const ProductionCalendar &CalendarCache::calendarOf(const CalendarDocuments &documents, int year)
{
    if (!documents.has(year))
        throw CoreError(QCoreApplication::translate("CalendarCache",
                                                    "There is no calendar for the year %1; the years available are %2")
                            .arg(year)
                            .arg(documents.yearList()));
    return calendarOf(year, documents.document(year));
}
