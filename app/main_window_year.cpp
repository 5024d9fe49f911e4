// The planning year: the selector beside the worksheet selector, the calendar built for the chosen
// year, the choice kept between runs, and the offer to switch when a workbook plans another year.
#include "main_window.h"

#include "line_fields.h"
#include "list_notice_bar.h"
#include "record_fields.h"
#include "record_lines.h"
#include "text_conversions.h"
#include "window_look.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QToolButton>

void TMF::buildYearSelector()
{
    QWidget *page = CB->parentWidget();
    LbYear = new QLabel(QStringLiteral("Год:"), page);
    const QFont font = fontOf(QStringLiteral("Verdana"), 11);
    LbYear->setFont(font);
    LbYear->setAttribute(Qt::WA_TranslucentBackground);
    LbYear->setGeometry(348, 66, 32, 21);
    CBYear = new QComboBox(page);
    CBYear->setFont(font);
    CBYear->setGeometry(382, 66, 70, 21);
    CBYear->setToolTip(QStringLiteral("Год планирования"));
    for (int year : m_documents->years())
        CBYear->addItem(QString::number(year), year);
    CBYear->setCurrentIndex(CBYear->findData(m_planningYear));
    connect(CBYear, &QComboBox::activated, this, [this](int item) {
        guarded([this, item] { setPlanningYear(CBYear->itemData(item).toInt()); });
    });
    LbYear->hide();
    CBYear->hide();

    // One place below the list holds the page's bars; updateNoticeBars decides which one shows.
    auto *yearOffer = new NoticeBar(page, QStringLiteral("Оставить год как есть"));
    YearOffer = yearOffer;
    YearOfferText = yearOffer->text();
    YearOfferAccept = yearOffer->action();
    YearOfferDismiss = yearOffer->dismiss();
    RecalcOffer = new NoticeBar(page, QStringLiteral("Оставить даты как есть"));
    SavedBar = new NoticeBar(page, QStringLiteral("Закрыть"));
    for (NoticeBar *bar : {yearOffer, RecalcOffer, SavedBar})
        bar->setGeometry(84, 480, 787, 20);
    connect(yearOffer, &NoticeBar::accepted, this, [this] { guarded([this] { acceptYearOffer(); }); });
    connect(yearOffer, &NoticeBar::dismissed, this, [this] {
        m_offeredYear = 0;
        updateNoticeBars();
    });
    connect(RecalcOffer, &NoticeBar::accepted, this, [this] { guarded([this] { CalkDoc(); }); });
    connect(RecalcOffer, &NoticeBar::dismissed, this, [this] {
        m_listYear = m_planningYear;
        updateNoticeBars();
    });
    connect(SavedBar, &NoticeBar::accepted, this, [this] { guarded([this] { openSavedFolder(); }); });
    connect(SavedBar, &NoticeBar::dismissed, this, [this] {
        m_savedFile.clear();
        updateNoticeBars();
    });
}

void TMF::updateNoticeBars()
{
    // The newest news first: a save just done, then the year the workbook plans, then the end dates
    // still computed for another year.
    const bool saved = !m_savedFile.isEmpty();
    const bool year = !saved && m_offeredYear != 0;
    const bool recalc = !saved && !year && recalcPending();
    if (recalc)
        RecalcOffer->offer(
            QStringLiteral("Год планирования изменён на %1: даты окончания в списке остались от прежнего года.")
                .arg(m_planningYear),
            QStringLiteral("Пересчитать для %1").arg(m_planningYear));
    SavedBar->setVisible(saved);
    YearOffer->setVisible(year);
    RecalcOffer->setVisible(recalc);
    for (QWidget *bar : {static_cast<QWidget *>(SavedBar), static_cast<QWidget *>(YearOffer),
                         static_cast<QWidget *>(RecalcOffer)})
        if (!bar->isHidden())
            bar->raise();
}

bool TMF::recalcPending() const
{
    return !records.isEmpty() && m_listYear != 0 && m_listYear != m_planningYear;
}

void TMF::Calend_Dni()
{
    calendar.Calend_Dni(CalYear, m_documents->document(CalYear));
}

void TMF::setPlanningYear(int year)
{
    if (!m_documents->has(year))
        return;
    m_planningYear = year;
    storedSettings().setValue(QStringLiteral("TMF/PlanningYear"), year);
    CBYear->setCurrentIndex(CBYear->findData(year));
    Lb30->setText(QStringLiteral("Тальвиса %1").arg(year));
    Lb30->adjustSize();
    CalYear = year;
    CalMonth = 1;
    ViewStart = QDate(year, 1, 1);
    Calend_Dni();
    SG->viewport()->update();
    // An offer still standing is asked again against the new year (and goes once it is taken).
    if (m_offeredYear != 0)
        offerYearOf(records);
    updateNoticeBars();
}

void TMF::offerYearOf(const QStringList &lines)
{
    m_offeredYear = 0;
    QMap<int, int> starts;
    int dated = 0;
    LineFields rec;
    for (const QString &line : lines) {
        rec.split(line, Field::period(Field::MaxPeriods));
        if (rec.isHeaderLine())
            continue;
        for (int k = 1; k <= Field::MaxPeriods; ++k) {
            const QStringView period = rec.field(Field::period(k));
            QDate start;
            if (period.isEmpty() || !TryStrToDate(period.left(10).toString(), start))
                continue;
            ++dated;
            ++starts[start.year()];
        }
    }
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        if (2 * it.value() > dated && it.key() != m_planningYear && m_documents->has(it.key())) {
            m_offeredYear = it.key();
            YearOfferText->setText(
                QStringLiteral("Большинство отпусков в этой книге начинается в %1 году, а расчёт идёт по календарю %2 года.")
                    .arg(m_offeredYear).arg(m_planningYear));
            YearOfferAccept->setText(QStringLiteral("Перейти на %1").arg(m_offeredYear));
            break;
        }
    }
    updateNoticeBars();
}

void TMF::acceptYearOffer()
{
    if (m_offeredYear != 0)
        setPlanningYear(m_offeredYear);
}

void TMF::reportCalendarProblems()
{
    if (m_problemsReported)
        return;
    m_problemsReported = true;
    const QStringList &problems = m_documents->problems();
    if (!problems.isEmpty() && showNotice)
        showNotice(QStringLiteral("Не все календари пользователя удалось прочитать:\n") + problems.join(QLatin1Char('\n')));
}
