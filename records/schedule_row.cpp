#include "records/schedule_row.h"

#include "records/text_conversions.h"

bool ScheduleRow::holdsEmployee() const { return !isBlank(fullName) || !isBlank(personnelNumber); }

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

DayCountSum sumDayCounts(const ScheduleRow &row)
{
    DayCountSum sum;
    for (const VacationPart &p : row.parts) {
        const QString days = trimBlanks(p.days);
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
