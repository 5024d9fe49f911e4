// The production calendar: the kind of each of the 732 days from 1 January of the planning year,
// built from the weekdays, the public holidays and a transfer document.
#pragma once

#include <QDate>
#include <QString>
#include <array>

enum DayKind : int {
    dkWorking = 0,
    dkShortened = 1,
    dkSaturdayOff = 2,
    dkSundayOff = 3,
    dkHoliday = 4,
};

class ProductionCalendar {
public:
    static constexpr int DayCount = 732;
    static constexpr int MaxTransfers = 200;

    // Rebuilds every table from CalYear and the transfer document (XML text). A conversion error
    // (a transfer date or kind that is not one) throws CoreError and leaves DayKinds as far as it got.
    void Calend_Dni(int calYear, const QString &documentXml);

    // Day number (1..732) of a date on or after CalStart; values outside the table are possible
    // and must be checked by the caller against DayCount.
    int dayNumber(const QDate &date) const { return int(CalStart.daysTo(date)) + 1; }
    QDate dateOf(int dayNumber) const { return CalStart.addDays(dayNumber - 1); }
    int kind(int dayNumber) const { return DayKinds.at(dayNumber); }

    int CalYear = 0;
    QDate CalStart;
    std::array<QDate, 28> Holidays{};
    std::array<int, DayCount + 1> DayKinds{};
    std::array<QString, MaxTransfers + 1> TransferDates{};
    std::array<QString, MaxTransfers + 1> TransferKinds{};
    int TransferCount = 0;
};
