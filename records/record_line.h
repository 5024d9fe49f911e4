// The record line: a schedule row (or a worksheet's header) as one line of text, its fields
// separated by "~". It is the form the command line prints and reads (`records`, `recalc`) and
// the one the load and the rules of the computation are stated in; inside the program the
// schedule is held as types (schedule.h), and this is the only place that cuts or joins a line.
#pragma once

#include "records/schedule.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace RecordLine {

inline constexpr char16_t Separator = u'~';

// The fields of an employee line, numbered from 1 as the lines have always been read.
namespace Field {
constexpr int SheetIndex = 1;
constexpr int RowNumber = 2; // a header line holds "0" here
constexpr int Mark = 3;
constexpr int OrderNumber = 4;
constexpr int Position = 5;
constexpr int FullName = 6;
constexpr int PersonnelNumber = 7;
constexpr int LineCount = 8;
constexpr int Spare = 24;
constexpr int Last = 24;
constexpr int days(int k)
{
    return 8 + k;
}
constexpr int period(int k)
{
    return 13 + k;
}
constexpr int kind(int k)
{
    return 18 + k;
}
} // namespace Field

// A line cut into its fields: a double quote starts or ends a stretch in which "~" is text,
// and the quotes stay in the fields. Field n from 1; fields after the last one are empty.
class Fields {
public:
    explicit Fields(QStringView line);
    int count() const { return m_count; }
    QStringView field(int n) const;
    bool isHeader() const { return field(Field::RowNumber) == u"0"; }

private:
    std::array<QStringView, Field::Last + 1> m_fields{};
    int m_count = 0;
};

// A header line: "sheet index~0~name~row count".
bool isHeaderLine(QStringView line);

// The row a line holds, in the form the line is written in (Verbatim, keeping the text, when it
// is in none).
ScheduleRow rowOf(const QString &line);
// The line of a row in its form.
QString lineOf(const ScheduleRow &row);
// True when the two rows' lines are the same text, found without writing them.
bool sameLine(const ScheduleRow &a, const ScheduleRow &b);

// The worksheet a header line opens (without rows), and the header line of a worksheet.
Worksheet worksheetOf(const QString &headerLine);
QString headerLineOf(const Worksheet &worksheet);

// A list of lines as a schedule: each header line opens a worksheet, and employee lines before
// the first header line go into a worksheet without one. linesOf gives the same lines back.
Schedule scheduleOf(const QStringList &lines);
QStringList linesOf(const Schedule &schedule);

// A row whose fields would come back other than they are when its line is cut again: a field
// with an unpaired double quote, which takes in the separators after it. The rules that rewrite
// a line period by period cut it anew after each rewrite; settle does that for such a row, which
// then keeps its line as the text written (Verbatim) with the fields cutting it gives.
bool splitsBack(const ScheduleRow &row);
void settle(ScheduleRow &row);

} // namespace RecordLine
