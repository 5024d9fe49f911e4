#include "records/schedule.h"

#include "records/text_conversions.h"

qsizetype Schedule::rowCount() const
{
    qsizetype count = 0;
    for (const Worksheet &w : worksheets)
        count += qsizetype(w.rows.size());
    return count;
}

bool Schedule::contains(RowRef ref) const
{
    return ref.sheet >= 0 && size_t(ref.sheet) < worksheets.size() && ref.row >= 0
           && size_t(ref.row) < worksheets[size_t(ref.sheet)].rows.size();
}

void Schedule::forEachRow(const std::function<void(RowRef, const ScheduleRow &)> &visit) const
{
    for (size_t s = 0; s < worksheets.size(); ++s)
        for (size_t r = 0; r < worksheets[s].rows.size(); ++r)
            visit(RowRef{int(s), int(r)}, worksheets[s].rows[r]);
}

void Schedule::forEachRow(const std::function<void(RowRef, ScheduleRow &)> &visit)
{
    for (size_t s = 0; s < worksheets.size(); ++s)
        for (size_t r = 0; r < worksheets[s].rows.size(); ++r)
            visit(RowRef{int(s), int(r)}, worksheets[s].rows[r]);
}

int Schedule::worksheetOfIndex(int sheetIndex) const
{
    for (size_t s = 0; s < worksheets.size(); ++s) {
        int index = -1;
        if (tryParseInteger(worksheets[s].sheetIndex, index) && index == sheetIndex)
            return int(s);
    }
    return -1;
}
