#include "records/employee_search.h"

#include <algorithm>

namespace {

// searchForm written into `form`, whose buffer is reused from row to row: the search runs over
// every row at each keystroke, and a copy per row was most of its time.
void writeSearchForm(QStringView text, QString &form)
{
    form.resize(0);
    bool blank = false;
    for (const QChar c : text) {
        if (c.isSpace() || c.unicode() < 32) {
            blank = !form.isEmpty();
            continue;
        }
        if (blank)
            form.append(QChar(u' '));
        blank = false;
        // Names are written with and without the dots over «ё»: Семёнов and Семенов are one person.
        const QChar folded = c.toCaseFolded();
        form.append(folded == QChar(u'ё') ? QChar(u'е') : folded);
    }
}

} // namespace

QString searchForm(QStringView text)
{
    QString form;
    writeSearchForm(text, form);
    return form;
}

EmployeeSearch::EmployeeSearch(QStringView query) : m_query(searchForm(query)) {}

bool EmployeeSearch::matches(const ScheduleRow &row) const
{
    if (m_query.isEmpty())
        return false;
    writeSearchForm(row.fullName, m_scratch);
    if (m_scratch.contains(m_query))
        return true;
    writeSearchForm(row.personnelNumber, m_scratch);
    return m_scratch.contains(m_query);
}

std::vector<RowRef> EmployeeSearch::matchingRows(const Schedule &schedule) const
{
    std::vector<RowRef> found;
    if (m_query.isEmpty())
        return found;
    for (size_t s = 0; s < schedule.worksheets.size(); ++s) {
        const std::vector<ScheduleRow> &rows = schedule.worksheets[s].rows;
        for (size_t r = 0; r < rows.size(); ++r)
            if (matches(rows[r]))
                found.push_back(RowRef{int(s), int(r)});
    }
    return found;
}

RowRef nextMatch(const std::vector<RowRef> &matches, RowRef row, int step, bool including)
{
    if (matches.empty())
        return {};
    if (step >= 0) {
        const auto next = including ? std::lower_bound(matches.begin(), matches.end(), row)
                                    : std::upper_bound(matches.begin(), matches.end(), row);
        return next != matches.end() ? *next : matches.front();
    }
    // The last one before `row` (or at it): the one before the first that is not.
    const auto after = including ? std::upper_bound(matches.begin(), matches.end(), row)
                                 : std::lower_bound(matches.begin(), matches.end(), row);
    return after != matches.begin() ? *(after - 1) : matches.back();
}
