// The card's edits carried out: each is the employee card's rule (calendar/employee_card.h); here
// the page hands it on, says what the card refused and repaints.
#include "app/card/card_editing.h"

#include "app/card/actual_start_dialog.h"
#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/card_messages.h"
#include "app/card/card_page.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/card/part_move_dialog.h"
#include "app/session.h"
#include "app/widgets/guards.h"
#include "records/text_conversions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QScreen>
#include <QMenu>
#include <QToolButton>

CardEditing::CardEditing(CardPage &page, Session &session) : QObject(&page), m_page(page), m_session(session) {}

void CardEditing::reportError(const QString &message)
{
    m_page.reportError(message);
}

void CardEditing::closeCountEditor()
{
    m_page.m_entitlementGrid->closeOpenEditor();
    m_session.card().endCountEdit();
    // A move typed for the card as it was would land on another period, or another employee.
    if (PartMoveDialog *dialog = openMoveDialog())
        dialog->reject();
}

void CardEditing::onCalendarDayChosen(int column, int row)
{
    const QDate day = m_page.m_calendarModel->dateAt(row, column);
    if (!day.isValid())
        return;
    // While the move's dialog is open, a day clicked is its new start, not the period's planned one.
    if (PartMoveDialog *dialog = openMoveDialog()) {
        dialog->setNewStart(day);
        dialog->activateWindow();
        return;
    }
    startCurrentPeriodOn(day);
}

PartMoveDialog *CardEditing::openMoveDialog() const
{
    // A dialog closed is deleted later: until then it is there, but no longer open.
    PartMoveDialog *dialog = m_page.m_moveDialog;
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

int CardEditing::currentGridPeriod() const
{
    const int k = m_page.m_entitlementGrid->currentIndex().row();
    return k >= 1 && k <= ScheduleRow::MaxParts ? k : 0;
}

WorkingDays CardEditing::planningDays() const
{
    return WorkingDays(m_session.checkCalendar());
}

bool CardEditing::offersYearCommands(int k)
{
    if (k == 0 || !m_session.card().row().part(k).isStated()) {
        m_page.showStatus(tr("Choose a period of the grid that holds a vacation, then move it or record its start."));
        return false;
    }
    return true;
}

void CardEditing::onMovePart()
{
    const int k = currentGridPeriod();
    if (PartMoveDialog *open = openMoveDialog()) {
        open->activateWindow();
        return;
    }
    if (!offersYearCommands(k))
        return;
    const EffectivePart part = m_session.card().effective(k);
    auto *dialog = new PartMoveDialog(k, part.dayCount.isPositive() ? part.dayCount.days : 0, part.start,
                                      m_session.planningYear(), &m_page);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Tool);
    dialog->apply = [this, k](const PartMove &move) {
        m_page.m_entitlementGrid->closeOpenEditor();
        m_session.card().endCountEdit();
        applyYearEdit([&] { m_session.card().movePart(k, move, planningDays()); });
    };
    m_page.m_moveDialog = dialog;
    returnFocusAfter(dialog);
    dialog->show();
    placeBesideCard(dialog);
}

void CardEditing::applyYearEdit(const std::function<void()> &edit)
{
    m_page.clearStatus();
    // Whatever the computation after it says, the card shows what the move or the start made.
    struct Repaint {
        CardPage &page;
        ~Repaint()
        {
            page.repaintCard();
            page.updateControls();
        }
    } repaint{m_page};
    edit();
}

void CardEditing::onRecordActualStart()
{
    const int k = currentGridPeriod();
    if (!offersYearCommands(k))
        return;
    closeCountEditor();
    const EffectivePart part = m_session.card().effective(k);
    const QDate today = m_session.today();
    auto *dialog = new ActualStartDialog(k, part.start, today, &m_page);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->apply = [this, k, today](const QDate &start) {
        applyYearEdit([&] { m_session.card().recordActualStart(k, start, today, planningDays()); });
    };
    returnFocusAfter(dialog);
    dialog->open();
}

void CardEditing::placeBesideCard(QWidget *dialog)
{
    // The calendar is where the user clicks the new start: the dialog goes beside the window where
    // the screen has room, else over the card's header on the left, the grid of periods and most
    // months left in view.
    const QRect window = m_page.window()->frameGeometry();
    const QSize size = dialog->frameSize();
    const QScreen *screen = m_page.window()->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QPoint candidates[] = {
        {window.right() + 8, window.top()},
        {window.left() - size.width() - 8, window.top()},
        {window.left(), window.bottom() + 8},
    };
    for (const QPoint &at : candidates)
        if (room.contains(QRect(at, size))) {
            dialog->move(at);
            return;
        }
    dialog->move(m_page.mapToGlobal(QPoint(8, 0)));
}

void CardEditing::returnFocusAfter(QDialog *dialog)
{
    // The card is where the user goes on working: its window active again, the grid's keys at hand.
    connect(dialog, &QDialog::finished, this, [this] {
        m_page.window()->activateWindow();
        m_page.m_entitlementGrid->setFocus(Qt::OtherFocusReason);
    });
}

void CardEditing::startCurrentPeriodOn(const QDate &day)
{
    m_page.clearStatus();
    showStart(m_session.card().startPeriodOn(day), day);
}

void CardEditing::showStart(EmployeeCard::Start start, const QDate &day)
{
    const EmployeeCard &card = m_session.card();
    const int k = card.currentPeriod();
    switch (start) {
    case EmployeeCard::Start::NoDayCount:
        m_page.showStatus(
            tr("Period %1: no day count given. Type it in the \"Days\" column, then choose the start day.").arg(k));
        return;
    case EmployeeCard::Start::DayCountNotNumber:
        m_page.showStatus(tr("Period %1: the day count \"%2\" is not a whole number. Type it again in the "
                             "\"Days\" column; the period is unchanged.")
                              .arg(k)
                              .arg(card.row().part(k).days));
        return;
    case EmployeeCard::Start::NoEnd:
        m_page.showStatus(unreachableText(k, card.row().part(k).days, day));
        break;
    default:
        break;
    }
    m_page.repaintCard();
}

void CardEditing::onStartTyped(int row, const QString &text)
{
    EmployeeCard &card = m_session.card();
    QDate day;
    QString reason;
    const EmployeeCard::Start start = card.typeStart(row, text, &day, &reason);
    switch (start) {
    case EmployeeCard::Start::Unchanged:
        return;
    case EmployeeCard::Start::NotADate:
        // Said in the status line, not in a box: the start is given while the grid's editor
        // closes, inside the view's own handling of it.
        m_page.showStatus(
            QCoreApplication::translate("CardMessages", "Period %1: %2").arg(QString::number(row), reason));
        m_page.repaintCard();
        return;
    case EmployeeCard::Start::OutsideCalendar: {
        const ProductionCalendar &calendar = card.calendar();
        const QDate last = calendar.dateOf(ProductionCalendar::DayCount);
        m_page.showStatus(
            tr("Period %1: %2 is outside the production calendar, which runs from %3 to %4; the "
               "period is left as it was.")
                .arg(QString::number(row), formatDate(day), formatDate(calendar.calendarStart), formatDate(last)));
        m_page.repaintCard();
        return;
    }
    default:
        break;
    }
    // The day was given to the period as a click on it gives it; what the card refused is said as
    // for a click.
    m_page.clearStatus();
    showStart(start, day);
    if (card.computedStart(row) == day)
        m_page.placeCalendarFrame(day);
}

void CardEditing::shiftCalendarView(int months)
{
    const QModelIndex frame = m_page.m_calendarGrid->currentIndex();
    const QDate framed = m_page.m_calendarModel->dateAt(frame.row(), frame.column());
    m_session.shiftView(months);
    m_page.repaintCard();
    // The frame stays on its day while that day is shown, and goes to the first day otherwise.
    const QDate start = m_session.viewStart();
    m_page.placeCalendarFrame(framed.isValid() && framed >= start && framed < start.addYears(1) ? framed : start);
}

void CardEditing::onLaterView()
{
    const bool keyboard = m_page.m_laterViewButton->hasFocus();
    shiftCalendarView(3);
    m_page.m_laterViewButton->hide();
    m_page.m_earlierViewButton->show();
    if (keyboard)
        m_page.m_earlierViewButton->setFocus(Qt::TabFocusReason);
}

void CardEditing::onEarlierView()
{
    const bool keyboard = m_page.m_earlierViewButton->hasFocus();
    shiftCalendarView(-3);
    m_page.m_laterViewButton->show();
    m_page.m_earlierViewButton->hide();
    if (keyboard)
        m_page.m_laterViewButton->setFocus(Qt::TabFocusReason);
}

void CardEditing::onEntitlementRowChosen()
{
    m_session.card().makeCurrent(m_page.m_entitlementGrid->currentIndex().row());
    m_page.repaintCard();
    m_page.updateControls();
}

void CardEditing::onCountEditStarted(int row)
{
    m_session.card().beginCountEdit(row);
}

void CardEditing::refuseDayCount(int row, const QString &text)
{
    const QString kept = trimBlanks(m_session.card().row().part(row).days);
    m_page.showStatus(tr("Period %1: \"%2\" is no day count. A day count is typed in digits; %3")
                          .arg(row)
                          .arg(text, kept.isEmpty() ? tr("no day count given.") : tr("%1 days kept.").arg(kept)));
}

void CardEditing::onDayCountEdited(int column, int row, const QString &text)
{
    if (text.isEmpty() || column != EntitlementModel::DaysColumn || row < 1 || row > ScheduleRow::MaxParts)
        return;
    EmployeeCard &card = m_session.card();
    EmployeeCard::CountEdit edit = EmployeeCard::CountEdit::Ignored;
    m_page.fillCard([&] { edit = card.setDayCount(row, text); });
    switch (edit) {
    case EmployeeCard::CountEdit::BelowOne:
        m_page.showStatus(tr("Period %1: «%2» is no day count: a period has one day or more. The period is left "
                             "as it was: %3")
                              .arg(QString::number(row), text, periodState(card.row(), row)));
        break;
    case EmployeeCard::CountEdit::NotANumber:
        // A count that is not a whole number of days is never stored: the message names the period.
        refuseDayCount(row, text);
        break;
    case EmployeeCard::CountEdit::NoEnd: {
        const QDate start = card.computedStart(row);
        const QString reason =
            start.isValid() ? tr("%1 days from %2 do not fit into the production calendar").arg(text, formatDate(start))
                            : tr("%1 days is too many").arg(text);
        m_page.showStatus(
            tr("Period %1: %2; the period is left as it was: %3").arg(row).arg(reason, periodState(card.row(), row)));
        break;
    }
    default:
        break;
    }
}

void CardEditing::onKindChosen(int tag)
{
    m_session.card().setKind(m_page.m_entitlementGrid->currentIndex().row(), tag);
    m_page.repaintCard();
    m_page.updateControls();
}

void CardEditing::onAddRow()
{
    if (m_session.card().addPeriodRow())
        m_page.repaintCard();
    m_page.updateControls();
}

void CardEditing::onDeleteRow()
{
    const int k = m_page.m_entitlementGrid->currentIndex().row();
    if (k < 1 || k > ScheduleRow::MaxParts || (k == 1 && !m_session.card().canDeletePeriodRow()))
        return;
    // The rows below move up: an editor left open would stand over another period's row.
    closeCountEditor();
    m_page.fillCard([&] { m_session.card().deletePeriodRow(k); });
    m_page.repaintCard();
}

void CardEditing::fillPeriodMenu()
{
    m_page.m_periodMenu->clear();
    const EmployeeCard &card = m_session.card();
    const ScheduleRow &row = card.row();
    for (int i = 1; i < card.gridRowCount(); ++i) {
        // "2. Дополн: 01.08.2013-14.08.2013, 14 дн.": two periods of one kind are told apart by
        // their dates.
        const QString &kind = row.part(i).kind;
        const QString &dates = row.part(i).period;
        const QString days = trimBlanks(row.part(i).days);
        QString caption = QStringLiteral("%1. %2").arg(i).arg(kind.isEmpty() ? tr("(no kind)") : kind);
        caption += QStringLiteral(": ") + (dates.isEmpty() ? tr("no dates") : dates);
        if (!days.isEmpty())
            caption += tr(", %1 days").arg(days);
        QAction *entry = m_page.m_periodMenu->addAction(caption);
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(i == card.currentPeriod());
        connectGuarded(this, entry, &QAction::triggered, [this, i] { choosePeriod(i); });
    }
}

void CardEditing::choosePeriod(int period)
{
    m_page.fillCard([&] { m_session.card().choosePeriod(period); });
}
