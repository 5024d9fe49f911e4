// "Расчёт": every line of every worksheet computed again against the planning year's calendar.
#include "app/list/list_page.h"

#include "app/list/list_model.h"

#include "app/session.h"
#include "app/widgets/guards.h"

#include <QTableView>

void ListPage::onRecalculateAll()
{
    std::vector<RecalcFailure> failures;
    {
        WaitCursor wait;
        const int selected = selectedRow();
        // The lines recalculated before a failure keep their new text, so the list shows them
        // anyway, with the employee the user was on still selected and in view, before the report
        // is read. The new dates are painted before the checks run on them: on a large workbook
        // the checks take longer than the recalculation itself, and the list shows its work first,
        // as after a load; its markers follow the checks a moment later.
        const auto showRecalculated = [this, selected] {
            m_model->linesChanged();
            sizeRows(0, employeeCount() - 1);
            selectRow(selected);
            updateNoticeBars();
            m_grid->viewport()->repaint();
            emit linesChanged();
        };
        // A row that cannot be computed no longer stops the others: the user learns which and why.
        try {
            m_session.recalculateAll(failures);
        } catch (...) {
            showRecalculated();
            throw;
        }
        showRecalculated();
    }
    emit recalculated(failures);
}
