// The list page: choosing a worksheet, the grid's selection, opening a card, moving an employee
// up or down, and recalculating every record.
#include "app/main_window.h"

#include "app/card/card_page.h"
#include "app/check/recalc_report.h"
#include "app/check/workbook_check.h"
#include "records/line_fields.h"
#include "app/list/list_model.h"
#include "app/list/list_notice_bar.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"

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

void MainWindow::setupListKeys()
{
    // The list page's keys work wherever the focus is on the page; the card has keys of its own.
    const auto pageKey = [this](const QKeySequence &keys, QWidget *scope, auto run) {
        auto *action = new QAction(scope);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        scope->addAction(action);
        connect(action, &QAction::triggered, this, [this, run] { guarded(run); });
    };
    pageKey(QKeySequence::Open, listPage, [this] { onOpenWorkbook(); });
    pageKey(QKeySequence::Save, listPage, [this] {
        if (!saveButton->isHidden())
            onSaveWorkbook();
    });
    pageKey(QKeySequence(Qt::Key_F9), listPage, [this] {
        if (!recalculateButton->isHidden())
            onRecalculateAll();
    });
    pageKey(QKeySequence(Qt::Key_Return), listGrid, [this] { onOpenCard(); });
    pageKey(QKeySequence(Qt::Key_Enter), listGrid, [this] { onOpenCard(); });

    // Tab walks the page from the open button through the selectors and the buttons to the list;
    // a click on a button leaves the focus where it was.
    for (QToolButton *button : {openButton, overviewButton, recalculateButton, saveButton, moveUpButton, moveDownButton}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setStyleSheet(QStringLiteral(
            "QToolButton:focus { border: 1px solid rgb(0, 0, 128); border-radius: 3px; }"));
    }
    listGrid->setFocusPolicy(Qt::StrongFocus);
    listGrid->setTabKeyNavigation(false); // rows are walked with the arrows; Tab leaves the list
    const QList<QWidget *> order{openButton, sheetSelector, yearSelector, overviewButton, recalculateButton, saveButton, listGrid, moveUpButton, moveDownButton,
                                 yearOfferAccept, recalcOfferBar->action(), savedBar->action()};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

int MainWindow::employeeCount() const
{
    return listModel->rowCount();
}

int MainWindow::selectedRow() const
{
    const QModelIndex current = listGrid->selectionModel()->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

void MainWindow::selectRow(int row)
{
    if (row < 1 || row > employeeCount())
        return;
    const QModelIndex index = listModel->index(row - 1, 0);
    listGrid->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    listGrid->scrollTo(index);
}

void MainWindow::listLinesChanged()
{
    runChecks();
    listModel->linesChanged();
    sizeListRows(0, employeeCount() - 1);
    listGrid->viewport()->update();
}

void MainWindow::sizeListRows(int first, int last)
{
    // Each row is as many default rows high as its employee has lines (at least two). Only the
    // rows whose height changed are touched, and while many are, the header leaves the positions of
    // the rows before each one alone: recomputed at every call, they made sizing a list cost the
    // square of its length.
    QHeaderView *rows = listGrid->verticalHeader();
    first = std::max(first, 0);
    last = std::min(last, employeeCount() - 1);
    const bool many = last - first >= 16;
    if (many)
        rows->setUpdatesEnabled(false);
    for (int row = first; row <= last; ++row) {
        const int height = listModel->rowHeight(row);
        if (rows->sectionSize(row) != height)
            rows->resizeSection(row, height);
    }
    if (many)
        rows->setUpdatesEnabled(true);
}

void MainWindow::onSheetChosen()
{
    // The selector leaves out the skipped worksheet, so its item is paired with the worksheet's
    // own number, not with its position in the selector.
    const int item = sheetSelector->currentIndex();
    const int sheet = item >= 0 && size_t(item) < m_session.sheets.size() ? m_session.sheets[size_t(item)].sheetIndex : -1;
    listModel->beginChange();
    m_session.firstLine = 0;
    m_session.lastLine = 0;
    const QString sheetText = QString::number(sheet);
    LineFields fields;
    for (int i = 0; i < m_session.records.size(); ++i) {
        fields.split(m_session.records.at(i), Field::HeaderMarker);
        // The usual form of the worksheet's number is compared as it stands; any other (" 2",
        // "+2") is read as a number.
        const QStringView index = fields.field(Field::SheetIndex);
        int number = 0;
        if (index != sheetText && (!tryParseInteger(index.toString(), number) || number != sheet))
            continue;
        if (fields.isHeaderLine())
            m_session.firstLine = i + 1;
        else
            m_session.lastLine = i;
    }
    listModel->endChange();
    const auto widths = ListModel::columnWidthsFor(listGrid->fontMetrics());
    for (int c = 0; c < ListModel::ColumnCount; ++c)
        listGrid->setColumnWidth(c, widths[size_t(c)]);
    sizeListRows(0, employeeCount() - 1);
    if (employeeCount() > 0)
        selectRow(1);
    listGrid->viewport()->update();
    onListRowChosen();
}

void MainWindow::onListRowChosen()
{
    updateControls();
}

void MainWindow::onOpenCard()
{
    if (employeeCount() == 0)
        return;
    cardPage->laterViewButton->show();
    cardPage->earlierViewButton->hide();
    m_session.calendarYear = m_session.planningYear();
    m_session.viewStart = QDate(m_session.calendarYear, 1, 1);
    if (m_session.calendar.calendarYear != m_session.calendarYear)
        m_session.rebuildCalendar();
    m_session.computation.currentPeriod = 1;
    m_session.computation.currentRecord = splitRecord(m_session.records.at(selectedRow() + m_session.firstLine - 1));
    fillCardFromStored();
    pages->setCurrentWidget(cardPage);
    cardPage->entitlementGrid->setFocus();
    cardPage->calendarGrid->viewport()->update();
    updateControls();
}

namespace {

// Gives the line at `index` the order number `order`, rewritten in the 24-field form.
void renumber(QStringList &records, int index, int order)
{
    RecordFields rec = splitRecord(records.at(index));
    rec.setField(Field::OrderNumber, QString::number(order));
    records[index] = joinFields24(rec);
}

} // namespace

void MainWindow::moveSelected(int step)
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
    linesSwapped(c, t);
    listModel->rowsChanged(std::min(from, to) - 1, std::max(from, to) - 1);
    sizeListRows(std::min(from, to) - 1, std::max(from, to) - 1);
    selectRow(to);
    updateControls();
}

void MainWindow::onMoveDown()
{
    moveSelected(1);
}

void MainWindow::onMoveUp()
{
    moveSelected(-1);
}

void MainWindow::onRecalculateAll()
{
    std::vector<RecalcFailure> failures;
    {
        WaitCursor wait;
        // The lines recalculated before a failure keep their new text, so the list shows them
        // anyway, with the employee the user was on still selected and in view, before the report
        // is read.
        const int selected = selectedRow();
        struct Repaint {
            MainWindow *window;
            int selected;
            ~Repaint()
            {
                window->listLinesChanged();
                window->selectRow(selected);
                window->updateNoticeBars();
            }
        } repaint{this, selected};
        m_session.today = m_session.clock();
        m_session.calendarYear = m_session.planningYear();
        m_session.viewStart = QDate(m_session.calendarYear, 1, 1);
        m_session.rebuildCalendar();
        m_session.listYear = m_session.planningYear();
        // A line that cannot be computed no longer stops the others: the user learns which and why.
        ::recalculateAll(m_session.records, m_session.calendar, m_session.recalcScratch, &failures);
    }
    // The repaint has run the checks on the new lines; a load's waiting ones run now.
    runPendingChecks();
    const RecalcReport report = recalcReport(m_session.records, failures, checks->findings());
    const auto &tell = report.failures.isEmpty() ? showNotice : showError;
    if (tell)
        tell(report.text());
}
