// The card's edits: a day chosen in the year calendar, or a start typed in the grid, starts the
// period there, the two views of the calendar, a row of the entitlement grid made the current
// period, day counts typed (applied at every keystroke), kinds chosen from the menu, rows added
// and deleted, and the calendar's period menu. What each edit may do is the employee card's rule
// (calendar/employee_card.h); here the page hands it on, says what the card refused and repaints.
#include "app/card/card_page.h"

#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/card_messages.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"
#include "app/window/guards.h"
#include "records/text_conversions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

void CardPage::onCalendarDayChosen(int column, int row)
{
    const QDate day = m_calendarModel->dateAt(row, column);
    if (!day.isValid())
        return;
    startCurrentPeriodOn(day);
}

void CardPage::startCurrentPeriodOn(const QDate &day)
{
    clearStatus();
    showStart(m_session.card.startPeriodOn(day), day);
}

void CardPage::showStart(EmployeeCard::Start start, const QDate &day)
{
    const EmployeeCard &card = m_session.card;
    const int k = card.currentPeriod();
    switch (start) {
    case EmployeeCard::Start::NoDayCount:
        showStatus(tr("Период %1: число дней не задано. Введите его в столбце "
                      "«Дни», затем выберите день начала.")
                       .arg(k));
        return;
    case EmployeeCard::Start::DayCountNotNumber:
        showStatus(tr("Период %1: число дней «%2» — не целое число. Введите его "
                      "заново в столбце «Дни»; период не изменён.")
                       .arg(k)
                       .arg(card.row().part(k).days));
        return;
    case EmployeeCard::Start::NoEnd:
        showStatus(unreachableText(k, card.row().part(k).days, day));
        break;
    default:
        break;
    }
    repaintCard();
}

void CardPage::onStartTyped(int row, const QString &text)
{
    EmployeeCard &card = m_session.card;
    QDate day;
    QString reason;
    const EmployeeCard::Start start = card.typeStart(row, text, &day, &reason);
    switch (start) {
    case EmployeeCard::Start::Unchanged:
        return;
    case EmployeeCard::Start::NotADate:
        showStatus(QCoreApplication::translate("CardMessages", "Период %1: %2").arg(QString::number(row), reason));
        repaintCard();
        return;
    case EmployeeCard::Start::OutsideCalendar: {
        const ProductionCalendar &calendar = card.calendar();
        const QDate last = calendar.dateOf(ProductionCalendar::DayCount);
        showStatus(tr("Period %1: %2 is outside the production calendar, which runs from %3 to %4; the period is "
                      "left as it was.")
                       .arg(QString::number(row), formatDate(day), formatDate(calendar.calendarStart), formatDate(last)));
        repaintCard();
        return;
    }
    default:
        break;
    }
    // The day was given to the period as a click on it gives it; what the card refused is said as
    // for a click.
    clearStatus();
    showStart(start, day);
    if (card.computedStart(row) == day)
        placeCalendarFrame(day);
}

void CardPage::shiftCalendarView(int months)
{
    const QModelIndex frame = m_calendarGrid->currentIndex();
    const QDate framed = m_calendarModel->dateAt(frame.row(), frame.column());
    m_session.viewStart = m_session.viewStart.addMonths(months);
    m_session.calendarYear = m_session.viewStart.year();
    m_session.rebuildCalendar();
    repaintCard();
    // The frame stays on its day while that day is shown, and goes to the first day otherwise.
    const QDate start = m_session.viewStart;
    placeCalendarFrame(framed.isValid() && framed >= start && framed < start.addYears(1) ? framed : start);
}

void CardPage::onLaterView()
{
    const bool keyboard = m_laterViewButton->hasFocus();
    shiftCalendarView(3);
    m_laterViewButton->hide();
    m_earlierViewButton->show();
    if (keyboard)
        m_earlierViewButton->setFocus(Qt::TabFocusReason);
}

void CardPage::onEarlierView()
{
    const bool keyboard = m_earlierViewButton->hasFocus();
    shiftCalendarView(-3);
    m_laterViewButton->show();
    m_earlierViewButton->hide();
    if (keyboard)
        m_laterViewButton->setFocus(Qt::TabFocusReason);
}

void CardPage::onEntitlementRowChosen()
{
    m_session.card.makeCurrent(m_entitlementGrid->currentIndex().row());
    repaintCard();
    updateControls();
}

void CardPage::onCountEditStarted(int row)
{
    m_session.card.beginCountEdit(row);
}

void CardPage::refuseDayCount(int row, const QString &text)
{
    const QString kept = trimBlanks(m_session.card.row().part(row).days);
    showStatus(tr("Период %1: «%2» — не число дней. Число дней вводится цифрами; %3")
                   .arg(row)
                   .arg(text, kept.isEmpty() ? tr("число дней не задано.")
                                             : tr("оставлено %1 дн.").arg(kept)));
}

void CardPage::onDayCountEdited(int column, int row, const QString &text)
{
    if (text.isEmpty() || column != EntitlementModel::DaysColumn || row < 1 || row > ScheduleRow::MaxParts)
        return;
    EmployeeCard &card = m_session.card;
    EmployeeCard::CountEdit edit = EmployeeCard::CountEdit::Ignored;
    fillCard([&] { edit = card.setDayCount(row, text); });
    switch (edit) {
    case EmployeeCard::CountEdit::BelowOne:
        showStatus(tr("Period %1: «%2» is no day count: a period has one day or more. The period is left as it "
                      "was: %3")
                       .arg(QString::number(row), text, periodState(card.row(), row)));
        break;
    case EmployeeCard::CountEdit::NotANumber:
        // A count that is not a whole number of days is never stored: the message names the period.
        refuseDayCount(row, text);
        break;
    case EmployeeCard::CountEdit::NoEnd: {
        const QDate start = card.computedStart(row);
        const QString reason = start.isValid()
            ? tr("%1 дн. от %2 не умещаются в производственный календарь").arg(text, formatDate(start))
            : tr("%1 дн. — слишком много").arg(text);
        showStatus(tr("Период %1: %2 — период оставлен как был: %3")
                       .arg(row)
                       .arg(reason, periodState(card.row(), row)));
        break;
    }
    default:
        break;
    }
}

void CardPage::onKindChosen(int tag)
{
    m_session.card.setKind(m_entitlementGrid->currentIndex().row(), tag);
    repaintCard();
    updateControls();
}

void CardPage::onAddRow()
{
    if (m_session.card.addPeriodRow())
        repaintCard();
    updateControls();
}

void CardPage::onDeleteRow()
{
    const int k = m_entitlementGrid->currentIndex().row();
    if (k < 1 || k > ScheduleRow::MaxParts || (k == 1 && !m_session.card.canDeletePeriodRow()))
        return;
    // The rows below move up: an editor left open would stand over another period's row.
    closeCountEditor();
    fillCard([&] { m_session.card.deletePeriodRow(k); });
    repaintCard();
}

void CardPage::fillPeriodMenu()
{
    m_periodMenu->clear();
    const EmployeeCard &card = m_session.card;
    const ScheduleRow &row = card.row();
    for (int i = 1; i < card.gridRowCount(); ++i) {
        // "2. Дополн: 01.08.2013-14.08.2013, 14 дн.": two periods of one kind are told apart by
        // their dates.
        const QString &kind = row.part(i).kind;
        const QString &dates = row.part(i).period;
        const QString days = trimBlanks(row.part(i).days);
        QString caption = QStringLiteral("%1. %2").arg(i).arg(kind.isEmpty() ? tr("(без вида)") : kind);
        caption += QStringLiteral(": ") + (dates.isEmpty() ? tr("без дат") : dates);
        if (!days.isEmpty())
            caption += tr(", %1 дн.").arg(days);
        QAction *entry = m_periodMenu->addAction(caption);
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(i == card.currentPeriod());
        connectGuarded(this, entry, &QAction::triggered, [this, i] { choosePeriod(i); });
    }
}

void CardPage::choosePeriod(int period)
{
    fillCard([&] { m_session.card.choosePeriod(period); });
}
