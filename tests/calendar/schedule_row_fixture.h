// Schedule rows with up to five parts and the built-in production calendars, for the tests of the
// rules that read a schedule through its types.
#pragma once

#include "calendar/calendar_documents.h"
#include "calendar/production_calendar.h"
#include "calendar/working_days.h"
#include "records/schedule_row.h"
#include "records/text_conversions.h"

#include <QList>
#include <map>
#include <memory>

// The calendar of planning year `year`, built once from the program's own document.
inline const ProductionCalendar &builtInCalendar(int year)
{
    static std::map<int, std::unique_ptr<ProductionCalendar>> built;
    std::unique_ptr<ProductionCalendar> &slot = built[year];
    if (!slot) {
        slot = std::make_unique<ProductionCalendar>();
        slot->build(year, CalendarDocuments().document(year));
    }
    return *slot;
}

// The days of planning year `year` with the year before's calendar beside it where there is one.
inline WorkingDays workingDaysOf(int year)
{
    const bool previous = CalendarDocuments().has(year - 1);
    return WorkingDays(builtInCalendar(year), previous ? &builtInCalendar(year - 1) : nullptr);
}

struct PartTexts {
    QString days = {};
    QString period = {};
    QString kind = QStringLiteral("Основной");
    QString actualStart = {};
    QString transferBasis = {};
    QString expectedStart = {};
};

inline ScheduleRow employeeRow(const QList<PartTexts> &parts, const QString &name = QStringLiteral("Иванов И.И."),
                               const QString &personnelNumber = QStringLiteral("117"))
{
    ScheduleRow row;
    row.sheetIndex = QStringLiteral("0");
    row.sourceRow = QStringLiteral("5");
    row.mark = QStringLiteral("x");
    row.orderNumber = QStringLiteral("1");
    row.position = QStringLiteral("Инженер");
    row.fullName = name;
    row.personnelNumber = personnelNumber;
    row.lineCount = QStringLiteral("2");
    for (int k = 1; k <= parts.size() && k <= ScheduleRow::MaxParts; ++k) {
        const PartTexts &p = parts[k - 1];
        row.part(k) = VacationPart{p.days, p.period, p.kind, p.actualStart, p.transferBasis, p.expectedStart};
    }
    return row;
}

inline QDate day(const char *text)
{
    return parseDate(QString::fromLatin1(text));
}
