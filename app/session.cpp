#include "app/session.h"

#include "calendar/planning_year.h"
#include "records/employee_line.h"
#include "records/record_line.h"

#include <algorithm>

Session::Session(std::function<QDate()> clock)
    : clock(clock ? std::move(clock) : [] { return QDate::currentDate(); }),
      m_documents(std::make_unique<CalendarDocuments>())
{
    m_documents->addUserFolder(CalendarDocuments::userFolder());
    const int remembered = storedSettings().value(QStringLiteral("TMF/PlanningYear"), 0).toInt();
    m_planningYear = m_documents->has(remembered) ? remembered : yearBeingPlanned(this->clock(), m_documents->years());
    if (m_planningYear == 0)
        m_planningYear = CalendarDocuments::DefaultYear;
    calendarYear = m_planningYear;
    viewStart = QDate(calendarYear, 1, 1);
}

QSettings Session::storedSettings()
{
    return QSettings(QStringLiteral("otpusk"), QStringLiteral("otpusk"));
}

int Session::lineIndex(int row) const
{
    const int index = row + firstLine - 1;
    return index >= 0 && index < records.size() ? index : -1;
}

int Session::rowCount() const
{
    if (firstLine < 1 || lastLine < firstLine)
        return 0;
    return std::min<int>(lastLine, int(records.size()) - 1) - firstLine + 1;
}

bool Session::isEmployeeRow(int row) const
{
    if (row < 1 || row > rowCount())
        return false;
    return isEmployeeLine(LineFields(records.at(lineIndex(row)), Field::PersonnelNumber));
}

int Session::nextEmployeeRow(int row) const
{
    for (int next = std::max(row + 1, 1); next <= rowCount(); ++next)
        if (isEmployeeRow(next))
            return next;
    return 0;
}

int Session::previousEmployeeRow(int row) const
{
    for (int previous = std::min(row - 1, rowCount()); previous >= 1; --previous)
        if (isEmployeeRow(previous))
            return previous;
    return 0;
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
    return employeeNumber(rowCount());
}

bool Session::lineChanged(int row) const
{
    const int index = lineIndex(row);
    return (index >= 0 ? records.at(index) : QString()) != RecordLine::lineOf(card.working());
}

ScheduleRow Session::storedRow(int row) const
{
    const int index = lineIndex(row);
    return index >= 0 ? RecordLine::rowOf(records.at(index)) : ScheduleRow();
}

Schedule Session::schedule() const
{
    return RecordLine::scheduleOf(records);
}

namespace {

// Each line's place as scheduleOf cuts the list: each header line opens a worksheet, lines before
// the first one make a worksheet of their own; `visit` stops the walk by returning true.
template <class Visit>
void walkLines(const QStringList &records, Visit visit)
{
    int sheet = -1;
    int row = 0;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (RecordLine::isHeaderLine(records.at(i))) {
            ++sheet;
            row = 0;
            if (visit(i, RowRef{}))
                return;
            continue;
        }
        if (sheet < 0)
            sheet = 0;
        if (visit(i, RowRef{sheet, row++}))
            return;
    }
}

} // namespace

RowRef Session::rowOfLine(qsizetype line) const
{
    RowRef found;
    walkLines(records, [&](qsizetype i, RowRef ref) {
        if (i != line)
            return false;
        found = ref;
        return true;
    });
    return found;
}

qsizetype Session::lineOfRow(RowRef row) const
{
    qsizetype found = -1;
    if (row.isValid())
        walkLines(records, [&](qsizetype i, RowRef ref) {
            if (ref != row)
                return false;
            found = i;
            return true;
        });
    return found;
}

void Session::storeCard(int row)
{
    const int index = lineIndex(row);
    if (index >= 0)
        records[index] = RecordLine::lineOf(card.working());
}

bool Session::unsavedChanges() const
{
    if (!loaded())
        return false;
    return (cardRow > 0 && lineChanged(cardRow)) || records != savedRecords;
}

bool Session::setPlanningYear(int year)
{
    if (!m_documents->has(year))
        return false;
    m_planningYear = year;
    storedSettings().setValue(QStringLiteral("TMF/PlanningYear"), year);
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
