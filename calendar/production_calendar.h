// The production calendar: the kind of each of the 732 days from 1 January of the planning year,
// built from the weekdays, the public holidays and a transfer document.
#pragma once

#include <QDate>
#include <QString>
#include <array>

class QXmlStreamReader;

// The kinds the rules give a day. dayKinds holds ints: the transfer list may store any number.
struct DayKind {
    enum : int {
        Working = 0,
        Shortened = 1,
        SaturdayOff = 2,
        SundayOff = 3,
        Holiday = 4,
    };
};

class ProductionCalendar {
public:
    static constexpr int DayCount = 732;
    static constexpr int MaxTransfers = 200;
    static constexpr int HolidayCount = 28;
    // The weekday pass compares only the planning year's 14 holidays and the next year's January
    // holidays, 23 February and 8 March; the card never shows a month after March of the next year.
    static constexpr int MarkedHolidayCount = 24;

    // Rebuilds every table from calendarYear and the transfer document (XML text). A conversion error
    // (a transfer date or kind that is not one) throws CoreError and leaves dayKinds as far as it got;
    // a document that is not well-formed XML throws CoreError before any day is touched.
    void build(int calYear, const QString &documentXml);

    // build unless the tables already hold a finished build of the same year and document:
    // a rebuild with the same input gives the same tables, so it is skipped.
    void ensureBuilt(int calYear, const QString &documentXml);
    bool isBuiltFor(int calYear, const QString &documentXml) const;

    // Day number (1..732) of a date on or after calendarStart; values outside the table are possible
    // and must be checked by the caller against DayCount (or with hasDay).
    int dayNumber(const QDate &date) const { return int(calendarStart.daysTo(date)) + 1; }
    static bool hasDay(int dayNumber) { return dayNumber >= 1 && dayNumber <= DayCount; }
    QDate dateOf(int dayNumber) const { return calendarStart.addDays(dayNumber - 1); }

    int calendarYear = 0;
    QDate calendarStart;
    std::array<QDate, HolidayCount> holidays{};
    std::array<int, DayCount + 1> dayKinds{};
    std::array<QString, MaxTransfers + 1> transferDates{};
    std::array<QString, MaxTransfers + 1> transferKinds{};
    int transferCount = 0;

private:
    void clearTransferList();
    void readDocument(const QString &documentXml);
    void readEntryAttributes(const QXmlStreamReader &element);
    void weekdayPass();
    void weekendHolidayPass();
    void transferPass();

    bool m_built = false;
    QString m_builtDocument;
};
