// The planning year: the selector beside the worksheet selector, the calendar built for the chosen
// year, the choice kept between runs, and the offer to switch when a workbook plans another year.
#include "app/main_window.h"

#include "records/line_fields.h"
#include "app/list/list_notice_bar.h"
#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"
#include "app/window/look.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QToolButton>

void MainWindow::buildYearSelector()
{
    QWidget *page = sheetSelector->parentWidget();
    yearLabel = new QLabel(tr("Год:"), page);
    const QFont font = fontOf(QStringLiteral("Verdana"), 11);
    yearLabel->setFont(font);
    yearLabel->setAttribute(Qt::WA_TranslucentBackground);
    yearLabel->setGeometry(348, 66, 32, 21);
    yearSelector = new QComboBox(page);
    yearSelector->setFont(font);
    yearSelector->setGeometry(382, 66, 70, 21);
    yearSelector->setToolTip(tr("Год планирования"));
    for (int year : m_session.calendarDocuments().years())
        yearSelector->addItem(QString::number(year), year);
    yearSelector->setCurrentIndex(yearSelector->findData(m_session.planningYear()));
    connectGuarded<int>(this, yearSelector, &QComboBox::activated,
                        [this](int item) { setPlanningYear(yearSelector->itemData(item).toInt()); });
    yearLabel->hide();
    yearSelector->hide();

    // One place below the list holds the page's bars; updateNoticeBars decides which one shows.
    auto *yearOffer = new NoticeBar(page, tr("Оставить год как есть"));
    yearOfferBar = yearOffer;
    yearOfferText = yearOffer->text();
    yearOfferAccept = yearOffer->action();
    yearOfferDismiss = yearOffer->dismiss();
    recalcOfferBar = new NoticeBar(page, tr("Оставить даты как есть"));
    savedBar = new NoticeBar(page, tr("Закрыть"));
    for (NoticeBar *bar : {yearOffer, recalcOfferBar, savedBar})
        bar->setGeometry(84, 480, 787, 20);
    connectGuarded(this, yearOffer, &NoticeBar::accepted, &MainWindow::acceptYearOffer);
    connect(yearOffer, &NoticeBar::dismissed, this, [this] {
        m_offeredYear = 0;
        updateNoticeBars();
    });
    connectGuarded(this, recalcOfferBar, &NoticeBar::accepted, &MainWindow::onRecalculateAll);
    connect(recalcOfferBar, &NoticeBar::dismissed, this, [this] {
        m_session.listYear = m_session.planningYear();
        updateNoticeBars();
    });
    connectGuarded(this, savedBar, &NoticeBar::accepted, &MainWindow::openSavedFolder);
    connect(savedBar, &NoticeBar::dismissed, this, [this] {
        m_savedFile.clear();
        updateNoticeBars();
    });
}

void MainWindow::updateNoticeBars()
{
    // The newest news first: a save just done, then the year the workbook plans, then the end dates
    // still computed for another year.
    const bool saved = !m_savedFile.isEmpty();
    const bool year = !saved && m_offeredYear != 0;
    const bool recalc = !saved && !year && m_session.recalcPending();
    if (recalc)
        recalcOfferBar->offer(
            tr("Год планирования изменён на %1: даты окончания в списке остались от прежнего года.")
                .arg(m_session.planningYear()),
            tr("Пересчитать для %1").arg(m_session.planningYear()));
    savedBar->setVisible(saved);
    yearOfferBar->setVisible(year);
    recalcOfferBar->setVisible(recalc);
    for (QWidget *bar : {static_cast<QWidget *>(savedBar), static_cast<QWidget *>(yearOfferBar),
                         static_cast<QWidget *>(recalcOfferBar)})
        if (!bar->isHidden())
            bar->raise();
}

void MainWindow::setPlanningYear(int year)
{
    if (!m_session.setPlanningYear(year))
        return;
    yearSelector->setCurrentIndex(yearSelector->findData(year));
    yearTitleLabel->setText(tr("Тальвиса %1").arg(year));
    yearTitleLabel->adjustSize();
    runChecks();
    listGrid->viewport()->update();
    // An offer still standing is asked again against the new year (and goes once it is taken).
    if (m_offeredYear != 0)
        offerYearOf(m_session.records);
    updateNoticeBars();
}

void MainWindow::offerYearOf(const QStringList &lines)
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
            if (period.isEmpty() || !tryParseDate(period.left(10).toString(), start))
                continue;
            ++dated;
            ++starts[start.year()];
        }
    }
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        if (2 * it.value() > dated && it.key() != m_session.planningYear() && m_session.calendarDocuments().has(it.key())) {
            m_offeredYear = it.key();
            yearOfferText->setText(
                tr("Большинство отпусков в этой книге начинается в %1 году, а расчёт идёт по календарю %2 года.")
                    .arg(m_offeredYear).arg(m_session.planningYear()));
            yearOfferAccept->setText(tr("Перейти на %1").arg(m_offeredYear));
            break;
        }
    }
    updateNoticeBars();
}

void MainWindow::acceptYearOffer()
{
    if (m_offeredYear != 0)
        setPlanningYear(m_offeredYear);
}

void MainWindow::reportCalendarProblems()
{
    if (m_problemsReported)
        return;
    m_problemsReported = true;
    const QStringList &problems = m_session.calendarDocuments().problems();
    if (!problems.isEmpty() && showNotice)
        showNotice(tr("Не все календари пользователя удалось прочитать:\n") + problems.join(QLatin1Char('\n')));
}
