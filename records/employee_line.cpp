#include "records/employee_line.h"

#include "records/field_numbers.h"
#include "records/text_conversions.h"

#include <QCoreApplication>

namespace {

// One rule for both forms of a cut line.
template <class Fields>
bool holdsEmployee(const Fields &fields)
{
    return fields.field(Field::HeaderMarker) != u"0"
        && (!isBlank(fields.field(Field::FullName)) || !isBlank(fields.field(Field::PersonnelNumber)));
}

} // namespace

bool isEmployeeLine(const RecordFields &rec) { return holdsEmployee(rec); }

bool isEmployeeLine(const LineFields &fields) { return holdsEmployee(fields); }

bool hasVacationData(const RecordFields &rec)
{
    if (rec.field(Field::HeaderMarker) == u"0")
        return false;
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (!isBlank(rec.field(Field::days(k))) || !isBlank(rec.field(Field::period(k)))
            || !isBlank(rec.field(Field::kind(k))))
            return true;
    return false;
}

QString employeeLabel(const RecordFields &rec)
{
    const QString name = trimBlanks(rec.field(Field::FullName));
    if (!name.isEmpty())
        return name;
    return QCoreApplication::translate("EmployeeLine", "personnel No. %1")
        .arg(trimBlanks(rec.field(Field::PersonnelNumber)));
}
