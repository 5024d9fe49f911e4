// The card page's handlers: filling the card, the year calendar's clicks and views, the entitlement
// grid's typed counts, kinds and rows, the period menu, and saving, cancelling and moving between
// employees. What they compute is the period computation's; here they only drive it and repaint.
#include "app/main_window.h"

#include "app/card/card_calendar_model.h"
#include "app/card/card_page.h"
#include "app/list/list_page.h"
#include "app/card/entitlement_delegate.h"
#include "app/card/entitlement_grid.h"
#include "app/card/entitlement_model.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"
#include "calendar/vacation_kinds.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

namespace {

QString unreachableText(int k, const QString &days, const QDate &start)
{
    return QStringLiteral("Период %1: %2 дн. от %3 не умещаются в производственный календарь — "
                          "период оставлен как был.")
        .arg(k)
        .arg(trimBlanks(days), formatDate(start));
}

// "01.08.2013-14.08.2013, 14 дн.": what a period holds, as the messages end with it.
QString periodState(const RecordFields &rec, int k)
{
    QStringList parts;
    const QString dates = rec.field(Field::period(k));
    if (!dates.isEmpty())
        parts << dates;
    const QString days = trimBlanks(rec.field(Field::days(k)));
    parts << (days.isEmpty() ? QStringLiteral("число дней не задано.") : days + QStringLiteral(" дн."));
    return parts.join(QStringLiteral(", "));
}

bool isDayCountText(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QChar(u'0') && c <= QChar(u'9'); });
}

// What the computation changed in a stored line it was only asked to show: the period whose dates
// it rewrote, the periods when there are several, or else that it filled in other fields (default
// kinds, the line count). Short enough for the card's message line.
QString recomputedText(const QString &stored, const QString &computed)
{
    const RecordFields before = splitRecord(stored);
    const RecordFields after = splitRecord(computed);
    QStringList periods;
    int changed = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (before.field(Field::period(k)) != after.field(Field::period(k))) {
            periods << QString::number(k);
            changed = k;
        }
    QString what;
    if (periods.size() == 1) {
        const QString was = before.field(Field::period(changed));
        what = QStringLiteral("Период %1 пересчитан по производственному календарю: %2, записано %3.")
                   .arg(changed)
                   .arg(after.field(Field::period(changed)), was.isEmpty() ? QStringLiteral("без дат") : was);
    } else if (!periods.isEmpty()) {
        what = QStringLiteral("Периоды %1 пересчитаны по производственному календарю: записаны другие даты.")
                   .arg(periods.join(QStringLiteral(", ")));
    } else {
        what = QStringLiteral("Расчёт по производственному календарю дополнил запись (вид отпуска, число периодов).");
    }
    return what + QStringLiteral(" «Сохр.» — записать, «Отмена» — оставить как было.");
}

// A conversion error of the computation, with the period whose text caused it in front.
QString failureText(const RecordFields &rec, const QString &message)
{
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString days = rec.field(Field::days(k));
        const QString period = rec.field(Field::period(k));
        int count = 0;
        QDate start;
        if ((!days.isEmpty() && message.contains(QChar(u'\'') + days + QChar(u'\'')) && !tryParseInteger(days, count))
            || (!period.isEmpty() && message.contains(QChar(u'\'') + period.left(10) + QChar(u'\''))
                && !tryParseDate(period.left(10), start)))
            return QStringLiteral("Период %1: ").arg(k) + message;
    }
    return message;
}

void setValue(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

void MainWindow::setupCardPage()
{
    CardPage *page = cardPage;
    page->attachModels(new CardCalendarModel(m_session.computation, m_session.viewStart, page),
                       new EntitlementModel(m_session.computation, page));

    connectGuarded(this, page, &CardPage::calendarCellChosen, &MainWindow::onCalendarDayChosen);
    connectGuarded(this, page->laterViewButton, &QToolButton::clicked, &MainWindow::onLaterView);
    connectGuarded(this, page->earlierViewButton, &QToolButton::clicked, &MainWindow::onEarlierView);

    // The row becomes the current period when the user (or a save) moves the current cell; the
    // moves Qt makes itself while rows come and go do not count.
    connectGuarded(this, page->entitlementGrid->selectionModel(), &QItemSelectionModel::currentChanged, [this] {
        if (!cardPage->entitlementModel->resizing())
            onEntitlementRowChosen();
    });
    connectGuarded<const QModelIndex &>(this, page->entitlementGrid, &QAbstractItemView::clicked, [this](const QModelIndex &index) {
        if (index.column() == EntitlementModel::DaysColumn)
            onEntitlementRowChosen();
    });
    connect(page->entitlementDelegate, &EntitlementDelegate::editingStarted, this, [this](int, int row) {
        m_countEditStart = CountEditStart{row, m_session.computation.workingCopy, m_session.computation.currentRecord};
    });
    // A keystroke in the editor is applied while the editor's own key handler runs. A modal box
    // opened from here would run its event loop inside that handler, and the loop may delete the
    // editor under it; so whatever a keystroke cannot apply is said in the card's status line.
    connect(page->entitlementDelegate, &EntitlementDelegate::editTextChanged, this,
            [this](int column, int row, const QString &text) {
                try {
                    onDayCountEdited(column, row, text);
                } catch (const std::exception &e) {
                    cardPage->showStatus(failureText(m_session.computation.currentRecord, errorText(e)));
                }
            });
    connect(page->entitlementDelegate, &EntitlementDelegate::editTextRefused, this,
            [this](int, int row, const QString &text) { refuseDayCount(row, text); });
    for (QAction *kind : {page->mainKindAction, page->additionalKindAction, page->harmfulKindAction, page->irregularKindAction, page->agreementKindAction, page->seniorityKindAction}) {
        const int tag = kind->data().toInt();
        connectGuarded(this, kind, &QAction::triggered, [this, tag] { onKindChosen(tag); });
    }
    connectGuarded(this, page->addRowAction, &QAction::triggered, &MainWindow::onAddRow);
    connectGuarded(this, page->deleteRowAction, &QAction::triggered, &MainWindow::onDeleteRow);
    connectGuarded(this, page->periodMenu, &QMenu::aboutToShow, &MainWindow::fillPeriodMenu);

    connectGuarded(this, page->cancelCardButton, &QToolButton::clicked, &MainWindow::onCancelCard);
    connectGuarded(this, page->backToListButton, &QToolButton::clicked, &MainWindow::onBackToList);
    connectGuarded(this, page->saveCardButton, &QToolButton::clicked, &MainWindow::onSaveCard);
    connectGuarded(this, page->nextEmployeeButton, &QToolButton::clicked, &MainWindow::onNextEmployee);
    connectGuarded(this, page->previousEmployeeButton, &QToolButton::clicked, &MainWindow::onPreviousEmployee);

    // The keys do what the button shown for them does, and nothing while it is hidden: Esc is
    // "Отмена" on a changed card and "Список" on an unchanged one.
    const auto whenShown = [this](QToolButton *button, void (MainWindow::*handler)()) {
        return [this, button, handler] {
            if (!button->isHidden() && cardPage->isVisible())
                (this->*handler)();
        };
    };
    connectGuarded(this, page->saveKey, &QAction::triggered, whenShown(page->saveCardButton, &MainWindow::onSaveCard));
    connectGuarded(this, page->nextKey, &QAction::triggered, whenShown(page->nextEmployeeButton, &MainWindow::onNextEmployee));
    connectGuarded(this, page->previousKey, &QAction::triggered, whenShown(page->previousEmployeeButton, &MainWindow::onPreviousEmployee));
    connectGuarded(this, page->cancelKey, &QAction::triggered, [this, whenShown] {
        if (!cardPage->cancelCardButton->isHidden())
            whenShown(cardPage->cancelCardButton, &MainWindow::onCancelCard)();
        else
            whenShown(cardPage->backToListButton, &MainWindow::onBackToList)();
    });
}

int MainWindow::cardLineIndex() const
{
    const int index = selectedRow() + m_session.firstLine - 1;
    return index >= 0 && index < m_session.records.size() ? index : -1;
}

bool MainWindow::cardChanged() const
{
    const int index = cardLineIndex();
    return (index >= 0 ? m_session.records.at(index) : QString()) != m_session.computation.workingCopy;
}

void MainWindow::setCardTitle()
{
    // The task bar names the open card, and a "*" says it has changes that are not saved yet;
    // the platform adds the program's name after it.
    setWindowTitle(m_session.computation.currentRecord.field(Field::FullName) + QStringLiteral("[*]"));
    setWindowModified(cardChanged());
}

void MainWindow::repaintCard()
{
    cardPage->calendarModel->refresh();
    cardPage->entitlementModel->refresh();
    cardPage->fitEntitlementGrid();
    cardPage->totalLabel->setText(QString::number(m_session.computation.totalDays));
    setCardTitle();
    showCardFindings();
}

void MainWindow::closeCountEditor()
{
    static_cast<EntitlementGrid *>(cardPage->entitlementGrid)->closeOpenEditor();
    m_countEditStart.reset();
}

void MainWindow::placeCalendarFrame(const QDate &date)
{
    CardCalendarModel *model = cardPage->calendarModel;
    for (int row = 1; row < CardCalendarModel::RowCount; ++row) {
        const QDate month = model->monthOf(row);
        if (!date.isValid() || month.year() != date.year() || month.month() != date.month())
            continue;
        cardPage->calendarGrid->setCurrentIndex(model->index(row, month.dayOfWeek() + date.day() - 1));
        return;
    }
}

void MainWindow::fillCardFromStored()
{
    fillCard(false);
}

void MainWindow::fillCard(bool keepWorkingCopy)
{
    // Whatever ends the fill, the card shows what it got to.
    struct Repaint {
        MainWindow *window;
        ~Repaint() { window->repaintCard(); }
    } repaint{this};

    if (!keepWorkingCopy) {
        // A card opened anew: no editor, no rows added, nothing left of the previous card.
        closeCountEditor();
        m_session.computation.minimumGridRows = 0;
    }
    cardPage->clearStatus();
    setValue(cardPage->sheetLabel, m_listPage->sheetCaption() + QStringLiteral(" (") + QString::number(selectedRow())
                               + QChar(u'/') + QString::number(m_session.lastLine - m_session.firstLine + 1)
                               + QChar(u')'));
    if (!keepWorkingCopy) {
        const int index = cardLineIndex();
        m_session.computation.workingCopy = index >= 0 ? m_session.records.at(index) : QString();
    }
    const RecordFields &rec = m_session.computation.currentRecord;
    setValue(cardPage->personnelLabel, rec.field(Field::PersonnelNumber));
    setValue(cardPage->nameLabel, rec.field(Field::FullName));
    setValue(cardPage->positionLabel, rec.field(Field::Position));
    updateControls();

    // A stored value that is no number or date stops the computation. While the user types, the
    // caller says so on the card; a card being opened says it in the error box and opens all the
    // same, so that the user can mend the value or leave.
    QString failure;
    try {
        m_session.computation.computeAllPeriods();
    } catch (const std::exception &e) {
        // The grid still shows every period the record holds, and the total what can be read.
        m_session.computation.showOwnDayCounts();
        if (keepWorkingCopy)
            throw;
        failure = failureText(m_session.computation.currentRecord, errorText(e));
    }

    // A stored count that no day of the calendar completes stays unmarked, and the card says why.
    QStringList problems;
    for (int k : m_session.computation.periodsWithoutEnd)
        problems << unreachableText(k, m_session.computation.currentRecord.field(Field::days(k)), m_session.computation.computedStart(k));
    // A card that opens changed was changed by the computation alone: it says so, and how to
    // keep either version.
    const int index = cardLineIndex();
    if (!keepWorkingCopy && index >= 0 && cardChanged())
        problems << recomputedText(m_session.records.at(index), m_session.computation.workingCopy);
    if (!problems.isEmpty())
        cardPage->showStatus(problems.join(QChar(u'\n')));

    // A card opens on period 1: the grid's current row starts there too, so the row the kinds
    // and Delete act on is the underlined one, not a row left over from the previous card. The
    // calendar's frame starts on that period's first day, or on the first day shown.
    if (!keepWorkingCopy) {
        cardPage->entitlementGrid->setCurrentIndex(cardPage->entitlementModel->index(1, EntitlementModel::DaysColumn));
        QDate start = m_session.computation.computedStart(m_session.computation.currentPeriod);
        if (!start.isValid())
            start = m_session.viewStart;
        placeCalendarFrame(start);
    }
    if (!failure.isEmpty()) {
        cardPage->showStatus(failure);
        if (showError)
            showError(aboutCardEmployee(failure));
    }
}

void MainWindow::showStoredLine()
{
    const int index = cardLineIndex();
    if (index < 0)
        return;
    closeCountEditor();
    m_session.computation.workingCopy = m_session.records.at(index);
    m_session.computation.currentRecord = splitRecord(m_session.computation.workingCopy);
    m_session.computation.markStatedPeriods();
    repaintCard();
    updateControls();
    cardPage->showStatus(QStringLiteral(
        "Показаны записанные даты; по производственному календарю они другие. Пересчитает их "
        "любая правка карточки или «Расчёт» в списке."));
}

void MainWindow::onCalendarDayChosen(int column, int row)
{
    const QDate day = cardPage->calendarModel->dateAt(row, column);
    if (!day.isValid())
        return;
    cardPage->clearStatus();

    const int k = m_session.computation.currentPeriod;
    if (k >= 1 && k <= Field::MaxPeriods) {
        // A day gives the period a start only when the period has a count to count off from it.
        const QString days = m_session.computation.currentRecord.field(Field::days(k));
        int count = 0;
        if (isBlank(days)) {
            cardPage->showStatus(QStringLiteral("Период %1: число дней не задано. Введите его в столбце "
                                               "«Дни», затем выберите день начала.")
                                    .arg(k));
            return;
        }
        if (!tryParseInteger(days, count)) {
            cardPage->showStatus(QStringLiteral("Период %1: число дней «%2» — не целое число. Введите его "
                                               "заново в столбце «Дни»; период не изменён.")
                                    .arg(k)
                                    .arg(days));
            return;
        }
    }

    // A start that gives no period leaves the period as it was, its marks included.
    const bool computed = m_session.computation.startCurrentPeriodOn(day);
    if (!computed && k >= 1 && k <= Field::MaxPeriods && day >= m_session.calendar.calendarStart)
        cardPage->showStatus(unreachableText(k, m_session.computation.currentRecord.field(Field::days(k)), day));
    repaintCard();
}

void MainWindow::shiftCalendarView(int months)
{
    const QModelIndex frame = cardPage->calendarGrid->currentIndex();
    const QDate framed = cardPage->calendarModel->dateAt(frame.row(), frame.column());
    m_session.viewStart = m_session.viewStart.addMonths(months);
    m_session.calendarYear = m_session.viewStart.year();
    m_session.rebuildCalendar();
    repaintCard();
    // The frame stays on its day while that day is shown, and goes to the first day otherwise.
    placeCalendarFrame(framed.isValid() && framed >= m_session.viewStart && framed < m_session.viewStart.addYears(1)
                           ? framed
                           : m_session.viewStart);
}

void MainWindow::onLaterView()
{
    const bool keyboard = cardPage->laterViewButton->hasFocus();
    shiftCalendarView(3);
    cardPage->laterViewButton->hide();
    cardPage->earlierViewButton->show();
    if (keyboard)
        cardPage->earlierViewButton->setFocus(Qt::TabFocusReason);
}

void MainWindow::onEarlierView()
{
    const bool keyboard = cardPage->earlierViewButton->hasFocus();
    shiftCalendarView(-3);
    cardPage->laterViewButton->show();
    cardPage->earlierViewButton->hide();
    if (keyboard)
        cardPage->laterViewButton->setFocus(Qt::TabFocusReason);
}

void MainWindow::onEntitlementRowChosen()
{
    const int row = cardPage->entitlementGrid->currentIndex().row();
    if (row >= 1 && row <= Field::MaxPeriods)
        m_session.computation.currentPeriod = row;
    repaintCard();
    updateControls();
}

void MainWindow::refuseDayCount(int row, const QString &text)
{
    const QString kept = trimBlanks(m_session.computation.currentRecord.field(Field::days(row)));
    cardPage->showStatus(QStringLiteral("Период %1: «%2» — не число дней. Число дней вводится цифрами; %3")
                            .arg(row)
                            .arg(text, kept.isEmpty() ? QStringLiteral("число дней не задано.")
                                                      : QStringLiteral("оставлено %1 дн.").arg(kept)));
}

void MainWindow::onDayCountEdited(int column, int row, const QString &text)
{
    if (text.isEmpty() || column != EntitlementModel::DaysColumn)
        return;
    if (row >= 1 && row <= Field::MaxPeriods) {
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
        if (!tryParseInteger(text, count) || m_session.computation.countFindsNoEnd(row, text)) {
            const QDate start = m_session.computation.computedStart(row);
            if (m_countEditStart && m_countEditStart->row == row) {
                m_session.computation.workingCopy = m_countEditStart->workingCopy;
                m_session.computation.currentRecord = m_countEditStart->rec;
                fillCard(true);
            }
            const QString reason = start.isValid()
                ? QStringLiteral("%1 дн. от %2 не умещаются в производственный календарь").arg(text, formatDate(start))
                : QStringLiteral("%1 дн. — слишком много").arg(text);
            cardPage->showStatus(QStringLiteral("Период %1: %2 — период оставлен как был: %3")
                                    .arg(row)
                                    .arg(reason, periodState(m_session.computation.currentRecord, row)));
            return;
        }
        RecordFields line = m_session.computation.currentRecord;
        line.setField(Field::days(row), text);
        m_session.computation.workingCopy = joinFields24(line);
    }
    m_session.computation.currentRecord = splitRecord(m_session.computation.workingCopy);
    fillCard(true);
}

void MainWindow::onKindChosen(int tag)
{
    const auto &kinds = VacationKinds::captions();
    if (tag < 0 || tag >= int(kinds.size()))
        return;
    const int k = cardPage->entitlementGrid->currentIndex().row();
    if (k >= 1 && k <= Field::MaxPeriods && !m_session.computation.currentRecord.field(Field::days(k)).isEmpty()) {
        RecordFields line = m_session.computation.currentRecord;
        line.setField(Field::kind(k), kinds[std::size_t(tag)]);
        m_session.computation.workingCopy = joinFields24(line);
    }
    m_session.computation.currentRecord = splitRecord(m_session.computation.workingCopy);
    repaintCard();
    updateControls();
}

void MainWindow::onAddRow()
{
    if (m_session.computation.gridRowCount < EntitlementModel::MaxRowCount) {
        const int periods = m_session.computation.gridRowCount;
        m_session.computation.gridRowCount = periods + 1;
        // The added row stays on the card, empty, until a count is typed into it or the card is
        // opened again; currentRecord keeps its old line count until then.
        m_session.computation.minimumGridRows = m_session.computation.gridRowCount;
        RecordFields line = m_session.computation.currentRecord;
        line.setField(Field::LineCount, QString::number(periods));
        m_session.computation.workingCopy = joinFields24(line);
        repaintCard();
    }
    updateControls();
}

void MainWindow::onDeleteRow()
{
    const int k = cardPage->entitlementGrid->currentIndex().row();
    if (k < 1 || k > Field::MaxPeriods)
        return;
    if (k == 1 && m_session.computation.gridRowCount <= 2)
        return;
    // The rows below move up: an editor left open would stand over another period's row.
    closeCountEditor();
    RecordFields &rec = m_session.computation.currentRecord;
    for (int j = k; j <= Field::MaxPeriods - 1; ++j) {
        rec.setField(Field::period(j), rec.field(Field::period(j + 1)));
        rec.setField(Field::kind(j), rec.field(Field::kind(j + 1)));
        rec.setField(Field::days(j), rec.field(Field::days(j + 1)));
    }
    rec.setField(Field::period(Field::MaxPeriods), QString());
    rec.setField(Field::kind(Field::MaxPeriods), QString());
    rec.setField(Field::days(Field::MaxPeriods), QString());
    rec.setField(Field::LineCount, k <= 3 ? QStringLiteral("2") : QString::number(k - 1));
    if (m_session.computation.minimumGridRows > 0)
        m_session.computation.minimumGridRows -= 1;
    m_session.computation.workingCopy = joinFields24(rec);
    fillCard(true);
    if (m_session.computation.currentPeriod > m_session.computation.gridRowCount - 1)
        m_session.computation.currentPeriod = m_session.computation.gridRowCount - 1;
    repaintCard();
}

void MainWindow::fillPeriodMenu()
{
    QMenu *menu = cardPage->periodMenu;
    menu->clear();
    const RecordFields &rec = m_session.computation.currentRecord;
    for (int i = 1; i < m_session.computation.gridRowCount; ++i) {
        // "2. Дополн: 01.08.2013-14.08.2013, 14 дн.": two periods of one kind are told apart by
        // their dates.
        const QString kind = rec.field(Field::kind(i));
        const QString dates = rec.field(Field::period(i));
        const QString days = trimBlanks(rec.field(Field::days(i)));
        QString caption = QStringLiteral("%1. %2").arg(i).arg(kind.isEmpty() ? QStringLiteral("(без вида)") : kind);
        caption += QStringLiteral(": ") + (dates.isEmpty() ? QStringLiteral("без дат") : dates);
        if (!days.isEmpty())
            caption += QStringLiteral(", ") + days + QStringLiteral(" дн.");
        QAction *entry = menu->addAction(caption);
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(i == m_session.computation.currentPeriod);
        connectGuarded(this, entry, &QAction::triggered, [this, i] { choosePeriod(i); });
    }
}

void MainWindow::choosePeriod(int tag)
{
    m_session.computation.currentPeriod = tag;
    fillCard(true);
}

void MainWindow::onSaveCard()
{
    const int index = cardLineIndex();
    if (index < 0)
        return;
    closeCountEditor();
    const int row = cardPage->entitlementGrid->currentIndex().row();
    m_session.records[index] = m_session.computation.workingCopy;
    onOpenCard();

    // The row that was current stays current; a row the saved card no longer has gives way to
    // the last row it has.
    EntitlementModel *model = cardPage->entitlementModel;
    if (row >= 1) {
        const int rows = model->rowCount();
        const int target = row < rows ? row : rows - 1;
        cardPage->entitlementGrid->setCurrentIndex(model->index(target, EntitlementModel::DaysColumn));
        const int current = cardPage->entitlementGrid->currentIndex().row();
        if (current >= 1)
            m_session.computation.currentPeriod = current;
        const QDate start = m_session.computation.computedStart(m_session.computation.currentPeriod);
        if (start.isValid())
            placeCalendarFrame(start);
    }
    repaintCard();
}

void MainWindow::onCancelCard()
{
    closeCountEditor();
    onOpenCard();
    // Cancelling always lets the user leave: when the computation alone changes the stored line,
    // the card shows that line as it is and counts as unchanged.
    if (cardChanged())
        showStoredLine();
}

void MainWindow::onBackToList()
{
    closeCountEditor();
    setWindowTitle(QStringLiteral("Тальвиса"));
    setWindowModified(false);
    if (returnToOverview() || returnToChecks())
        return;
    pages->setCurrentWidget(m_listPage);
}

void MainWindow::onNextEmployee()
{
    if (selectedRow() + m_session.firstLine == m_session.lastLine + 1)
        return;
    closeCountEditor();
    selectRow(selectedRow() + 1);
    onOpenCard();
    repaintCard();
}

void MainWindow::onPreviousEmployee()
{
    closeCountEditor();
    if (selectedRow() > 1)
        selectRow(selectedRow() - 1);
    onOpenCard();
    repaintCard();
}
