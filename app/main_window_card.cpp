// The card page's handlers: filling the card, the year calendar's clicks and views, the entitlement
// grid's typed counts, kinds and rows, the period menu, and saving, cancelling and moving between
// employees. What they compute is the period computation's; here they only drive it and repaint.
#include "main_window.h"

#include "card_calendar_model.h"
#include "card_page.h"
#include "entitlement_delegate.h"
#include "entitlement_grid.h"
#include "entitlement_model.h"
#include "record_fields.h"
#include "record_lines.h"
#include "text_conversions.h"
#include "vacation_kinds.h"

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
        .arg(TrimBlanks(days), DateToStr(start));
}

// "01.08.2013-14.08.2013, 14 дн.": what a period holds, as the messages end with it.
QString periodState(const TSepRec &rec, int k)
{
    QStringList parts;
    const QString dates = rec.field(Field::period(k));
    if (!dates.isEmpty())
        parts << dates;
    const QString days = TrimBlanks(rec.field(Field::days(k)));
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
    const TSepRec before = SplitRec(stored);
    const TSepRec after = SplitRec(computed);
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
QString failureText(const TSepRec &rec, const QString &message)
{
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString days = rec.field(Field::days(k));
        const QString period = rec.field(Field::period(k));
        int count = 0;
        QDate start;
        if ((!days.isEmpty() && message.contains(QChar(u'\'') + days + QChar(u'\'')) && !TryStrToInt(days, count))
            || (!period.isEmpty() && message.contains(QChar(u'\'') + period.left(10) + QChar(u'\''))
                && !TryStrToDate(period.left(10), start)))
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

void TMF::setupCardPage()
{
    CardPage *page = TS2Page;
    page->attachModels(new CardCalendarModel(computation, ViewStart, page),
                       new EntitlementModel(computation, page));

    connect(page, &CardPage::calendarCellChosen, this,
            [this](int column, int row) { guarded([&] { SGCClick(column, row); }); });
    connect(page->Bt4, &QToolButton::clicked, this, [this] { guarded([this] { Bt4Click(); }); });
    connect(page->Bt2, &QToolButton::clicked, this, [this] { guarded([this] { Bt2Click(); }); });

    // The row becomes the current period when the user (or a save) moves the current cell; the
    // moves Qt makes itself while rows come and go do not count.
    connect(page->DG->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!TS2Page->DGModel->resizing())
            guarded([this] { DGClick(); });
    });
    connect(page->DG, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == EntitlementModel::DaysColumn)
            guarded([this] { DGClick(); });
    });
    connect(page->DGDelegate, &EntitlementDelegate::editingStarted, this, [this](int, int row) {
        m_countEditStart = CountEditStart{row, computation.WorkingCopy, computation.CurRec};
    });
    // A keystroke in the editor is applied while the editor's own key handler runs. A modal box
    // opened from here would run its event loop inside that handler, and the loop may delete the
    // editor under it; so whatever a keystroke cannot apply is said in the card's status line.
    connect(page->DGDelegate, &EntitlementDelegate::editTextChanged, this,
            [this](int column, int row, const QString &text) {
                try {
                    DGSetEditText(column, row, text);
                } catch (const std::exception &e) {
                    TS2Page->showStatus(failureText(computation.CurRec, errorText(e)));
                }
            });
    connect(page->DGDelegate, &EntitlementDelegate::editTextRefused, this,
            [this](int, int row, const QString &text) { refuseDayCount(row, text); });
    for (QAction *kind : {page->N1, page->N2, page->N3, page->N4, page->N9, page->N5}) {
        const int tag = kind->data().toInt();
        connect(kind, &QAction::triggered, this, [this, tag] { guarded([&] { N1Click(tag); }); });
    }
    connect(page->N7, &QAction::triggered, this, [this] { guarded([this] { N7Click(); }); });
    connect(page->N8, &QAction::triggered, this, [this] { guarded([this] { RxSpeedButton2Click(); }); });
    connect(page->PM1, &QMenu::aboutToShow, this, [this] { guarded([this] { PM1Popup(); }); });

    connect(page->RSB1, &QToolButton::clicked, this, [this] { guarded([this] { RSB1Click(); }); });
    connect(page->RSB2, &QToolButton::clicked, this, [this] { guarded([this] { RSB2Click(); }); });
    connect(page->RSB3, &QToolButton::clicked, this, [this] { guarded([this] { RSB3Click(); }); });
    connect(page->RSB4, &QToolButton::clicked, this, [this] { guarded([this] { RSB4Click(); }); });
    connect(page->RSB5, &QToolButton::clicked, this, [this] { guarded([this] { RSB5Click(); }); });

    // The keys do what the button shown for them does, and nothing while it is hidden: Esc is
    // "Отмена" on a changed card and "Список" on an unchanged one.
    const auto whenShown = [this](QToolButton *button, void (TMF::*handler)()) {
        return [this, button, handler] {
            if (!button->isHidden() && TS2Page->isVisible())
                guarded([&] { (this->*handler)(); });
        };
    };
    connect(page->saveKey, &QAction::triggered, this, whenShown(page->RSB3, &TMF::RSB3Click));
    connect(page->nextKey, &QAction::triggered, this, whenShown(page->RSB4, &TMF::RSB4Click));
    connect(page->previousKey, &QAction::triggered, this, whenShown(page->RSB5, &TMF::RSB5Click));
    connect(page->cancelKey, &QAction::triggered, this, [this, whenShown] {
        if (!TS2Page->RSB1->isHidden())
            whenShown(TS2Page->RSB1, &TMF::RSB1Click)();
        else
            whenShown(TS2Page->RSB2, &TMF::RSB2Click)();
    });
}

int TMF::cardLineIndex() const
{
    const int index = selectedRow() + FirstLine - 1;
    return index >= 0 && index < records.size() ? index : -1;
}

bool TMF::cardChanged() const
{
    const int index = cardLineIndex();
    return (index >= 0 ? records.at(index) : QString()) != computation.WorkingCopy;
}

void TMF::setCardTitle()
{
    // The task bar names the open card, and a "*" says it has changes that are not saved yet;
    // the platform adds the program's name after it.
    setWindowTitle(computation.CurRec.field(Field::FullName) + QStringLiteral("[*]"));
    setWindowModified(cardChanged());
}

void TMF::repaintCard()
{
    TS2Page->SGCModel->refresh();
    TS2Page->DGModel->refresh();
    TS2Page->fitEntitlementGrid();
    TS2Page->Lb9->setText(QString::number(computation.TotalDays));
    setCardTitle();
}

void TMF::closeCountEditor()
{
    static_cast<EntitlementGrid *>(TS2Page->DG)->closeOpenEditor();
    m_countEditStart.reset();
}

void TMF::placeCalendarFrame(const QDate &date)
{
    CardCalendarModel *model = TS2Page->SGCModel;
    for (int row = 1; row < CardCalendarModel::RowCount; ++row) {
        const QDate month = model->monthOf(row);
        if (!date.isValid() || month.year() != date.year() || month.month() != date.month())
            continue;
        TS2Page->SGC->setCurrentIndex(model->index(row, month.dayOfWeek() + date.day() - 1));
        return;
    }
}

void TMF::FillCard()
{
    fillCard(false);
}

void TMF::fillCard(bool keepWorkingCopy)
{
    // Whatever ends the fill, the card shows what it got to.
    struct Repaint {
        TMF *window;
        ~Repaint() { window->repaintCard(); }
    } repaint{this};

    if (!keepWorkingCopy) {
        // A card opened anew: no editor, no rows added, nothing left of the previous card.
        closeCountEditor();
        computation.minimumGridRows = 0;
    }
    TS2Page->clearStatus();
    setValue(TS2Page->Lb5, CB->currentText() + QStringLiteral(" (") + QString::number(selectedRow())
                               + QChar(u'/') + QString::number(LastLine - FirstLine + 1)
                               + QChar(u')'));
    if (!keepWorkingCopy) {
        const int index = cardLineIndex();
        computation.WorkingCopy = index >= 0 ? records.at(index) : QString();
    }
    const TSepRec &rec = computation.CurRec;
    setValue(TS2Page->Lb1, rec.field(Field::PersonnelNumber));
    setValue(TS2Page->Lb2, rec.field(Field::FullName));
    setValue(TS2Page->Lb3, rec.field(Field::Position));
    UpdateControls();

    // A stored value that is no number or date stops the computation. While the user types, the
    // caller says so on the card; a card being opened says it in the error box and opens all the
    // same, so that the user can mend the value or leave.
    QString failure;
    try {
        computation.RecalcPeriods();
    } catch (const std::exception &e) {
        // The grid still shows every period the record holds, and the total what can be read.
        computation.ShowOwnDayCounts();
        if (keepWorkingCopy)
            throw;
        failure = failureText(computation.CurRec, errorText(e));
    }

    // A stored count that no day of the calendar completes stays unmarked, and the card says why.
    QStringList problems;
    for (int k : computation.PeriodsWithoutEnd)
        problems << unreachableText(k, computation.CurRec.field(Field::days(k)), computation.computedStart(k));
    // A card that opens changed was changed by the computation alone: it says so, and how to
    // keep either version.
    const int index = cardLineIndex();
    if (!keepWorkingCopy && index >= 0 && cardChanged())
        problems << recomputedText(records.at(index), computation.WorkingCopy);
    if (!problems.isEmpty())
        TS2Page->showStatus(problems.join(QChar(u'\n')));

    // A card opens on period 1: the grid's current row starts there too, so the row the kinds
    // and Delete act on is the underlined one, not a row left over from the previous card. The
    // calendar's frame starts on that period's first day, or on the first day shown.
    if (!keepWorkingCopy) {
        TS2Page->DG->setCurrentIndex(TS2Page->DGModel->index(1, EntitlementModel::DaysColumn));
        QDate start = computation.computedStart(computation.CurPeriod);
        if (!start.isValid())
            start = ViewStart;
        placeCalendarFrame(start);
    }
    if (!failure.isEmpty()) {
        TS2Page->showStatus(failure);
        reportError(failure);
    }
}

void TMF::showStoredLine()
{
    const int index = cardLineIndex();
    if (index < 0)
        return;
    closeCountEditor();
    computation.WorkingCopy = records.at(index);
    computation.CurRec = SplitRec(computation.WorkingCopy);
    computation.MarkStatedPeriods();
    repaintCard();
    UpdateControls();
    TS2Page->showStatus(QStringLiteral(
        "Показаны записанные даты; по производственному календарю они другие. Пересчитает их "
        "любая правка карточки или «Расчёт» в списке."));
}

void TMF::SGCClick(int column, int row)
{
    const QDate day = TS2Page->SGCModel->dateAt(row, column);
    if (!day.isValid())
        return;
    TS2Page->clearStatus();

    const int k = computation.CurPeriod;
    if (k >= 1 && k <= Field::MaxPeriods) {
        // A day gives the period a start only when the period has a count to count off from it.
        const QString days = computation.CurRec.field(Field::days(k));
        int count = 0;
        if (IsBlank(days)) {
            TS2Page->showStatus(QStringLiteral("Период %1: число дней не задано. Введите его в столбце "
                                               "«Дни», затем выберите день начала.")
                                    .arg(k));
            return;
        }
        if (!TryStrToInt(days, count)) {
            TS2Page->showStatus(QStringLiteral("Период %1: число дней «%2» — не целое число. Введите его "
                                               "заново в столбце «Дни»; период не изменён.")
                                    .arg(k)
                                    .arg(days));
            return;
        }
    }

    // A start that gives no period leaves the period as it was, its marks included.
    const bool computed = computation.startCurrentPeriodOn(day);
    if (!computed && k >= 1 && k <= Field::MaxPeriods && day >= calendar.CalStart)
        TS2Page->showStatus(unreachableText(k, computation.CurRec.field(Field::days(k)), day));
    repaintCard();
}

void TMF::shiftCalendarView(int months)
{
    const QModelIndex frame = TS2Page->SGC->currentIndex();
    const QDate framed = TS2Page->SGCModel->dateAt(frame.row(), frame.column());
    ViewStart = ViewStart.addMonths(months);
    CalYear = ViewStart.year();
    CalMonth = ViewStart.month();
    CalDay = ViewStart.day();
    Calend_Dni();
    repaintCard();
    // The frame stays on its day while that day is shown, and goes to the first day otherwise.
    placeCalendarFrame(framed.isValid() && framed >= ViewStart && framed < ViewStart.addYears(1)
                           ? framed
                           : ViewStart);
}

void TMF::Bt4Click()
{
    const bool keyboard = TS2Page->Bt4->hasFocus();
    shiftCalendarView(3);
    TS2Page->Bt4->hide();
    TS2Page->Bt2->show();
    if (keyboard)
        TS2Page->Bt2->setFocus(Qt::TabFocusReason);
}

void TMF::Bt2Click()
{
    const bool keyboard = TS2Page->Bt2->hasFocus();
    shiftCalendarView(-3);
    TS2Page->Bt4->show();
    TS2Page->Bt2->hide();
    if (keyboard)
        TS2Page->Bt4->setFocus(Qt::TabFocusReason);
}

void TMF::DGClick()
{
    const int row = TS2Page->DG->currentIndex().row();
    if (row >= 1 && row <= Field::MaxPeriods)
        computation.CurPeriod = row;
    repaintCard();
    UpdateControls();
}

void TMF::refuseDayCount(int row, const QString &text)
{
    const QString kept = TrimBlanks(computation.CurRec.field(Field::days(row)));
    TS2Page->showStatus(QStringLiteral("Период %1: «%2» — не число дней. Число дней вводится цифрами; %3")
                            .arg(row)
                            .arg(text, kept.isEmpty() ? QStringLiteral("число дней не задано.")
                                                      : QStringLiteral("оставлено %1 дн.").arg(kept)));
}

void TMF::DGSetEditText(int column, int row, const QString &text)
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
        if (!TryStrToInt(text, count) || computation.countFindsNoEnd(row, text)) {
            const QDate start = computation.computedStart(row);
            if (m_countEditStart && m_countEditStart->row == row) {
                computation.WorkingCopy = m_countEditStart->workingCopy;
                computation.CurRec = m_countEditStart->rec;
                fillCard(true);
            }
            const QString reason = start.isValid()
                ? QStringLiteral("%1 дн. от %2 не умещаются в производственный календарь").arg(text, DateToStr(start))
                : QStringLiteral("%1 дн. — слишком много").arg(text);
            TS2Page->showStatus(QStringLiteral("Период %1: %2 — период оставлен как был: %3")
                                    .arg(row)
                                    .arg(reason, periodState(computation.CurRec, row)));
            return;
        }
        TSepRec line = computation.CurRec;
        line.setField(Field::days(row), text);
        computation.WorkingCopy = Join24(line);
    }
    computation.CurRec = SplitRec(computation.WorkingCopy);
    fillCard(true);
}

void TMF::N1Click(int tag)
{
    const auto &kinds = VacationKinds::captions();
    if (tag < 0 || tag >= int(kinds.size()))
        return;
    const int k = TS2Page->DG->currentIndex().row();
    if (k >= 1 && k <= Field::MaxPeriods && !computation.CurRec.field(Field::days(k)).isEmpty()) {
        TSepRec line = computation.CurRec;
        line.setField(Field::kind(k), kinds[std::size_t(tag)]);
        computation.WorkingCopy = Join24(line);
    }
    computation.CurRec = SplitRec(computation.WorkingCopy);
    repaintCard();
    UpdateControls();
}

void TMF::N7Click()
{
    if (computation.gridRowCount < EntitlementModel::MaxRowCount) {
        const int periods = computation.gridRowCount;
        computation.gridRowCount = periods + 1;
        // The added row stays on the card, empty, until a count is typed into it or the card is
        // opened again; CurRec keeps its old line count until then.
        computation.minimumGridRows = computation.gridRowCount;
        TSepRec line = computation.CurRec;
        line.setField(Field::LineCount, QString::number(periods));
        computation.WorkingCopy = Join24(line);
        repaintCard();
    }
    UpdateControls();
}

void TMF::RxSpeedButton2Click()
{
    const int k = TS2Page->DG->currentIndex().row();
    if (k < 1 || k > Field::MaxPeriods)
        return;
    if (k == 1 && computation.gridRowCount <= 2)
        return;
    // The rows below move up: an editor left open would stand over another period's row.
    closeCountEditor();
    TSepRec &rec = computation.CurRec;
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
    computation.WorkingCopy = Join24(rec);
    fillCard(true);
    if (computation.CurPeriod > computation.gridRowCount - 1)
        computation.CurPeriod = computation.gridRowCount - 1;
    repaintCard();
}

void TMF::PM1Popup()
{
    QMenu *menu = TS2Page->PM1;
    menu->clear();
    const TSepRec &rec = computation.CurRec;
    for (int i = 1; i < computation.gridRowCount; ++i) {
        // "2. Дополн: 01.08.2013-14.08.2013, 14 дн.": two periods of one kind are told apart by
        // their dates.
        const QString kind = rec.field(Field::kind(i));
        const QString dates = rec.field(Field::period(i));
        const QString days = TrimBlanks(rec.field(Field::days(i)));
        QString caption = QStringLiteral("%1. %2").arg(i).arg(kind.isEmpty() ? QStringLiteral("(без вида)") : kind);
        caption += QStringLiteral(": ") + (dates.isEmpty() ? QStringLiteral("без дат") : dates);
        if (!days.isEmpty())
            caption += QStringLiteral(", ") + days + QStringLiteral(" дн.");
        QAction *entry = menu->addAction(caption);
        entry->setData(i);
        entry->setCheckable(true);
        entry->setChecked(i == computation.CurPeriod);
        connect(entry, &QAction::triggered, this, [this, i] { guarded([&] { SS(i); }); });
    }
}

void TMF::SS(int tag)
{
    computation.CurPeriod = tag;
    fillCard(true);
}

void TMF::RSB3Click()
{
    const int index = cardLineIndex();
    if (index < 0)
        return;
    closeCountEditor();
    const int row = TS2Page->DG->currentIndex().row();
    records[index] = computation.WorkingCopy;
    SGDblClick();

    // The row that was current stays current; a row the saved card no longer has gives way to
    // the last row it has.
    EntitlementModel *model = TS2Page->DGModel;
    if (row >= 1) {
        const int rows = model->rowCount();
        const int target = row < rows ? row : rows - 1;
        TS2Page->DG->setCurrentIndex(model->index(target, EntitlementModel::DaysColumn));
        const int current = TS2Page->DG->currentIndex().row();
        if (current >= 1)
            computation.CurPeriod = current;
        const QDate start = computation.computedStart(computation.CurPeriod);
        if (start.isValid())
            placeCalendarFrame(start);
    }
    repaintCard();
}

void TMF::RSB1Click()
{
    closeCountEditor();
    SGDblClick();
    // Cancelling always lets the user leave: when the computation alone changes the stored line,
    // the card shows that line as it is and counts as unchanged.
    if (cardChanged())
        showStoredLine();
}

void TMF::RSB2Click()
{
    closeCountEditor();
    setWindowTitle(QStringLiteral("Тальвиса"));
    setWindowModified(false);
    if (returnToOverview())
        return;
    PCM->setCurrentWidget(TS1);
}

void TMF::RSB4Click()
{
    if (selectedRow() + FirstLine == LastLine + 1)
        return;
    closeCountEditor();
    selectRow(selectedRow() + 1);
    SGDblClick();
    repaintCard();
}

void TMF::RSB5Click()
{
    closeCountEditor();
    if (selectedRow() > 1)
        selectRow(selectedRow() - 1);
    SGDblClick();
    repaintCard();
}
