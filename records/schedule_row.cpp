#include "records/schedule_row.h"

#include "records/record_line.h"
#include "records/text_conversions.h"

#include <QCoreApplication>

#include <algorithm>

bool ScheduleRow::holdsEmployee() const { return !isBlank(fullName) || !isBlank(personnelNumber); }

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

namespace {

// What a row's line holds after field 23: nothing (23 fields), the empty field 24 the loaded
// form ends with, or field 24 as it stands.
QStringView lineTail(const ScheduleRow &row, bool &hasTail)
{
    hasTail = row.form() != LineForm::Fields23;
    return row.form() == LineForm::Fields24 ? QStringView(row.spare) : QStringView();
}

} // namespace

bool ScheduleRow::operator==(const ScheduleRow &other) const
{
    if (m_form == LineForm::Verbatim || other.m_form == LineForm::Verbatim) {
        if (RecordLine::lineOf(*this) != RecordLine::lineOf(other))
            return false;
    } else {
        bool tail = false;
        bool otherTail = false;
        const QStringView mine = lineTail(*this, tail);
        const QStringView theirs = lineTail(other, otherTail);
        if (tail != otherTail || mine != theirs || sheetIndex != other.sheetIndex || sourceRow != other.sourceRow
            || mark != other.mark || orderNumber != other.orderNumber || position != other.position
            || fullName != other.fullName || personnelNumber != other.personnelNumber || lineCount != other.lineCount)
            return false;
        for (size_t k = 0; k < parts.size(); ++k)
            if (parts[k].days != other.parts[k].days || parts[k].period != other.parts[k].period
                || parts[k].kind != other.parts[k].kind)
                return false;
    }
    for (size_t k = 0; k < parts.size(); ++k)
        if (parts[k].actualStart != other.parts[k].actualStart || parts[k].transferBasis != other.parts[k].transferBasis
            || parts[k].expectedStart != other.parts[k].expectedStart)
            return false;
    return true;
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

QString employeeLabel(const ScheduleRow &row)
{
    const QString name = trimBlanks(row.fullName);
    if (!name.isEmpty())
        return name;
    return QCoreApplication::translate("EmployeeLine", "personnel No. %1").arg(trimBlanks(row.personnelNumber));
}
