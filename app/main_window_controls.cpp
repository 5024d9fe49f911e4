// UpdateControls: which controls of both pages are shown and enabled, worked out afresh from the
// record list, the list grid's selection, the card's working copy and the entitlement grid's rows.
#include "main_window.h"

#include "card_page.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

void TMF::UpdateControls()
{
    const int dgRows = computation.gridRowCount;
    const int row = selectedRow();
    const bool last = row + FirstLine == LastLine + 1;
    const int stored = row + FirstLine - 1;
    const bool changed = (stored >= 0 && stored < records.size() ? records.at(stored) : QString())
        != computation.WorkingCopy;
    // A workbook is shown once one has been loaded. The file label's caption used to stand in for
    // that ("Файл" until a load), which hid a workbook named "a.xls" as if none were loaded.
    const bool loaded = !SrcPath.isEmpty();

    TS2Page->N7->setEnabled(dgRows < 6);
    TS2Page->N8->setEnabled(dgRows > 2);
    TS2Page->RSB5->setVisible(row > 1);
    TS2Page->RSB4->setVisible(!last);
    TS2Page->DG->move(TS2Page->DG->x(), dgRows >= 5 ? 2 : 20);
    if (!records.isEmpty()) {
        TS2Page->RSB3->setVisible(changed);
        TS2Page->RSB1->setVisible(changed);
        TS2Page->RSB4->setVisible(!changed && !last);
        TS2Page->RSB5->setVisible(!changed && row > 1);
        TS2Page->RSB2->setVisible(!changed);
    }
    SG->setVisible(loaded);
    SB1->setVisible(loaded);
    SB1->setEnabled(row > 1);
    SB2->setVisible(loaded);
    // A worksheet without employees has no one to move down.
    SB2->setEnabled(!last && employeeCount() > 0);
    CB->setVisible(loaded);
    LbYear->setVisible(loaded);
    CBYear->setVisible(loaded);
    Lb->setVisible(!loaded);
    Lb_01->setVisible(!loaded);
    Lb_02->setVisible(!loaded);
    SB_Save->setVisible(loaded);
    SB_Calc->setVisible(loaded);
    SB_Overview->setVisible(loaded);
}
