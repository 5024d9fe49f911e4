/*
 * Works out which vacations need a notice and matches them against the stored notices.
 * noticeSubjects turns the schedule's parts into subjects, and reconcile then keeps, adds or voids
 * entries according to them; recordHandedOver later sets the signing day on an entry that still
 * stands. The state is not stored: noticeState derives it from the void flag, the two dates and
 * the given day, and the display order ranks by it. No function here erases an entry, so void
 * notices go on holding their numbers.
 */
#include "check/notice_register.h"

#include "calendar/effective_part.h"
#include "check/employee_lookup.h"
#include "calendar/notice_deadline.h"
#include "records/core_error.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// What besides the employee makes a notice the one of a vacation: its start, days and kind.
QString vacationKey(const QDate &start, int days, const QString &kind)
{
    // The line feed keeps the fields apart: without it, 1 day of a kind "4x" and 14 days of a kind
    // "x" would give the same key. The kind is trimmed so that stray blanks in a cell do not make
    // a new vacation.
    return formatDate(start) + u'\n' + QString::number(days) + u'\n' + trimBlanks(kind);
}

// The smaller rank is listed first. The switch has no default, so a compiler can warn when a new
// state is left without a rank.
int rankOf(NoticeState state)
{
    switch (state) {
    case NoticeState::Overdue:
        return 0;
    case NoticeState::Due:
        return 1;
    case NoticeState::Late:
        return 2;
    case NoticeState::Handed:
        return 3;
    case NoticeState::Void:
        break;
    }
    return 4;
}

} // namespace

NoticeState noticeState(const NoticeEntry &entry, const QDate &today)
{
    // A notice may be signed first and become void later. Its handedOver day stays in the entry,
    // so this test has to come before the one on that day.
    if (entry.isVoid)
        return NoticeState::Void;
    // The deadline day itself is still in time: with a deadline of 10 June, a notice signed on the
    // 10th is Handed and one signed on the 11th is Late. Without a valid deadline a notice is
    // neither Late nor Overdue.
    if (entry.handedOver.isValid())
        return entry.deadline.isValid() && entry.handedOver > entry.deadline ? NoticeState::Late : NoticeState::Handed;
    return entry.deadline.isValid() && today > entry.deadline ? NoticeState::Overdue : NoticeState::Due;
}

// These words are not translated, unlike those of noticeStateWords, so scripts read the same ones
// in every language.
QString noticeStateName(NoticeState state)
{
    switch (state) {
    case NoticeState::Due:
        return QStringLiteral("due");
    case NoticeState::Overdue:
        return QStringLiteral("overdue");
    case NoticeState::Handed:
        return QStringLiteral("handed");
    case NoticeState::Late:
        return QStringLiteral("late");
    case NoticeState::Void:
        return QStringLiteral("void");
    }
    return {};
}

QString noticeStateWords(NoticeState state)
{
    switch (state) {
    case NoticeState::Due:
        return QCoreApplication::translate("NoticeRegister", "to be handed over");
    case NoticeState::Overdue:
        return QCoreApplication::translate("NoticeRegister", "overdue");
    case NoticeState::Handed:
        return QCoreApplication::translate("NoticeRegister", "handed over");
    case NoticeState::Late:
        return QCoreApplication::translate("NoticeRegister", "handed over late");
    case NoticeState::Void:
        return QCoreApplication::translate("NoticeRegister", "void");
    }
    return {};
}

bool isSameEmployee(const NoticeEntry &entry, const QString &worksheet, const QString &personnelNumber,
                    const QString &fullName)
{
    if (entry.worksheet != worksheet)
        return false;
    const QString own = trimBlanks(entry.personnelNumber);
    const QString other = trimBlanks(personnelNumber);
    // Once both numbers are given the names no longer count: a changed surname is still the same
    // employee, and two namesakes with different numbers stay apart.
    if (!own.isEmpty() && !other.isEmpty())
        return own == other;
    return trimBlanks(entry.fullName) == trimBlanks(fullName);
}

std::vector<NoticeSubject> noticeSubjects(const Schedule &schedule, const WorkingDays &days)
{
    std::vector<NoticeSubject> subjects;
    const int year = days.year();
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        if (!row.holdsEmployee())
            return;
        for (const EffectivePart &p : effectiveParts(row, days)) {
            if (!p.dayCount.isPositive() || !p.announcedFirstDay.isValid())
                continue;
            // Either year is enough. With 2025 as the planning year, a part of 2024 announced to
            // start in January 2025 passes, and so does a part of 2025 announced for 2026.
            if (p.year() != year && p.announcedStart().year() != year)
                continue;
            // The subject starts on the first day that counts, while the year above is tested on
            // the announced start itself. The two can differ when that start is a public holiday.
            subjects.push_back(NoticeSubject{ref, schedule.worksheets[size_t(ref.sheet)].name, row.personnelNumber,
                                             row.fullName, p.number, p.announcedFirstDay, p.dayCount.days,
                                             trimBlanks(p.kind)});
        }
    });
    return subjects;
}

int NoticeRegister::nextNumber() const
{
    // Void notices count too and the order of the entries does not matter: 3, 7 (void) and 5 give
    // 8. An empty register gives 1.
    int last = 0;
    for (const NoticeEntry &entry : entries)
        last = std::max(last, entry.number);
    return last + 1;
}

// The pointer leads into `entries`, so it must not be held across a reconcile, which may append
// and move the storage. It is null when no notice has the number.
const NoticeEntry *NoticeRegister::entry(int number) const
{
    for (const NoticeEntry &e : entries)
        if (e.number == number)
            return &e;
    return nullptr;
}

void NoticeRegister::reconcile(const std::vector<NoticeSubject> &subjects, const WorkingDays &days)
{
    // Only the notices present at the start are indexed, matched and swept at the end; those
    // appended below lie beyond this count. The lookups hold positions, not pointers, because
    // appending can move the entries.
    const size_t before = entries.size();
    EmployeeLookup byVacation;
    EmployeeLookup byPeriod;
    for (size_t e = 0; e < before; ++e) {
        const NoticeEntry &entry = entries[e];
        byVacation.add(e, entry.worksheet, entry.personnelNumber, entry.fullName,
                       vacationKey(entry.start, entry.days, entry.kind));
        byPeriod.add(e, entry.worksheet, entry.personnelNumber, entry.fullName, QString::number(entry.period));
    }

    // Exact matches are all claimed before any part number is used, so two parts that merely swap
    // places keep their notices. The flag lets a notice be claimed once: two equal subjects need
    // two notices. Void notices are skipped as well, so a part moved back to an earlier start gets
    // a new notice, not its old one.
    std::vector<bool> kept(before, false);
    std::vector<const NoticeSubject *> unnoticed;
    for (const NoticeSubject &subject : subjects) {
        const qsizetype found = byVacation.first(subject.worksheet, subject.personnelNumber, subject.fullName,
                                                 vacationKey(subject.start, subject.days, subject.kind),
                                                 [&](size_t e) { return kept[e] || entries[e].isVoid; });
        if (found < 0) {
            unnoticed.push_back(&subject);
            continue;
        }
        NoticeEntry &entry = entries[size_t(found)];
        kept[size_t(found)] = true;
        // The part may now stand elsewhere in the row. byPeriod still has the former number, which
        // does no harm because kept notices are skipped in its search. Start, days and kind
        // already agree through the key.
        entry.period = subject.period;
        entry.deadline = noticeDeadline(entry.start, days);
    }

    // New notices are numbered in the order their vacations start, as an officer hands them over.
    std::stable_sort(unnoticed.begin(), unnoticed.end(),
                     [](const NoticeSubject *a, const NoticeSubject *b) { return a->start < b->start; });
    int number = nextNumber();
    for (const NoticeSubject *subject : unnoticed) {
        NoticeEntry fresh;
        fresh.number = number++;
        fresh.worksheet = subject->worksheet;
        fresh.personnelNumber = subject->personnelNumber;
        fresh.fullName = subject->fullName;
        fresh.period = subject->period;
        fresh.start = subject->start;
        fresh.days = subject->days;
        fresh.kind = subject->kind;
        fresh.deadline = noticeDeadline(fresh.start, days);
        // The notice this part had before it moved is replaced by this one.
        const qsizetype old =
            byPeriod.first(subject->worksheet, subject->personnelNumber, subject->fullName,
                           QString::number(subject->period), [&](size_t e) { return kept[e] || entries[e].isVoid; });
        // If part 2 had notice No. 4 and the largest number is 9, its moved start gets No. 10, and
        // No. 4 becomes void with replacedBy 10. Being void, No. 4 cannot be found again for
        // another subject.
        if (old >= 0) {
            entries[size_t(old)].isVoid = true;
            entries[size_t(old)].replacedBy = fresh.number;
        }
        entries.push_back(fresh);
    }
    // What is left belongs to vacations that are gone, or was void or replaced already. replacedBy
    // is not touched, so it stays 0 where nothing took the notice's place.
    for (size_t e = 0; e < before; ++e)
        if (!kept[e])
            entries[e].isVoid = true;
}

// Every check comes before the assignment, so a refused call leaves the register as it was.
// Signing on `today` is accepted, and a second call for the same notice overwrites the earlier
// day.
void NoticeRegister::recordHandedOver(int number, const QDate &date, const QDate &today)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [number](const NoticeEntry &e) { return e.number == number; });
    if (found == entries.end())
        throw CoreError(QCoreApplication::translate("NoticeRegister", "There is no notice No. %1").arg(number));
    if (found->isVoid)
        throw CoreError(QCoreApplication::translate("NoticeRegister",
                                                    "Notice No. %1 is void: the vacation it announces was moved or is "
                                                    "no longer planned")
                            .arg(number));
    if (!date.isValid())
        throw CoreError(
            QCoreApplication::translate("NoticeRegister", "The day the notice was handed over is not a date"));
    if (date > today)
        throw CoreError(QCoreApplication::translate("NoticeRegister",
                                                    "%1 is after today, %2: a notice is recorded as handed over once "
                                                    "the employee has signed it")
                            .arg(formatDate(date), formatDate(today)));
    found->handedOver = date;
}

std::vector<NoticeEntry> NoticeRegister::byNumber() const
{
    // A copy is sorted, so the stored order of `entries` does not change.
    std::vector<NoticeEntry> ordered = entries;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const NoticeEntry &a, const NoticeEntry &b) { return a.number < b.number; });
    return ordered;
}

std::vector<NoticeEntry> NoticeRegister::inDisplayOrder(const QDate &today) const
{
    std::vector<NoticeEntry> ordered = entries;
    // Both states are taken for the same `today`, which keeps the comparison consistent during the
    // sort. The number settles equal deadlines.
    std::stable_sort(ordered.begin(), ordered.end(), [&today](const NoticeEntry &a, const NoticeEntry &b) {
        const int ra = rankOf(noticeState(a, today));
        const int rb = rankOf(noticeState(b, today));
        if (ra != rb)
            return ra < rb;
        if (a.deadline != b.deadline)
            return a.deadline < b.deadline;
        return a.number < b.number;
    });
    return ordered;
}
