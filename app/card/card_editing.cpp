// The card's edits carried out: each drives the period computation and has the page repaint.
#include "app/card/card_editing.h"

#include "app/card/card_calendar_grid.h"
#include "app/card/card_calendar_model.h"
#include "app/card/card_messages.h"
#include "app/card/card_page.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "app/session.h"
#include "app/widgets/guards.h"
#include "calendar/vacation_kinds.h"
#include "records/core_error.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

CardEditing::CardEditing(CardPage &page, Session &session) : QObject(&page), m_page(page), m_session(session) {}

void CardEditing::reportError(const QString &message)
{
    m_page.reportError(message);
}

void CardEditing::closeCountEditor()
{
    m_page.m_entitlementGrid->closeOpenEditor();
    m_countEditStart.reset();
}

void CardEditing::onCalendarDayChosen(int column, int row)
{
    const QDate day = m_page.m_calendarModel->dateAt(row, column);
    if (!day.isValid())
        return;
    startCurrentPeriodOn(day);
}

void CardEditing::startCurrentPeriodOn(const QDate &day)
{
    m_page.clearStatus();

    PeriodComputation &computation = m_session.computation;
    const int k = computation.currentPeriod;
    if (k >= 1 && k <= Field::MaxPeriods) {
        // A day gives the period a start only when the period has a count to count off from it.
        const QString days = computation.currentRecord.field(Field::days(k));
        int count = 0;
        if (isBlank(days)) {
            m_page.showStatus(tr("Period %1: no day count given. Type it in the \"Days\" column, then choose the start day.")
                           .arg(k));
            return;
        }
        if (!tryParseInteger(days, count)) {
            m_page.showStatus(tr("Period %1: the day count \"%2\" is not a whole number. Type it again in the "
                          "\"Days\" column; the period is unchanged.")
                           .arg(k)
                           .arg(days));
            return;
        }
    }

    // A start that gives no period leaves the period as it was, its marks included.
    const bool computed = computation.startCurrentPeriodOn(day);
    if (!computed && k >= 1 && k <= Field::MaxPeriods && day >= m_session.calendar.calendarStart)
        m_page.showStatus(unreachableText(k, computation.currentRecord.field(Field::days(k)), day));
    m_page.repaintCard();
}

void CardEditing::onStartTyped(int row, const QString &text)
{
    if (row < 1 || row > Field::MaxPeriods)
        return;
    PeriodComputation &computation = m_session.computation;
    const QString typed = trimBlanks(text);
    // An editor left as it opened, or emptied, changes nothing.
    if (typed.isEmpty() || typed == EntitlementModel::startText(computation.currentRecord.field(Field::period(row))))
        return;
    // The row typed in is the period the start is for, as a click on its cell makes it.
    computation.currentPeriod = row;
    QDate day;
    try {
        day = parseDate(typed);
    } catch (const CoreError &error) {
        // Said in the status line, not in a box: the start is given while the grid's editor
        // closes, inside the view's own handling of it.
        m_page.showStatus(QCoreApplication::translate("CardMessages", "Period %1: %2").arg(QString::number(row), error.message()));
        m_page.repaintCard();
        return;
    }
    const ProductionCalendar &calendar = m_session.calendar;
    const QDate last = calendar.dateOf(ProductionCalendar::DayCount);
    if (day < calendar.calendarStart || day > last) {
        m_page.showStatus(tr("Period %1: %2 is outside the production calendar, which runs from %3 to %4; the period is "
                      "left as it was.")
                       .arg(QString::number(row), formatDate(day), formatDate(calendar.calendarStart), formatDate(last)));
        m_page.repaintCard();
        return;
    }
    startCurrentPeriodOn(day);
    if (computation.computedStart(row) == day)
        m_page.placeCalendarFrame(day);
}

void CardEditing::shiftCalendarView(int months)
{
    const QModelIndex frame = m_page.m_calendarGrid->currentIndex();
    const QDate framed = m_page.m_calendarModel->dateAt(frame.row(), frame.column());
    m_session.viewStart = m_session.viewStart.addMonths(months);
    m_session.calendarYear = m_session.viewStart.year();
    m_session.rebuildCalendar();
    m_page.repaintCard();
    // The frame stays on its day while that day is shown, and goes to the first day otherwise.
    const QDate start = m_session.viewStart;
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
    const int row = m_page.m_entitlementGrid->currentIndex().row();
    if (row >= 1 && row <= Field::MaxPeriods)
        m_session.computation.currentPeriod = row;
    m_page.repaintCard();
    m_page.updateControls();
}

void CardEditing::onCountEditStarted(int row)
{
    const PeriodComputation &computation = m_session.computation;
    m_countEditStart = CountEditStart{row, computation.workingCopy, computation.currentRecord};
}

void CardEditing::refuseDayCount(int row, const QString &text)
{
    const QString kept = trimBlanks(m_session.computation.currentRecord.field(Field::days(row)));
    m_page.showStatus(tr("Period %1: \"%2\" is no day count. A day count is typed in digits; %3")
                   .arg(row)
                   .arg(text, kept.isEmpty() ? tr("no day count given.")
                                             : tr("%1 days kept.").arg(kept)));
}

void CardEditing::refuseCountBelowOne(int row, const QString &text)
{
    PeriodComputation &computation = m_session.computation;
    if (m_countEditStart && m_countEditStart->row == row) {
        computation.workingCopy = m_countEditStart->workingCopy;
        computation.currentRecord = m_countEditStart->rec;
        m_page.fillCard(true);
    }
    m_page.showStatus(tr("Period %1: «%2» is no day count: a period has one day or more. The period is left as it was: %3")
                   .arg(QString::number(row), text, periodState(computation.currentRecord, row)));
}

void CardEditing::onDayCountEdited(int column, int row, const QString &text)
{
    if (text.isEmpty() || column != EntitlementModel::DaysColumn)
        return;
    PeriodComputation &computation = m_session.computation;
    if (row >= 1 && row <= Field::MaxPeriods) {
        // No days, or fewer, make no period: the end would be its start, or before it.
        const bool zero = std::all_of(text.begin(), text.end(), [](QChar c) { return c == QChar(u'0'); });
        if (text.startsWith(QChar(u'-')) || zero) {
            refuseCountBelowOne(row, text);
            return;
        }
        // A count that is not a whole number of days is never stored: the period keeps the count
        // it had, and the message names the period.
        if (!isDayCountText(text)) {
            refuseDayCount(row, text);
            return;
        }
        // A count the calendar cannot hold is refused at once, so typing it does not leave the
        // period marked over a whole year; and the period goes back to what it was before the
        // editor opened, not to what the keystrokes before this one applied on the way.
        int count = 0;
        if (!tryParseInteger(text, count) || computation.countFindsNoEnd(row, text)) {
            const QDate start = computation.computedStart(row);
            if (m_countEditStart && m_countEditStart->row == row) {
                computation.workingCopy = m_countEditStart->workingCopy;
                computation.currentRecord = m_countEditStart->rec;
                m_page.fillCard(true);
            }
            const QString reason = start.isValid()
                ? tr("%1 days from %2 do not fit into the production calendar").arg(text, formatDate(start))
                : tr("%1 days is too many").arg(text);
            m_page.showStatus(tr("Period %1: %2; the period is left as it was: %3")
                           .arg(row)
                           .arg(reason, periodState(computation.currentRecord, row)));
            return;
        }
        RecordFields line = computation.currentRecord;
        line.setField(Field::days(row), text);
        computation.workingCopy = joinFields24(line);
    }
    computation.currentRecord = splitRecord(computation.workingCopy);
    m_page.fillCard(true);
}

void CardEditing::onKindChosen(int tag)
{
    const auto &kinds = VacationKinds::captions();
    if (tag < 0 || tag >= int(kinds.size()))
        return;
    PeriodComputation &computation = m_session.computation;
    const int k = m_page.m_entitlementGrid->currentIndex().row();
    if (k >= 1 && k <= Field::MaxPeriods && !computation.currentRecord.field(Field::days(k)).isEmpty()) {
        RecordFields line = computation.currentRecord;
        line.setField(Field::kind(k), kinds[std::size_t(tag)]);
        computation.workingCopy = joinFields24(line);
    }
    computation.currentRecord = splitRecord(computation.workingCopy);
    m_page.repaintCard();
    m_page.updateControls();
}

void CardEditing::onAddRow()
{
    PeriodComputation &computation = m_session.computation;
    if (m_session.canAddPeriodRow()) {
        const int periods = computation.gridRowCount;
        computation.gridRowCount = periods + 1;
        // The added row stays on the card, empty, until a count is typed into it or the card is
        // opened again; currentRecord keeps its old line count until then.
        computation.minimumGridRows = computation.gridRowCount;
        RecordFields line = computation.currentRecord;
        line.setField(Field::LineCount, QString::number(periods));
        computation.workingCopy = joinFields24(line);
        m_page.repaintCard();
    }
    m_page.updateControls();
}

void CardEditing::onDeleteRow()
{
    PeriodComputation &computation = m_session.computation;
    const int k = m_page.m_entitlementGrid->currentIndex().row();
    if (k < 1 || k > Field::MaxPeriods)
        return;
    if (k == 1 && computation.gridRowCount <= 2)
        return;
    // The rows below move up: an editor left open would stand over another period's row.
    closeCountEditor();
    RecordFields &rec = computation.currentRecord;
    for (int j = k; j <= Field::MaxPeriods - 1; ++j) {
        rec.setField(Field::period(j), rec.field(Field::period(j + 1)));
        rec.setField(Field::kind(j), rec.field(Field::kind(j + 1)));
        rec.setField(Field::days(j), rec.field(Field::days(j + 1)));
    }
    rec.setField(Field::period(Field::MaxPeriods), QString());
    rec.setField(Field::kind(Field::MaxPeriods), QString());
    rec.setField(Field::days(Field::MaxPeriods), QString());
    rec.setField(Field::LineCount, k <= 3 ? QStringLiteral("2") : QString::number(k - 1));
    if (computation.minimumGridRows > 0)
        computation.minimumGridRows -= 1;
    computation.workingCopy = joinFields24(rec);
    m_page.fillCard(true);
    if (computation.currentPeriod > computation.gridRowCount - 1)
        computation.currentPeriod = computation.gridRowCount - 1;
    m_page.repaintCard();
}

void CardEditing::fillPeriodMenu()
{
    m_page.m_periodMenu->clear();
    const PeriodComputation &computation = m_session.computation;
    const RecordFields &rec = computation.currentRecord;
    for (int i = 1; i < computation.gridRowCount; ++i) {
        // "2. Дополн: 01.08.2013-14.08.2013, 14 дн.": two periods of one kind are told apart by
        // their dates.
        const QString kind = rec.field(Field::kind(i));
        const QString dates = rec.field(Field::period(i));
        const QString days = trimBlanks(rec.field(Field::days(i)));
        QString caption = QStringLiteral("%1. %2").arg(i).arg(kind.isEmpty() ? tr("(no kind)") : kind);
        caption += QStringLiteral(": ") + (dates.isEmpty() ? tr("no dates") : dates);
        if (!days.isEmpty())
            caption += tr(", %1 days").arg(days);
        QAction *entry = m_page.m_periodMenu->addAction(caption);
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(i == computation.currentPeriod);
        connectGuarded(this, entry, &QAction::triggered, [this, i] { choosePeriod(i); });
    }
}

void CardEditing::choosePeriod(int period)
{
    m_session.computation.currentPeriod = period;
    m_page.fillCard(true);
}
