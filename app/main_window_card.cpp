// The card page's handlers: filling the card, the year calendar's clicks and views, the entitlement
// grid's typed counts, kinds and rows, the period menu, and saving, cancelling and moving between
// employees. What they compute is the period computation's; here they only drive it and repaint.
#include "main_window.h"

#include "card_calendar_model.h"
#include "card_page.h"
#include "entitlement_delegate.h"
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

namespace {

QString unreachableText(int k, const QString &days, const QDate &start)
{
    return QStringLiteral("Период %1: %2 дн. от %3 не умещаются в производственный календарь — "
                          "период оставлен как был.")
        .arg(k)
        .arg(TrimBlanks(days), DateToStr(start));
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
    connect(page->DGDelegate, &EntitlementDelegate::editTextChanged, this,
            [this](int column, int row, const QString &text) {
                guarded([&] { DGSetEditText(column, row, text); });
            });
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
}

int TMF::cardLineIndex() const
{
    const int index = selectedRow() + FirstLine - 1;
    return index >= 0 && index < records.size() ? index : -1;
}

void TMF::repaintCard()
{
    TS2Page->SGCModel->refresh();
    TS2Page->DGModel->refresh();
    TS2Page->fitEntitlementGrid();
    TS2Page->Lb9->setText(QString::number(computation.TotalDays));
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

    computation.RecalcPeriods();

    // A stored count that no day of the calendar completes stays unmarked, and the card says why.
    QStringList problems;
    for (int k : computation.PeriodsWithoutEnd)
        problems << unreachableText(k, computation.CurRec.field(Field::days(k)), computation.computedStart(k));
    if (!problems.isEmpty())
        TS2Page->showStatus(problems.join(QChar(u'\n')));

    // A card opens on period 1: the grid's current row starts there too, so the row the kinds
    // and Delete act on is the underlined one, not a row left over from the previous card.
    if (!keepWorkingCopy)
        TS2Page->DG->setCurrentIndex(TS2Page->DGModel->index(1, EntitlementModel::DaysColumn));
}

void TMF::SGCClick(int column, int row)
{
    const QDate day = TS2Page->SGCModel->dateAt(row, column);
    if (!day.isValid())
        return;
    TS2Page->clearStatus();

    // A start that gives no period leaves the period as it was, its marks included.
    const bool computed = computation.startCurrentPeriodOn(day);
    const int k = computation.CurPeriod;
    if (!computed && k >= 1 && k <= Field::MaxPeriods && day >= calendar.CalStart)
        TS2Page->showStatus(unreachableText(k, computation.CurRec.field(Field::days(k)), day));
    repaintCard();
}

void TMF::shiftCalendarView(int months)
{
    ViewStart = ViewStart.addMonths(months);
    CalYear = ViewStart.year();
    CalMonth = ViewStart.month();
    CalDay = ViewStart.day();
    Calend_Dni();
    repaintCard();
}

void TMF::Bt4Click()
{
    shiftCalendarView(3);
    TS2Page->Bt4->hide();
    TS2Page->Bt2->show();
}

void TMF::Bt2Click()
{
    shiftCalendarView(-3);
    TS2Page->Bt4->show();
    TS2Page->Bt2->hide();
}

void TMF::DGClick()
{
    const int row = TS2Page->DG->currentIndex().row();
    if (row >= 1 && row <= Field::MaxPeriods)
        computation.CurPeriod = row;
    repaintCard();
    UpdateControls();
}

void TMF::DGSetEditText(int column, int row, const QString &text)
{
    if (text.isEmpty() || column != EntitlementModel::DaysColumn)
        return;
    if (row >= 1 && row <= Field::MaxPeriods) {
        // A count the calendar cannot hold is refused at once, so typing it does not leave the
        // period marked over a whole year.
        if (computation.countFindsNoEnd(row, text)) {
            TS2Page->showStatus(unreachableText(row, text, computation.computedStart(row)));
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
        // CurRec keeps its old line count: the new row stays empty until a count is typed.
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
    for (int i = 1; i < computation.gridRowCount; ++i) {
        const QString kind = computation.CurRec.field(Field::kind(i));
        QAction *entry = menu->addAction(kind.isEmpty() ? QStringLiteral("(без вида)") : kind);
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
    }
    repaintCard();
}

void TMF::RSB1Click()
{
    SGDblClick();
}

void TMF::RSB2Click()
{
    if (returnToOverview())
        return;
    PCM->setCurrentWidget(TS1);
}

void TMF::RSB4Click()
{
    if (selectedRow() + FirstLine == LastLine + 1)
        return;
    selectRow(selectedRow() + 1);
    SGDblClick();
    repaintCard();
}

void TMF::RSB5Click()
{
    if (selectedRow() > 1)
        selectRow(selectedRow() - 1);
    SGDblClick();
    repaintCard();
}
