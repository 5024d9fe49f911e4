#include "calendar/production_calendar.h"

#include "records/core_error.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace {

// Day and month of the 14 public holidays, in the order of the holiday list.
constexpr int holidayDayMonth[14][2] = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {23, 2}, {8, 3}, {1, 5}, {9, 5}, {12, 6}, {4, 11},
};

constexpr int transferTextLength = 10;

bool isWeekend(const QDate &date)
{
    return date.dayOfWeek() >= Qt::Saturday;
}

} // namespace

void ProductionCalendar::build(int calYear, const QString &documentXml)
{
    m_built = false;
    m_builtDocument.clear();
    calendarYear = calYear;

    clearTransferList();
    readDocument(documentXml);

    calendarStart = QDate(calendarYear, 1, 1);
    for (int i = 0; i < 14; ++i) {
        holidays[i] = QDate(calendarYear, holidayDayMonth[i][1], holidayDayMonth[i][0]);
        holidays[i + 14] = QDate(calendarYear + 1, holidayDayMonth[i][1], holidayDayMonth[i][0]);
    }
    weekdayPass();
    weekendHolidayPass();
    calendarStart = QDate(calendarYear, 1, 1);
    transferPass();

    m_built = true;
    m_builtDocument = documentXml;
}

void ProductionCalendar::ensureBuilt(int calYear, const QString &documentXml)
{
    if (!isBuiltFor(calYear, documentXml))
        build(calYear, documentXml);
}

bool ProductionCalendar::isBuiltFor(int calYear, const QString &documentXml) const
{
    return m_built && calendarYear == calYear && m_builtDocument == documentXml;
}

void ProductionCalendar::clearTransferList()
{
    for (QString &text : transferDates)
        text.clear();
    for (QString &text : transferKinds)
        text.clear();
    transferCount = 0;
}

// The document is read in full before it is used: a document that is not well-formed gives no
// entries at all, never the entries up to the fault.
void ProductionCalendar::readDocument(const QString &documentXml)
{
    QXmlStreamReader xml(documentXml);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            readEntryAttributes(xml);
    }
    if (xml.hasError()) {
        clearTransferList();
        throw CoreError(
            QCoreApplication::translate("ProductionCalendar",
                                        "The calendar document is not well-formed XML: %1 (line %2, column %3)")
                .arg(xml.errorString())
                .arg(xml.lineNumber())
                .arg(xml.columnNumber()));
    }
}

// Start elements arrive in document order, which is the order of a walk that visits a node and
// then its children; element names do not matter, only the "E" and "V" attributes.
void ProductionCalendar::readEntryAttributes(const QXmlStreamReader &element)
{
    for (const QXmlStreamAttribute &attribute : element.attributes()) {
        const QStringView name = attribute.qualifiedName();
        if (name == u"E") {
            ++transferCount;
            if (transferCount <= MaxTransfers)
                transferDates[transferCount] = trimBlanks(attribute.value().toString()).left(transferTextLength);
        } else if (name == u"V") {
            if (transferCount <= MaxTransfers)
                transferKinds[transferCount] = attribute.value().left(transferTextLength).toString();
        }
    }
}

void ProductionCalendar::weekdayPass()
{
    // The days are walked by number; the fixed shortened days and the holidays compared in this
    // pass are looked up by their day numbers.
    std::array<bool, DayCount + 1> fixedShortened{};
    for (int year : {calendarYear, calendarYear + 1})
        for (const QDate &date : {QDate(year, 4, 30), QDate(year, 12, 31)})
            if (hasDay(dayNumber(date)))
                fixedShortened[dayNumber(date)] = true;
    std::array<bool, DayCount + 1> holiday{};
    for (int h = 0; h < MarkedHolidayCount; ++h)
        if (hasDay(dayNumber(holidays[h])))
            holiday[dayNumber(holidays[h])] = true;

    const int firstWeekday = calendarStart.dayOfWeek(); // Monday 1 .. Sunday 7
    for (int n = 1; n <= DayCount; ++n) {
        const int weekday = (firstWeekday - 1 + n - 1) % 7 + 1;
        int kind = DayKind::Working;
        if (weekday == Qt::Sunday)
            kind = DayKind::SundayOff;
        else if (weekday == Qt::Saturday)
            kind = DayKind::SaturdayOff;
        else if (fixedShortened[n])
            kind = DayKind::Shortened;
        dayKinds[n] = kind;

        if (holiday[n]) {
            dayKinds[n] = DayKind::Holiday;
            if (dayKinds[n - 1] == DayKind::Working)
                dayKinds[n - 1] = DayKind::Shortened;
        }
    }
}

void ProductionCalendar::weekendHolidayPass()
{
    for (const QDate &holiday : holidays) {
        if (!isWeekend(holiday))
            continue;
        const int movedKind = holiday.dayOfWeek() == Qt::Saturday ? DayKind::SaturdayOff : DayKind::SundayOff;
        // The day off lands on the next working or shortened day; the tables end at day 732.
        for (int n = dayNumber(holiday) + 1; n <= DayCount; ++n) {
            if (dayKinds[n] == DayKind::Working || dayKinds[n] == DayKind::Shortened) {
                dayKinds[n] = movedKind;
                break;
            }
        }
    }
}

// Every day is compared with every stored entry in entry order, the highest entry winning. The
// dates are read once up front; the faults are raised where a day-by-day walk would meet them: a
// date that is not a date on the first day, a kind that is not a number on the day it names.
void ProductionCalendar::transferPass()
{
    struct Entry {
        int entry;
        int day;
    };
    std::vector<Entry> entries;
    entries.reserve(MaxTransfers);
    int firstBadDate = 0;
    for (int i = 1; i <= MaxTransfers; ++i) {
        if (transferDates[i].size() <= 2)
            continue;
        QDate date;
        if (!tryParseDate(transferDates[i], date)) {
            firstBadDate = i;
            break;
        }
        const int day = dayNumber(date);
        if (hasDay(day) && !transferKinds[i].isEmpty())
            entries.push_back({i, day});
    }

    auto apply = [this](const Entry &e) { dayKinds[e.day] = parseInteger(transferKinds[e.entry]); };

    if (firstBadDate != 0) {
        for (const Entry &e : entries)
            if (e.day == 1)
                apply(e);
        parseDate(transferDates[firstBadDate]);
    }

    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.day < b.day; });
    for (const Entry &e : entries)
        apply(e);
}
