// The list page: choosing a worksheet, the grid's selection, opening a card, moving an employee
// up or down, and recalculating every record.
#include "main_window.h"

#include "card_page.h"
#include "check/recalc_report.h"
#include "line_fields.h"
#include "list_model.h"
#include "list_notice_bar.h"
#include "record_fields.h"
#include "record_lines.h"
#include "text_conversions.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <optional>

void TMF::setupListKeys()
{
    // The list page's keys work wherever the focus is on the page; the card has keys of its own.
    const auto pageKey = [this](const QKeySequence &keys, QWidget *scope, auto run) {
        auto *action = new QAction(scope);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        scope->addAction(action);
        connect(action, &QAction::triggered, this, [this, run] { guarded(run); });
    };
    pageKey(QKeySequence::Open, TS1, [this] { Button1Click(); });
    pageKey(QKeySequence::Save, TS1, [this] {
        if (!SB_Save->isHidden())
            SaveXls();
    });
    pageKey(QKeySequence(Qt::Key_F9), TS1, [this] {
        if (!SB_Calc->isHidden())
            CalkDoc();
    });
    pageKey(QKeySequence(Qt::Key_Return), SG, [this] { SGDblClick(); });
    pageKey(QKeySequence(Qt::Key_Enter), SG, [this] { SGDblClick(); });

    // Tab walks the page from the open button through the selectors and the buttons to the list;
    // a click on a button leaves the focus where it was.
    for (QToolButton *button : {SB_Open, SB_Overview, SB_Calc, SB_Save, SB1, SB2}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setStyleSheet(QStringLiteral(
            "QToolButton:focus { border: 1px solid rgb(0, 0, 128); border-radius: 3px; }"));
    }
    SG->setFocusPolicy(Qt::StrongFocus);
    SG->setTabKeyNavigation(false); // rows are walked with the arrows; Tab leaves the list
    const QList<QWidget *> order{SB_Open, CB, CBYear, SB_Overview, SB_Calc, SB_Save, SG, SB1, SB2,
                                 YearOfferAccept, RecalcOffer->action(), SavedBar->action()};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

int TMF::employeeCount() const
{
    return SGModel->rowCount();
}

int TMF::selectedRow() const
{
    const QModelIndex current = SG->selectionModel()->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

void TMF::selectRow(int row)
{
    if (row < 1 || row > employeeCount())
        return;
    const QModelIndex index = SGModel->index(row - 1, 0);
    SG->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    SG->scrollTo(index);
}

void TMF::listLinesChanged()
{
    SGModel->linesChanged();
    sizeListRows(0, employeeCount() - 1);
    SG->viewport()->update();
}

void TMF::sizeListRows(int first, int last)
{
    // Each row is as many default rows high as its employee has lines (at least two). Only the
    // rows whose height changed are touched, and while many are, the header leaves the positions of
    // the rows before each one alone: recomputed at every call, they made sizing a list cost the
    // square of its length.
    QHeaderView *rows = SG->verticalHeader();
    first = std::max(first, 0);
    last = std::min(last, employeeCount() - 1);
    const bool many = last - first >= 16;
    if (many)
        rows->setUpdatesEnabled(false);
    for (int row = first; row <= last; ++row) {
        const int height = SGModel->rowHeight(row);
        if (rows->sectionSize(row) != height)
            rows->resizeSection(row, height);
    }
    if (many)
        rows->setUpdatesEnabled(true);
}

void TMF::CBSelect()
{
    // The selector leaves out the skipped worksheet, so its item is paired with the worksheet's
    // own number, not with its position in the selector.
    const int item = CB->currentIndex();
    const int sheet = item >= 0 && size_t(item) < sheets.size() ? sheets[size_t(item)].sheetIndex : -1;
    SGModel->beginChange();
    FirstLine = 0;
    LastLine = 0;
    const QString sheetText = QString::number(sheet);
    LineFields fields;
    for (int i = 0; i < records.size(); ++i) {
        fields.split(records.at(i), Field::HeaderMarker);
        // The usual form of the worksheet's number is compared as it stands; any other (" 2",
        // "+2") is read as a number.
        const QStringView index = fields.field(Field::SheetIndex);
        int number = 0;
        if (index != sheetText && (!TryStrToInt(index.toString(), number) || number != sheet))
            continue;
        if (fields.isHeaderLine())
            FirstLine = i + 1;
        else
            LastLine = i;
    }
    SGModel->endChange();
    const auto widths = ListModel::columnWidthsFor(SG->fontMetrics());
    for (int c = 0; c < ListModel::ColumnCount; ++c)
        SG->setColumnWidth(c, widths[size_t(c)]);
    sizeListRows(0, employeeCount() - 1);
    if (employeeCount() > 0)
        selectRow(1);
    SG->viewport()->update();
    SGClick();
}

void TMF::SGClick()
{
    UpdateControls();
}

void TMF::SGDblClick()
{
    if (employeeCount() == 0)
        return;
    TS2Page->Bt4->show();
    TS2Page->Bt2->hide();
    if (TodayDate.isValid()) {
        CalYear = TodayDate.year();
        CalMonth = TodayDate.month();
        CalDay = TodayDate.day();
    }
    CalYear = m_planningYear;
    CalMonth = 1;
    ViewStart = QDate(CalYear, 1, 1);
    if (calendar.CalYear != CalYear)
        Calend_Dni();
    computation.CurPeriod = 1;
    computation.CurRec = SplitRec(records.at(selectedRow() + FirstLine - 1));
    FillCard();
    PCM->setCurrentWidget(TS2Page);
    TS2Page->DG->setFocus();
    TS2Page->SGC->viewport()->update();
    UpdateControls();
}

namespace {

// Gives the line at `index` the order number `order`, rewritten in the 24-field form.
void renumber(QStringList &records, int index, int order)
{
    TSepRec rec = SplitRec(records.at(index));
    rec.setField(Field::OrderNumber, QString::number(order));
    records[index] = Join24(rec);
}

} // namespace

void TMF::moveSelected(int step)
{
    const int from = selectedRow();
    const int to = from + step;
    if (from > employeeCount() || to < 1 || to > employeeCount())
        return;
    const int c = from + FirstLine - 1;
    const int t = to + FirstLine - 1;
    SwapLine = records.at(c);
    records[c] = records.at(t);
    renumber(records, c, from);
    records[t] = SwapLine;
    renumber(records, t, to);
    SGModel->rowsChanged(std::min(from, to) - 1, std::max(from, to) - 1);
    sizeListRows(std::min(from, to) - 1, std::max(from, to) - 1);
    selectRow(to);
    UpdateControls();
}

void TMF::SB2Click()
{
    moveSelected(1);
}

void TMF::SB1Click()
{
    moveSelected(-1);
}

void TMF::CalkDoc()
{
    std::optional<RecalcReport> report;
    {
        WaitCursor wait;
        // The lines recalculated before a failure keep their new text, so the list shows them
        // anyway, with the employee the user was on still selected and in view, before the report
        // is read.
        const int selected = selectedRow();
        struct Repaint {
            TMF *window;
            int selected;
            ~Repaint()
            {
                window->listLinesChanged();
                window->selectRow(selected);
                window->updateNoticeBars();
            }
        } repaint{this, selected};
        TodayDate = clock ? clock() : QDate::currentDate();
        CalYear = TodayDate.year();
        CalMonth = TodayDate.month();
        CalDay = TodayDate.day();
        CalYear = m_planningYear;
        ViewStart = QDate(CalYear, 1, 1);
        Calend_Dni();
        m_listYear = m_planningYear;
        // A line that cannot be computed no longer stops the others: the user learns which and why.
        std::vector<RecalcFailure> failures;
        ::CalkDoc(records, calendar, recalcScratch, &failures);
        ScheduleCheck check(calendar, CheckSettings());
        report = recalcReport(records, failures, check.scheduleFindings(records));
    }
    const auto &tell = report->failures.isEmpty() ? showNotice : showError;
    if (tell)
        tell(report->text());
}
