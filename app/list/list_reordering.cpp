// Moving an employee up or down the list: she changes places with the next employee above or
// below, the rows between them that hold no employee (a blank row, a note) keeping theirs, so the
// signature stays under the table; the order numbers count the employees and stay with the rows.
#include "app/list/list_page.h"

#include "app/list/list_model.h"
#include "app/session.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"

namespace {

// Gives the line at `index` the order number `order`, rewritten in the 24-field form.
void renumber(QStringList &records, int index, int order)
{
    RecordFields rec = splitRecord(records.at(index));
    rec.setField(Field::OrderNumber, QString::number(order));
    records[index] = joinFields24(rec);
}

} // namespace

void ListPage::moveSelected(int step)
{
    const int from = selectedRow();
    if (step == 0 || !m_session.isEmployeeRow(from))
        return;
    const int to = step > 0 ? m_session.nextEmployeeRow(from) : m_session.previousEmployeeRow(from);
    if (to == 0)
        return;
    const int c = from + m_session.firstLine - 1;
    const int t = to + m_session.firstLine - 1;
    // Both rows hold an employee before and after the exchange, so the one now lower is numbered
    // one more than the one now higher.
    const int orderOfFrom = m_session.employeeNumber(from);
    const int orderOfTo = orderOfFrom + (to > from ? 1 : -1);
    m_session.records.swapItemsAt(c, t);
    renumber(m_session.records, c, orderOfFrom);
    renumber(m_session.records, t, orderOfTo);
    // The findings are kept by line: they move with her, or the marks would stay where she was.
    // Checking the whole workbook again would cost most of a second on a large one, at every move.
    emit linesSwapped(c, t);
    m_model->rowsChanged(std::min(from, to) - 1, std::max(from, to) - 1);
    sizeRows(std::min(from, to) - 1, std::max(from, to) - 1);
    selectRow(to);
    emit stateChanged();
}

void ListPage::onMoveDown()
{
    moveSelected(1);
}

void ListPage::onMoveUp()
{
    moveSelected(-1);
}
