#include "calendar/part_move.h"

#include "calendar/effective_part.h"
#include "records/core_error.h"
#include "records/text_conversions.h"

#include <QCoreApplication>

namespace {

bool holdsNothing(const VacationPart &part)
{
    return part.isBlank() && isBlank(part.actualStart) && isBlank(part.transferBasis) && isBlank(part.expectedStart);
}

QString periodOf(const QDate &start, const QDate &end)
{
    return end.isValid() ? formatDate(start) + QChar(u'-') + formatDate(end) : formatDate(start);
}

void checkBasis(const TransferBasis &basis)
{
    if (!basis.date.isValid())
        throw CoreError(QCoreApplication::translate("PartMove", "The basis of a move needs its date"));
    for (const QChar c : basis.number)
        if (c.isSpace())
            throw CoreError(QCoreApplication::translate("PartMove",
                                                        "The number of the basis, \"%1\", is to be one word, such "
                                                        "as 5 or 12-к")
                                .arg(basis.number));
}

} // namespace

int freePartFor(const ScheduleRow &row, int part)
{
    for (int k = part + 1; k <= ScheduleRow::MaxParts; ++k)
        if (holdsNothing(row.part(k)))
            return k;
    for (int k = 1; k < part && k <= ScheduleRow::MaxParts; ++k)
        if (holdsNothing(row.part(k)))
            return k;
    return 0;
}

PartMoveResult movePart(ScheduleRow &row, int part, const PartMove &move, const WorkingDays &days)
{
    if (part < 1 || part > ScheduleRow::MaxParts || !row.part(part).isStated())
        throw CoreError(QCoreApplication::translate("PartMove", "Period %1 holds no vacation").arg(part));
    VacationPart &moved = row.part(part);
    const EffectivePart now = effectivePart(moved, part, days);
    if (!now.dayCount.isPositive())
        throw CoreError(QCoreApplication::translate("PartMove",
                                                    "The day count of period %1 (\"%2\") is no whole number of days "
                                                    "above zero")
                            .arg(QString::number(part), trimBlanks(moved.days)));
    if (!now.start.isValid())
        throw CoreError(QCoreApplication::translate("PartMove", "Period %1 has no start to move it from").arg(part));
    if (now.hasBegun())
        throw CoreError(
            QCoreApplication::translate("PartMove", "Period %1 began on %2; a vacation that has begun is not moved")
                .arg(part)
                .arg(formatDate(now.actualStart)));
    if (!move.newStart.isValid())
        throw CoreError(QCoreApplication::translate("PartMove", "The new start is not a date"));
    if (move.newStart < QDate(days.year(), 1, 1))
        throw CoreError(QCoreApplication::translate("PartMove",
                                                    "%1 is before the year %2: a vacation is moved within its year or "
                                                    "into the next one")
                            .arg(formatDate(move.newStart))
                            .arg(days.year()));
    const int all = now.dayCount.days;
    const int movedDays = move.days == 0 ? all : move.days;
    if (movedDays < 1 || movedDays > all)
        throw CoreError(
            QCoreApplication::translate("PartMove", "Of the %1 days of period %2, 1 to %1 can be moved, not %3")
                .arg(QString::number(all), QString::number(part), QString::number(move.days)));
    if (movedDays == all && move.newStart == now.start)
        throw CoreError(QCoreApplication::translate("PartMove", "Period %1 already starts on %2")
                            .arg(part)
                            .arg(formatDate(now.start)));
    if (!days.periodEnd(move.newStart, movedDays).isValid())
        throw CoreError(
            QCoreApplication::translate("PartMove", "From %1, %2 days do not end within the production calendar")
                .arg(formatDate(move.newStart))
                .arg(movedDays));
    checkBasis(move.basis);

    PartMoveResult result;
    if (movedDays < all) {
        result.restPart = freePartFor(row, part);
        if (result.restPart == 0)
            throw CoreError(QCoreApplication::translate("PartMove",
                                                        "All five periods of this employee are in use: the %1 days "
                                                        "that stay have no period of their own; move all %2 days or "
                                                        "free a period first")
                                .arg(all - movedDays)
                                .arg(all));
    }
    if (!isBlank(moved.expectedStart) || !isBlank(moved.transferBasis)) {
        EarlierMove replaced;
        replaced.personnelNumber = row.personnelNumber;
        replaced.fullName = row.fullName;
        replaced.part = part;
        replaced.days = moved.days;
        replaced.movedTo = moved.expectedStart;
        replaced.basis = moved.transferBasis;
        result.replaced = replaced;
    }

    if (result.restPart != 0) {
        // The days that stay keep where the part stood: its planned start, or the start its latest
        // move gave it together with that move's basis.
        VacationPart rest = moved;
        rest.days = QString::number(all - movedDays);
        if (!now.isMoved())
            rest.period = periodOf(now.plannedStart, days.periodEnd(now.plannedStart, all - movedDays));
        row.part(result.restPart) = rest;
    }
    if (movedDays < all)
        moved.days = QString::number(movedDays);
    moved.expectedStart = formatDate(move.newStart);
    moved.transferBasis = move.basis.text();
    return result;
}
