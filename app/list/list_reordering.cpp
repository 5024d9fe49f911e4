// Moving an employee up or down the list: she changes places with the next employee above or
// below, the rows between them that hold no employee (a blank row, a note) keeping theirs, so the
// signature stays under the table; the order numbers count the employees and stay with the rows.
#include "app/list/list_page.h"

#include "app/list/list_model.h"
#include "app/session.h"

void ListPage::moveSelected(int step)
{
    const int from = selectedRow();
    const int to = m_session.moveEmployee(from, step);
    if (to == 0)
        return;
    // The findings are kept by row: they move with her, or the marks would stay where she was.
    // Checking the whole workbook again would cost most of a second on a large one, at every move.
    emit rowsSwapped(m_session.rowRef(from), m_session.rowRef(to));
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
