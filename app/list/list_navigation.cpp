// The list page's way through the workbook: a loaded workbook shown, choosing a worksheet, the
// grid's selection and rows, and the employee whose card is asked for.
#include "app/list/list_page.h"

#include "app/list/list_model.h"
#include "app/session.h"
#include "app/widgets/background_picture.h"
#include "app/widgets/click_label.h"
#include "records/text_conversions.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

int ListPage::employeeCount() const
{
    return m_model->rowCount();
}

int ListPage::selectedRow() const
{
    const QModelIndex current = m_grid->selectionModel()->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

QString ListPage::sheetCaption() const
{
    return m_sheetSelector->currentText();
}

int ListPage::shownSheetIndex() const
{
    // The selector leaves out the skipped worksheet, so its item is paired with the worksheet's
    // own number, not with its position in the selector.
    const int item = m_sheetSelector->currentIndex();
    const std::vector<SheetEntry> &sheets = m_session.sheets();
    return item >= 0 && size_t(item) < sheets.size() ? sheets[size_t(item)].sheetIndex : -1;
}

void ListPage::selectRow(int row)
{
    if (row < 1 || row > employeeCount())
        return;
    const QModelIndex index = m_model->index(row - 1, 0);
    m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_grid->scrollTo(index);
}

void ListPage::showSheet(int item)
{
    m_sheetSelector->setCurrentIndex(item);
    onSheetChosen();
}

void ListPage::replaceSchedule(Schedule schedule, std::unique_ptr<ScheduleSource> source)
{
    m_model->beginChange();
    m_session.load(std::move(source), std::move(schedule));
    m_model->endChange();
}

void ListPage::rereadSchedule(Schedule schedule)
{
    m_model->beginChange();
    m_session.reload(std::move(schedule));
    m_model->endChange();
}

void ListPage::showWorkbook()
{
    m_sheetSelector->clear();
    for (const SheetEntry &entry : m_session.sheets())
        m_sheetSelector->addItem(entry.caption);

    {
        // A search of the workbook before finds nothing of this one.
        const QSignalBlocker quiet(m_searchField);
        m_searchField->clear();
        showSearchStatus(0, 0);
    }
    m_sheetSelector->setCurrentIndex(m_session.sheets().empty() ? -1 : 0);
    onSheetChosen();
    updateControls();
    // Once the commands show, the file's name takes the room they leave.
    showFileLink();

    m_session.keepListDates();
    m_savedFile.clear();
    offerYearOf(m_session.schedule());
    m_grid->setFocus();
}

void ListPage::showFileLink()
{
    m_fileLink->setToolTip(QDir::toNativeSeparators(m_session.sourcePath()));
    m_fileLink->show();
    fitFileLink();
}

void ListPage::fitFileLink()
{
    // A long name is shortened in the middle, where it least tells files apart; the whole path is
    // in the tooltip. The room is what the commands leave, as the page is laid out now.
    if (QLayout *page = m_picture->layout())
        page->activate();
    const int room = m_printButton->x() - m_fileLink->x() - 12;
    const QString name = QFileInfo(m_session.sourcePath()).fileName();
    const QString shown = m_fileLink->fontMetrics().elidedText(name, Qt::ElideMiddle, room);
    if (shown != m_fileLink->text())
        m_fileLink->setText(shown);
}

void ListPage::onSheetChosen()
{
    // The selector leaves out the skipped worksheet, so its item is paired with the worksheet of
    // the same number in the workbook, not with its position in the selector.
    const int sheet = shownSheetIndex();
    m_model->beginChange();
    m_session.showWorksheet(sheet);
    m_model->endChange();
    fitColumns();
    sizeRows(0, employeeCount() - 1);
    if (employeeCount() > 0)
        selectRow(1);
    m_grid->viewport()->update();
    onListRowChosen();
}

void ListPage::fitColumns()
{
    // The columns as the list was drawn; a list wider than in a window of the start size gives
    // what it has more to the names and positions, the texts most often cut short.
    auto widths = ListModel::columnWidthsFor(m_grid->fontMetrics());
    widths[ListModel::ColName] += std::max(0, m_grid->width() - GridWidthAtStart);
    for (int c = 0; c < ListModel::ColumnCount; ++c)
        if (m_grid->columnWidth(c) != widths[size_t(c)])
            m_grid->setColumnWidth(c, widths[size_t(c)]);
}

void ListPage::onListRowChosen()
{
    emit stateChanged();
}

void ListPage::onOpenCard()
{
    if (m_session.isEmployeeRow(selectedRow()))
        emit cardRequested(selectedRow());
}

void ListPage::showChangedLines()
{
    emit linesChanged();
    m_model->linesChanged();
    sizeRows(0, employeeCount() - 1);
    m_grid->viewport()->update();
}

void ListPage::refreshMarkers()
{
    m_grid->viewport()->update();
}

void ListPage::setFindingsSource(std::function<QStringList(RowRef row)> findingsOf)
{
    m_model->findingsOf = std::move(findingsOf);
}

void ListPage::sizeRows(int first, int last)
{
    // Each row is as many default rows high as its employee has lines (at least two). Only the
    // rows whose height changed are touched, and while many are, the header leaves the positions of
    // the rows before each one alone: recomputed at every call, they made sizing a list cost the
    // square of its length.
    QHeaderView *rows = m_grid->verticalHeader();
    first = std::max(first, 0);
    last = std::min(last, employeeCount() - 1);
    const bool many = last - first >= 16;
    if (many)
        rows->setUpdatesEnabled(false);
    for (int row = first; row <= last; ++row) {
        const int height = m_model->rowHeight(row);
        if (rows->sectionSize(row) != height)
            rows->resizeSection(row, height);
    }
    if (many)
        rows->setUpdatesEnabled(true);
}
