// The calendars of the planning years a run has asked for, each built once: the command line takes
// "the calendar of year Y" from here instead of rebuilding it. (The window keeps one calendar and
// rebuilds it in place when the planning year changes.)
#pragma once

#include "calendar/production_calendar.h"

#include <QString>
#include <map>
#include <memory>

class CalendarDocuments;

class CalendarCache {
public:
    // The calendar of planning year `year` built from `document`. It is built on the first request
    // and rebuilt only when the document of that year has changed; the reference stays valid for the
    // cache's lifetime (a rebuild happens in place). A document that does not build throws CoreError.
    const ProductionCalendar &calendarOf(int year, const QString &document);

    // The same with the year's document from `documents`; throws CoreError when it has none.
    const ProductionCalendar &calendarOf(const CalendarDocuments &documents, int year);

private:
    std::map<int, std::unique_ptr<ProductionCalendar>> m_calendars;
};
