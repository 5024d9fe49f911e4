// The card filled and painted: an employee opened from the schedule, the header, the grids and
// the total from the employee's card, the window's title, and what the card says when the
// computation changed a stored row or could not read it.
#include "app/card/card_page.h"

#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/card_editing.h"
#include "app/card/card_messages.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"
#include "app/widgets/guards.h"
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
    m_laterViewButton->show();
    m_earlierViewButton->hide();
    {
        // Whatever ends the fill, the card shows what it got to.
        struct Repaint {
            CardPage *page;
            ~Repaint() { page->repaintCard(); }
        } repaint{this};

        // A card opened anew: no editor, no rows added, nothing left of the previous card.
        m_editing->closeCountEditor();
        clearStatus();
        // A stored value that is no number or date stops the computation: the card says it in the
        // error box and opens all the same, so that the user can mend the value or leave. The card
        // opens on the planning year.
        const QString failure = m_session.openCard(m_row);
        const EmployeeCard &card = m_session.card();
        showHeader();
        updateControls();

        // A stored count that no day of the calendar completes stays unmarked, and the card says why.
        QStringList problems = periodsWithoutEndTexts();
        // A card that opens changed was changed by the computation alone: it says so, and how to
        // keep either version.
        if (hasRow() && changed())
            problems << recomputedText(card.stored(), card.working());
        if (!problems.isEmpty())
            showStatus(problems.join(QChar(u'\n')));

        // A card opens on period 1: the grid's current row starts there too, so the row the kinds
        // and Delete act on is the underlined one, not a row left over from the previous card. The
        // calendar's frame starts on that period's first day, or on the first day shown.
        m_entitlementGrid->setCurrentIndex(m_entitlementModel->index(1, EntitlementModel::DaysColumn));
        QDate start = card.computedStart(card.currentPeriod());
        if (!start.isValid())
            start = m_session.viewStart();
        placeCalendarFrame(start);
        if (!failure.isEmpty()) {
            const QString text = failureText(card.row(), failure);
            showStatus(text);
            emit failed(aboutEmployee(text));
        }
    }
    emit showRequested();
    m_entitlementGrid->setFocus();
    m_calendarGrid->viewport()->update();
    updateControls();
}

void CardPage::reopen()
{
    openEmployee(m_row, m_sheetName);
}

bool CardPage::hasRow() const
{
    return m_session.rowRef(m_row).isValid();
}

bool CardPage::changed() const
{
    return m_session.lineChanged(m_row);
}

void CardPage::showHeader()
{
    // The employee's place among the worksheet's employees: the rows that hold none are not counted.
    setValue(m_sheetLabel, m_sheetName + QStringLiteral(" (") + QString::number(m_session.employeeNumber(m_row))
                               + QChar(u'/') + QString::number(m_session.employeeCount()) + QChar(u')'));
    const ScheduleRow &row = m_session.card().row();
    setValue(m_personnelLabel, row.personnelNumber);
    setValue(m_nameLabel, row.fullName);
    setValue(m_positionLabel, row.position);
}

void CardPage::repaintCard()
{
    m_calendarModel->refresh();
    m_entitlementModel->refresh();
    fitEntitlementGrid();
    m_totalLabel->setText(QString::number(m_session.card().totalDays()));
    // The task bar names the open card, and a "*" says it has changes that are not saved yet;
    // the platform adds the program's name after it.
    emit titleChanged(m_session.card().row().fullName + QStringLiteral("[*]"), changed());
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

QStringList CardPage::periodsWithoutEndTexts() const
{
    const EmployeeCard &card = m_session.card();
    QStringList texts;
    for (int k : card.periodsWithoutEnd())
        texts << unreachableText(k, card.row().part(k).days, card.computedStart(k));
    return texts;
}

void CardPage::fillCard(const std::function<void()> &edit)
{
    // Whatever ends the edit, the card shows what it got to, and the buttons what it now is.
    struct Repaint {
        CardPage *page;
        ~Repaint()
        {
            page->showHeader();
            page->updateControls();
            page->repaintCard();
        }
    } repaint{this};
    clearStatus();
    edit();
    const QStringList problems = periodsWithoutEndTexts();
    if (!problems.isEmpty())
        showStatus(problems.join(QChar(u'\n')));
}

void CardPage::showStoredLine()
{
    if (!hasRow())
        return;
    m_editing->closeCountEditor();
    m_session.card().showStored();
    repaintCard();
    updateControls();
    showStatus(
        tr("The recorded dates are shown; by the production calendar they are different. Any edit on the card, or "
           "\"Calculate\" on the list, recalculates them."));
}

QString CardPage::aboutEmployee(const QString &message) const
{
    const ScheduleRow &row = m_session.card().row();
    const QString name = trimBlanks(row.fullName);
    if (name.isEmpty() || message.contains(name))
        return message;
    return QCoreApplication::translate("MainWindow", "%1, row %2, %3: %4")
        .arg(m_sheetName, trimBlanks(row.sourceRow), name, message);
}

void CardPage::reportError(const QString &message)
{
    emit failed(message);
}
