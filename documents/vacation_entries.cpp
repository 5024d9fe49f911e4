#include "documents/vacation_entries.h"

#include "calendar/period_computation.h"
#include "calendar/production_calendar.h"
#include "documents/workbook_texts.h"
#include "records/employee_line.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/record_fields.h"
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

QList<VacationEntry> collectVacations(const QStringList &records, const ProductionCalendar &calendar,
                                      const WorkbookTexts &texts, const QList<int> &sheetIndices)
{
    QList<VacationEntry> entries;
    auto marks = std::make_unique<PeriodMarkTable>();
    QHash<int, QString> departments;
    for (const QString &line : records) {
        const RecordFields rec = splitRecord(line);
        int sheetIndex = 0;
        if (!tryParseInteger(rec.field(Field::SheetIndex), sheetIndex))
            continue;
        if (isHeaderLine(rec)) {
            departments.insert(sheetIndex, rec.field(Field::SheetName));
            continue;
        }
        if (!sheetIndices.isEmpty() && !sheetIndices.contains(sheetIndex))
            continue;
        if (!isEmployeeLine(rec))
            continue;
        int row = 0;
        tryParseInteger(rec.field(Field::RowNumber), row);
        const std::array<QString, 3> transfer = texts.transferColumns(sheetIndex, row);
        bool first = true;
        for (int k = 1; k <= Field::MaxPeriods; ++k) {
            const QString dayCount = trimBlanks(rec.field(Field::days(k)));
            const QString dates = trimBlanks(rec.field(Field::period(k)));
            if (dayCount.isEmpty() && dates.isEmpty())
                continue;
            VacationEntry entry;
            entry.sheetIndex = sheetIndex;
            entry.department = departments.value(sheetIndex);
            entry.row = row;
            entry.position = trimBlanks(rec.field(Field::Position));
            entry.fullName = trimBlanks(rec.field(Field::FullName));
            entry.personnelNumber = trimBlanks(rec.field(Field::PersonnelNumber));
            entry.period = k;
            entry.dayCount = dayCount;
            entry.start = dateOrInvalid(dates.left(10));
            entry.end = computedEnd(calendar, entry.start, dayCount, *marks);
            if (!entry.end.isValid() && dates.size() > 11 && dates.at(10) == QLatin1Char('-'))
                entry.end = dateOrInvalid(dates.mid(11));
            entry.kind = trimBlanks(rec.field(Field::kind(k)));
            if (first) {
                entry.actualDate = transfer[0];
                entry.transferBasis = transfer[1];
                entry.expectedDate = transfer[2];
                first = false;
            }
            entries.append(entry);
        }
    }
    return entries;
}

namespace {

// The wordings of the kinds the program knows; empty for any other.
QString knownKindWording(const QString &kind)
{
    static const QHash<QString, QString> wordings{
        {QStringLiteral("Основной"), QStringLiteral("ежегодный основной оплачиваемый отпуск")},
        {QStringLiteral("Дополн"), QStringLiteral("ежегодный дополнительный оплачиваемый отпуск")},
        {QStringLiteral("Вредность"),
         QStringLiteral("ежегодный дополнительный оплачиваемый отпуск за работу во вредных условиях труда")},
        {QStringLiteral("Ненорм"),
         QStringLiteral("ежегодный дополнительный оплачиваемый отпуск за ненормированный рабочий день")},
        {QStringLiteral("КолДоговор"),
         QStringLiteral("ежегодный дополнительный оплачиваемый отпуск по коллективному договору")},
        {QStringLiteral("Стаж"), QStringLiteral("ежегодный дополнительный оплачиваемый отпуск за стаж работы")},
    };
    return wordings.value(kind);
}

} // namespace

QString kindWording(const QString &kind)
{
    if (const QString known = knownKindWording(kind); !known.isEmpty())
        return known;
    return kind.isEmpty() ? QStringLiteral("ежегодный оплачиваемый отпуск")
                          : QStringLiteral("отпуск (%1)").arg(kind);
}

QString kindFullName(const QString &kind)
{
    const QString known = knownKindWording(kind);
    return known.isEmpty() ? kind : known;
}

QList<int> sheetIndicesOf(const QStringList &records)
{
    QList<int> indices;
    for (const QString &line : records) {
        const RecordFields rec = splitRecord(line);
        int index = 0;
        if (isHeaderLine(rec) && tryParseInteger(rec.field(Field::SheetIndex), index))
            indices.append(index);
    }
    return indices;
}
