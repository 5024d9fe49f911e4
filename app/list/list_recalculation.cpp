// "Расчёт": every line of every worksheet computed again against the planning year's calendar.
#include "app/list/list_page.h"

#include "app/session.h"
#include "app/widgets/guards.h"

void ListPage::onRecalculateAll()
{
    std::vector<RecalcFailure> failures;
    {
        WaitCursor wait;
        // The lines recalculated before a failure keep their new text, so the list shows them
        // anyway, with the employee the user was on still selected and in view, before the report
        // is read.
        const int selected = selectedRow();
        struct Repaint {
            ListPage *page;
            int selected;
            ~Repaint()
            {
                page->showChangedLines();
                page->selectRow(selected);
                page->updateNoticeBars();
            }
        } repaint{this, selected};
        // A row that cannot be computed no longer stops the others: the user learns which and why.
        m_session.recalculateAll(failures);
    }
    emit recalculated(failures);
}
