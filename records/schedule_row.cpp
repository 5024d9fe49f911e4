#include "records/schedule_row.h"

#include "records/record_line.h"
#include "records/text_conversions.h"

#include <QCoreApplication>

#include <algorithm>

bool ScheduleRow::holdsEmployee() const
{
    return !isBlank(fullName) || !isBlank(personnelNumber);
}

bool ScheduleRow::holdsVacationData() const
{
    return std::any_of(parts.begin(), parts.end(), [](const VacationPart &p) { return !p.isBlank(); });
}

int ScheduleRow::shownLineCount() const
{
    // The list asks for every row's height at once: a one-digit count is read without a copy.
    if (lineCount.size() == 1 && lineCount.at(0).isDigit() && lineCount.at(0).unicode() < 128)
        return std::max(lineCount.at(0).unicode() - u'0', 2);
    const QString text = trimBlanks(lineCount);
    int d = 2;
    if (!text.isEmpty() && !tryParseInteger(text, d))
        d = 2;
    return std::max(d, 2);
}

bool ScheduleRow::operator==(const ScheduleRow &other) const
{
    if (!RecordLine::sameLine(*this, other))
        return false;
    for (size_t k = 0; k < parts.size(); ++k)
        if (!sameText(parts[k].actualStart, other.parts[k].actualStart)
            || !sameText(parts[k].transferBasis, other.parts[k].transferBasis)
            || !sameText(parts[k].expectedStart, other.parts[k].expectedStart))
            return false;
    return unplaced == other.unplaced;
}

int ScheduleRow::dayCountParts() const
{
    int count = 0;
    for (const VacationPart &p : parts)
        count += p.days.isEmpty() ? 0 : 1;
    return count;
}

void ScheduleRow::setForm(LineForm form)
{
    m_form = form;
    if (form != LineForm::Verbatim)
        m_verbatim.clear();
}

void ScheduleRow::keepVerbatim(QString line)
{
    m_form = LineForm::Verbatim;
    m_verbatim = std::move(line);
}

DayCountSum sumDayCounts(const ScheduleRow &row, DayCountText text)
{
    DayCountSum sum;
    for (const VacationPart &p : row.parts) {
        const QString days = text == DayCountText::Trimmed ? trimBlanks(p.days) : p.days;
        if (days.isEmpty())
            continue;
        int value = 0;
        if (!tryParseInteger(days, value)) {
            if (sum.firstBad.isNull())
                sum.firstBad = days;
            continue;
        }
        sum.days += value;
    }
    return sum;
}

QString employeeLabel(const ScheduleRow &row)
{
    const QString name = trimBlanks(row.fullName);
    if (!name.isEmpty())
        return name;
    return QCoreApplication::translate("EmployeeLine", "personnel No. %1").arg(trimBlanks(row.personnelNumber));
}

void ScheduleRow::takePartCellsOf(const ScheduleRow &other)
{
    for (int k = 1; k <= MaxParts; ++k) {
        part(k).actualStart = other.part(k).actualStart;
        part(k).transferBasis = other.part(k).transferBasis;
        part(k).expectedStart = other.part(k).expectedStart;
    }
    unplaced = other.unplaced;
}
