#include "calendar/employee_card.h"

#include "calendar/actual_start.h"

#include "calendar/vacation_kinds.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "records/text_conversions.h"

#include <algorithm>

namespace {

bool isPeriod(int k)
{
    return k >= 1 && k <= ScheduleRow::MaxParts;
}

// Digits only: a sign, a blank or a letter make no count the card stores.
bool isDayCountText(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The row as its line is written in 24 fields, the form of the card's rewrites.
void rewrite(ScheduleRow &row)
{
    row.setForm(LineForm::Fields24);
    RecordLine::settle(row);
}

} // namespace

QString periodStartText(const QString &period)
{
    const qsizetype dash = period.indexOf(QChar(u'-'));
    return dash < 0 ? QString() : period.left(dash);
}

QString periodEndText(const QString &period)
{
    const qsizetype dash = period.indexOf(QChar(u'-'));
    return dash < 0 ? period.left(12) : period.mid(dash + 1, 12);
}

QString EmployeeCard::open(const ScheduleRow &stored)
{
    m_stored = stored;
    m_countEditStart.reset();
    m_addedLineCount.reset();
    m_replacedMoves.clear();
    m_computation.minimumGridRows = 0;
    m_computation.currentPeriod = 1;
    m_computation.workingCopy = stored;
    try {
        m_computation.computeAllPeriods();
    } catch (const CoreError &error) {
        // The grid still shows every period the row holds, and the total what can be read.
        m_computation.showOwnDayCounts();
        return error.message();
    }
    return {};
}

ScheduleRow EmployeeCard::working() const
{
    if (!m_addedLineCount)
        return m_computation.workingCopy;
    ScheduleRow row = m_computation.workingCopy;
    row.lineCount = *m_addedLineCount;
    rewrite(row);
    return row;
}

void EmployeeCard::showStored()
{
    m_countEditStart.reset();
    m_addedLineCount.reset();
    m_replacedMoves.clear();
    m_computation.workingCopy = m_stored;
    m_computation.markStatedPeriods();
}

EmployeeCard::EmployeeCard(const ProductionCalendar &calendar) : m_computation(calendar)
{
    // Each period computed rewrites the working copy from the row shown.
    m_computation.periodComputed = [this] {
        rebuildFromRowShown();
        if (periodComputed)
            periodComputed();
    };
}

void EmployeeCard::rebuildFromRowShown()
{
    m_addedLineCount.reset();
}

void EmployeeCard::putBack(const Edit &edit)
{
    m_computation.workingCopy = edit.row;
    m_addedLineCount = edit.addedLineCount;
}

void EmployeeCard::makeCurrent(int k)
{
    if (isPeriod(k))
        m_computation.currentPeriod = k;
}

void EmployeeCard::choosePeriod(int k)
{
    m_computation.currentPeriod = k;
    recompute();
}

void EmployeeCard::recompute()
{
    try {
        m_computation.computeAllPeriods();
    } catch (...) {
        m_computation.showOwnDayCounts();
        throw;
    }
}

void EmployeeCard::beginCountEdit(int k)
{
    m_countEditStart = Edit{k, m_computation.workingCopy, m_addedLineCount};
}

EmployeeCard::CountEdit EmployeeCard::setDayCount(int k, const QString &text)
{
    if (text.isEmpty() || !isPeriod(k))
        return CountEdit::Ignored;
    const auto backToEditStart = [&] {
        if (m_countEditStart && m_countEditStart->period == k) {
            putBack(*m_countEditStart);
            recompute();
        }
    };
    // No days, or fewer, make no period: the end would be its start, or before it.
    if (text.startsWith(QChar(u'-')) || std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'0'; })) {
        backToEditStart();
        return CountEdit::BelowOne;
    }
    // A count that is not a whole number of days is never stored: the period keeps the count it had.
    if (!isDayCountText(text))
        return CountEdit::NotANumber;
    // A count the calendar cannot hold is refused at once, so typing it does not leave the period
    // marked over a whole year.
    int count = 0;
    if (!tryParseInteger(text, count) || m_computation.countFindsNoEnd(k, text)) {
        backToEditStart();
        return CountEdit::NoEnd;
    }
    m_computation.workingCopy.part(k).days = text;
    rewrite(m_computation.workingCopy);
    rebuildFromRowShown();
    recompute();
    return CountEdit::Applied;
}

EmployeeCard::Start EmployeeCard::startPeriodOn(const QDate &day)
{
    const int k = currentPeriod();
    if (isPeriod(k)) {
        // A day gives the period a start only when the period has a count to count off from it.
        const QString &days = row().part(k).days;
        int count = 0;
        if (isBlank(days))
            return Start::NoDayCount;
        if (!tryParseInteger(days, count))
            return Start::DayCountNotNumber;
    }
    // A start that gives no period leaves the period as it was, its marks included.
    if (m_computation.startCurrentPeriodOn(day))
        return Start::Started;
    if (!isPeriod(k))
        return Start::NoPeriod;
    if (!day.isValid() || day < calendar().calendarStart)
        return Start::BeforeCalendar;
    return Start::NoEnd;
}

EmployeeCard::Start EmployeeCard::typeStart(int k, const QString &text, QDate *day, QString *reason)
{
    const QString typed = trimBlanks(text);
    // An editor left as it opened, or emptied, changes nothing.
    if (!isPeriod(k) || typed.isEmpty() || typed == periodStartText(row().part(k).period))
        return Start::Unchanged;
    // The row typed in is the period the start is for, as a click on its cell makes it.
    m_computation.currentPeriod = k;
    QDate start;
    try {
        start = parseDate(typed);
    } catch (const CoreError &error) {
        if (reason)
            *reason = error.message();
        return Start::NotADate;
    }
    if (day)
        *day = start;
    if (start < calendar().calendarStart || start > calendar().dateOf(ProductionCalendar::DayCount))
        return Start::OutsideCalendar;
    return startPeriodOn(start);
}

bool EmployeeCard::setKind(int k, int tag)
{
    const auto &kinds = VacationKinds::captions();
    if (tag < 0 || tag >= int(kinds.size()))
        return false;
    ScheduleRow &row = m_computation.workingCopy;
    if (isPeriod(k) && !row.part(k).days.isEmpty()) {
        row.part(k).kind = kinds[std::size_t(tag)];
        rewrite(row);
        rebuildFromRowShown();
        return true;
    }
    // Refused, the row shown is the working copy again, the line count of added rows with it.
    row = working();
    rebuildFromRowShown();
    return false;
}

bool EmployeeCard::addPeriodRow()
{
    if (!canAddPeriodRow())
        return false;
    const int periods = gridRowCount();
    m_computation.gridRowCount = periods + 1;
    // The added row stays on the card, empty, until a count is typed into it or the card is
    // opened again.
    m_computation.minimumGridRows = m_computation.gridRowCount;
    m_addedLineCount = QString::number(periods);
    return true;
}

bool EmployeeCard::deletePeriodRow(int k)
{
    if (!isPeriod(k) || (k == 1 && gridRowCount() <= 2))
        return false;
    // The rows below move up: an edit under way would stand over another period.
    m_countEditStart.reset();
    ScheduleRow &row = m_computation.workingCopy;
    // Each part goes up whole: its columns 7 to 9 (its move and its actual start) with it.
    for (int j = k; j < ScheduleRow::MaxParts; ++j)
        row.part(j) = row.part(j + 1);
    row.part(ScheduleRow::MaxParts) = VacationPart{};
    // The periods before the deleted row, but at least two.
    row.lineCount = k <= 3 ? QStringLiteral("2") : QString::number(k - 1);
    if (m_computation.minimumGridRows > 0)
        m_computation.minimumGridRows -= 1;
    rewrite(row);
    rebuildFromRowShown();
    recompute();
    if (m_computation.currentPeriod > gridRowCount() - 1)
        m_computation.currentPeriod = gridRowCount() - 1;
    return true;
}

EffectivePart EmployeeCard::effective(int k) const
{
    return effectivePart(row().part(k), k, WorkingDays(calendar()));
}

PartMoveResult EmployeeCard::movePart(int k, const PartMove &move, const WorkingDays &days)
{
    m_countEditStart.reset();
    ScheduleRow row = working();
    const PartMoveResult result = ::movePart(row, k, move, days);
    // The list gives the row a line for each of its periods, the days that stay among them.
    if (result.restPart > row.shownLineCount())
        row.lineCount = QString::number(result.restPart);
    rewrite(row);
    m_computation.workingCopy = row;
    m_addedLineCount.reset();
    if (result.replaced)
        m_replacedMoves.push_back(*result.replaced);
    recompute();
    return result;
}

void EmployeeCard::recordActualStart(int k, const QDate &start, const QDate &today, const WorkingDays &days)
{
    m_countEditStart.reset();
    ScheduleRow row = working();
    ::recordActualStart(row, k, start, today, days);
    m_computation.workingCopy = row;
    m_addedLineCount.reset();
    recompute();
}
