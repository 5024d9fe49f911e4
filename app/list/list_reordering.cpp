// Moving an employee up or down the list: the two lines change places in the record list and the
// order numbers stay with the rows.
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
    const int to = from + step;
    if (from > employeeCount() || to < 1 || to > employeeCount())
        return;
    const int c = from + m_session.firstLine - 1;
    const int t = to + m_session.firstLine - 1;
    m_session.records.swapItemsAt(c, t);
    renumber(m_session.records, c, from);
    renumber(m_session.records, t, to);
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
