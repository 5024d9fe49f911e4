#include "app/session.h"

#include "records/program_settings.h"

#include "calendar/planning_year.h"

#include <algorithm>

Session::Session(std::function<QDate()> clock)
    : clock(clock ? std::move(clock) : [] { return QDate::currentDate(); }),
      m_documents(std::make_unique<CalendarDocuments>())
{
    m_documents->addUserFolder(CalendarDocuments::userFolder());
    const int remembered = storedSettings().value(SettingsKey::PlanningYear, 0).toInt();
    m_planningYear = m_documents->has(remembered) ? remembered : yearBeingPlanned(this->clock(), m_documents->years());
    if (m_planningYear == 0)
        m_planningYear = CalendarDocuments::DefaultYear;
    calendarYear = m_planningYear;
    viewStart = QDate(calendarYear, 1, 1);
}

QSettings Session::storedSettings()
{
    return programSettings();
}

const std::vector<SheetEntry> &Session::sheets() const
{
    static const std::vector<SheetEntry> none;
    return source ? source->sheets() : none;
}

RowRef Session::rowRef(int row) const
{
    const RowRef ref{shownSheet, row - 1};
    return schedule.contains(ref) ? ref : RowRef{};
}

int Session::rowCount() const
{
    return shownSheet >= 0 && size_t(shownSheet) < schedule.worksheets.size()
        ? int(schedule.worksheets[size_t(shownSheet)].rows.size())
        : 0;
}

bool Session::isEmployeeRow(int row) const
{
    const RowRef ref = rowRef(row);
    return ref.isValid() && schedule.row(ref).holdsEmployee();
}

int Session::nextEmployeeRow(int row) const
{
    return rowCount() > 0 ? schedule.worksheets[size_t(shownSheet)].nextEmployeeRow(row - 1, +1) + 1 : 0;
}

int Session::previousEmployeeRow(int row) const
{
    return rowCount() > 0 ? schedule.worksheets[size_t(shownSheet)].nextEmployeeRow(row - 1, -1) + 1 : 0;
}

int Session::employeeNumber(int row) const
{
    int number = 0;
    for (int r = 1; r <= std::min(row, rowCount()); ++r)
        number += isEmployeeRow(r) ? 1 : 0;
    return number;
}

int Session::employeeCount() const
{
    return rowCount() > 0 ? schedule.worksheets[size_t(shownSheet)].employeeCount() : 0;
}

bool Session::lineChanged(int row) const
{
    const RowRef ref = rowRef(row);
    return (ref.isValid() ? schedule.row(ref) : ScheduleRow()) != card.working();
}

ScheduleRow Session::storedRow(int row) const
{
    const RowRef ref = rowRef(row);
    return ref.isValid() ? schedule.row(ref) : ScheduleRow();
}

void Session::storeCard(int row)
{
    const RowRef ref = rowRef(row);
    if (!ref.isValid())
        return;
    schedule.row(ref) = card.working();
    for (EarlierMove move : card.replacedMoves()) {
        move.worksheet = schedule.worksheets[size_t(ref.sheet)].name;
        schedule.earlierMoves.moves.push_back(std::move(move));
    }
}

bool Session::unsavedChanges() const
{
    if (!loaded())
        return false;
    return (cardRow > 0 && lineChanged(cardRow)) || schedule != source->stored();
}

bool Session::setPlanningYear(int year)
{
    if (!m_documents->has(year))
        return false;
    m_planningYear = year;
    storedSettings().setValue(SettingsKey::PlanningYear, year);
    viewPlanningYear();
    return true;
}

void Session::rebuildCalendar()
{
    calendar.ensureBuilt(calendarYear, m_documents->document(calendarYear));
}

void Session::viewPlanningYear()
{
    calendarYear = m_planningYear;
    viewStart = QDate(calendarYear, 1, 1);
    rebuildCalendar();
}

const ProductionCalendar &Session::checkCalendar()
{
    m_checkCalendar.ensureBuilt(m_planningYear, m_documents->document(m_planningYear));
    return m_checkCalendar;
}
