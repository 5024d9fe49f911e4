// The card filled and painted: an employee opened from the record list, the header, the grids and
// the total from the period computation, the window's title, and what the card says when the
// computation changed a stored line or could not read it.
#include "app/card/card_page.h"

#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/card_editing.h"
#include "app/card/card_messages.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"
#include "app/widgets/guards.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

namespace {

void setValue(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

void CardPage::openEmployee(int row, const QString &sheetName)
{
    // A row that holds no employee (a blank row, the signature under the table) has no card.
    if (!m_session.isEmployeeRow(row))
        return;
    m_row = row;
    m_sheetName = sheetName;
    m_session.cardRow = row;
    m_laterViewButton->show();
    m_earlierViewButton->hide();
    m_session.viewPlanningYear();
    m_session.computation.currentPeriod = 1;
    m_session.computation.currentRecord = splitRecord(m_session.records.at(lineIndex()));
    fillCard(false);
    emit showRequested();
    m_entitlementGrid->setFocus();
    m_calendarGrid->viewport()->update();
    updateControls();
}

void CardPage::reopen()
{
    openEmployee(m_row, m_sheetName);
}

int CardPage::lineIndex() const
{
    return m_session.lineIndex(m_row);
}

bool CardPage::changed() const
{
    return m_session.lineChanged(m_row);
}

void CardPage::repaintCard()
{
    m_calendarModel->refresh();
    m_entitlementModel->refresh();
    fitEntitlementGrid();
    m_totalLabel->setText(QString::number(m_session.computation.totalDays));
    // The task bar names the open card, and a "*" says it has changes that are not saved yet;
    // the platform adds the program's name after it.
    emit titleChanged(m_session.computation.currentRecord.field(Field::FullName) + QStringLiteral("[*]"), changed());
    emit repainted();
}

void CardPage::placeCalendarFrame(const QDate &date)
{
    for (int row = 1; row < CardCalendarModel::RowCount; ++row) {
        const QDate month = m_calendarModel->monthOf(row);
        if (!date.isValid() || month.year() != date.year() || month.month() != date.month())
            continue;
        m_calendarGrid->setCurrentIndex(m_calendarModel->index(row, month.dayOfWeek() + date.day() - 1));
        return;
    }
}

void CardPage::fillCard(bool keepWorkingCopy)
{
    // Whatever ends the fill, the card shows what it got to.
    struct Repaint {
        CardPage *page;
        ~Repaint() { page->repaintCard(); }
    } repaint{this};

    PeriodComputation &computation = m_session.computation;
    if (!keepWorkingCopy) {
        // A card opened anew: no editor, no rows added, nothing left of the previous card.
        m_editing->closeCountEditor();
        computation.minimumGridRows = 0;
    }
    clearStatus();
    // The employee's place among the worksheet's employees: the rows that hold none are not counted.
    setValue(m_sheetLabel, m_sheetName + QStringLiteral(" (") + QString::number(m_session.employeeNumber(m_row))
                               + QChar(u'/') + QString::number(m_session.employeeCount()) + QChar(u')'));
    if (!keepWorkingCopy) {
        const int index = lineIndex();
        computation.workingCopy = index >= 0 ? m_session.records.at(index) : QString();
    }
    const RecordFields &rec = computation.currentRecord;
    setValue(m_personnelLabel, rec.field(Field::PersonnelNumber));
    setValue(m_nameLabel, rec.field(Field::FullName));
    setValue(m_positionLabel, rec.field(Field::Position));
    updateControls();

    // A stored value that is no number or date stops the computation. While the user types, the
    // caller says so on the card; a card being opened says it in the error box and opens all the
    // same, so that the user can mend the value or leave.
    QString failure;
    try {
        computation.computeAllPeriods();
    } catch (const std::exception &e) {
        // The grid still shows every period the record holds, and the total what can be read.
        computation.showOwnDayCounts();
        if (keepWorkingCopy)
            throw;
        failure = failureText(computation.currentRecord, errorText(e));
    }

    // A stored count that no day of the calendar completes stays unmarked, and the card says why.
    QStringList problems;
    for (int k : computation.periodsWithoutEnd)
        problems << unreachableText(k, computation.currentRecord.field(Field::days(k)), computation.computedStart(k));
    // A card that opens changed was changed by the computation alone: it says so, and how to
    // keep either version.
    const int index = lineIndex();
    if (!keepWorkingCopy && index >= 0 && changed())
        problems << recomputedText(m_session.records.at(index), computation.workingCopy);
    if (!problems.isEmpty())
        showStatus(problems.join(QChar(u'\n')));

    // A card opens on period 1: the grid's current row starts there too, so the row the kinds
    // and Delete act on is the underlined one, not a row left over from the previous card. The
    // calendar's frame starts on that period's first day, or on the first day shown.
    if (!keepWorkingCopy) {
        m_entitlementGrid->setCurrentIndex(m_entitlementModel->index(1, EntitlementModel::DaysColumn));
        QDate start = computation.computedStart(computation.currentPeriod);
        if (!start.isValid())
            start = m_session.viewStart;
        placeCalendarFrame(start);
    }
    if (!failure.isEmpty()) {
        showStatus(failure);
        emit failed(aboutEmployee(failure));
    }
}

void CardPage::showStoredLine()
{
    const int index = lineIndex();
    if (index < 0)
        return;
    m_editing->closeCountEditor();
    PeriodComputation &computation = m_session.computation;
    computation.workingCopy = m_session.records.at(index);
    computation.currentRecord = splitRecord(computation.workingCopy);
    computation.markStatedPeriods();
    repaintCard();
    updateControls();
    showStatus(tr(
        "The recorded dates are shown; by the production calendar they are different. Any edit on the card, or "
        "\"Calculate\" on the list, recalculates them."));
}

QString CardPage::aboutEmployee(const QString &message) const
{
    const RecordFields &rec = m_session.computation.currentRecord;
    const QString name = trimBlanks(rec.field(Field::FullName));
    if (name.isEmpty() || message.contains(name))
        return message;
    return QCoreApplication::translate("MainWindow", "%1, row %2, %3: %4")
        .arg(m_sheetName, trimBlanks(rec.field(Field::RowNumber)), name, message);
}

void CardPage::reportError(const QString &message)
{
    emit failed(message);
}
