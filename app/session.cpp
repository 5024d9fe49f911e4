#include "app/session.h"

#include "records/program_settings.h"

#include "calendar/planning_year.h"

#include <algorithm>

Session::Session(std::function<QDate()> clock)
    : m_clock(clock ? std::move(clock) : [] { return QDate::currentDate(); }),
      m_documents(std::make_unique<CalendarDocuments>())
{
    m_documents->addUserFolder(CalendarDocuments::userFolder());
    const int remembered = storedSettings().value(SettingsKey::PlanningYear, 0).toInt();
    m_planningYear = m_documents->has(remembered) ? remembered : yearBeingPlanned(m_clock(), m_documents->years());
    if (m_planningYear == 0)
        m_planningYear = CalendarDocuments::DefaultYear;
    m_viewStart = QDate(m_planningYear, 1, 1);
}

QSettings Session::storedSettings()
{
    return programSettings();
}

// ---- the workbook ----

void Session::load(std::unique_ptr<ScheduleSource> source, Schedule schedule)
{
    m_schedule = std::move(schedule);
    m_source = std::move(source);
    m_shownSheet = -1;
    m_cardRow = 0;
    m_listYear = m_planningYear;
}

void Session::reload(Schedule schedule)
{
    load(std::move(m_source), std::move(schedule));
}

std::vector<RowRef> Session::changeFromSource(
    const std::function<std::vector<RowRef>(ScheduleSource &source, Schedule &schedule)> &change)
{
    return m_source ? change(*m_source, m_schedule) : std::vector<RowRef>();
}

const std::vector<SheetEntry> &Session::sheets() const
{
    static const std::vector<SheetEntry> none;
    return m_source ? m_source->sheets() : none;
}

void Session::acceptChangesOnDisk()
{
    if (m_source)
        m_source->acceptChangesOnDisk();
}

SaveReport Session::save(const OperationProgress &progress)
{
    if (!m_source)
        return {};
    SaveReport report = m_source->save(m_schedule, m_planningYear, progress);
    m_schedule = m_source->stored();
    return report;
}

SaveReport Session::saveAs(const QString &path, const OperationProgress &progress)
{
    if (!m_source)
        return {};
    SaveReport report = m_source->saveAs(path, m_schedule, m_planningYear, progress);
    m_schedule = m_source->stored();
    return report;
}

// ---- the shown worksheet ----

void Session::showWorksheet(int sheetIndex)
{
    m_shownSheet = sheetIndex < 0 ? -1 : m_schedule.worksheetOfIndex(sheetIndex);
}

RowRef Session::rowRef(int row) const
{
    const RowRef ref{m_shownSheet, row - 1};
    return m_schedule.contains(ref) ? ref : RowRef{};
}

int Session::rowCount() const
{
    return m_shownSheet >= 0 && size_t(m_shownSheet) < m_schedule.worksheets.size()
               ? int(m_schedule.worksheets[size_t(m_shownSheet)].rows.size())
               : 0;
}

bool Session::isEmployeeRow(int row) const
{
    const RowRef ref = rowRef(row);
    return ref.isValid() && m_schedule.row(ref).holdsEmployee();
}

int Session::nextEmployeeRow(int row) const
{
    return rowCount() > 0 ? m_schedule.worksheets[size_t(m_shownSheet)].nextEmployeeRow(row - 1, +1) + 1 : 0;
}

int Session::previousEmployeeRow(int row) const
{
    return rowCount() > 0 ? m_schedule.worksheets[size_t(m_shownSheet)].nextEmployeeRow(row - 1, -1) + 1 : 0;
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
    return rowCount() > 0 ? m_schedule.worksheets[size_t(m_shownSheet)].employeeCount() : 0;
}

int Session::moveEmployee(int row, int step)
{
    if (step == 0 || !isEmployeeRow(row))
        return 0;
    const int moved = m_schedule.worksheets[size_t(m_shownSheet)].moveEmployee(row - 1, step);
    return moved < 0 ? 0 : moved + 1;
}

// ---- the stored rows and the card ----

ScheduleRow Session::storedRow(int row) const
{
    const RowRef ref = rowRef(row);
    return ref.isValid() ? m_schedule.row(ref) : ScheduleRow();
}

void Session::storeRow(RowRef ref, ScheduleRow row)
{
    if (m_schedule.contains(ref))
        m_schedule.row(ref) = std::move(row);
}

QString Session::openCard(int row)
{
    m_cardRow = row;
    viewPlanningYear();
    return m_card.open(storedRow(row));
}

void Session::commitCard()
{
    const RowRef ref = m_cardRow > 0 ? rowRef(m_cardRow) : RowRef{};
    if (!ref.isValid())
        return;
    storeRow(ref, m_card.working());
    // A part moved again: the move it replaced goes to the schedule's «Переносы отпусков».
    for (EarlierMove move : m_card.replacedMoves()) {
        move.worksheet = m_schedule.worksheets[size_t(ref.sheet)].name;
        m_schedule.earlierMoves.moves.push_back(std::move(move));
    }
}

bool Session::lineChanged(int row) const
{
    const RowRef ref = rowRef(row);
    return (ref.isValid() ? m_schedule.row(ref) : ScheduleRow()) != m_card.working();
}

bool Session::unsavedChanges() const
{
    if (!loaded())
        return false;
    return cardChanged() || m_schedule != m_source->stored();
}

// ---- the calendars ----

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
    // Once for each year: the documents do not change while the program runs.
    m_calendar.ensureBuilt(calendarYear(), m_documents->document(calendarYear()));
}

void Session::shiftView(int months)
{
    m_viewStart = m_viewStart.addMonths(months);
    rebuildCalendar();
}

void Session::viewPlanningYear()
{
    m_viewStart = QDate(m_planningYear, 1, 1);
    rebuildCalendar();
}

const ProductionCalendar &Session::checkCalendar()
{
    m_checkCalendar.ensureBuilt(m_planningYear, m_documents->document(m_planningYear));
    return m_checkCalendar;
}

void Session::recalculateAll(std::vector<RecalcFailure> &failures)
{
    viewPlanningYear();
    m_listYear = m_planningYear;
    ::recalculateAll(m_schedule, m_calendar, m_recalcScratch, &failures);
}
