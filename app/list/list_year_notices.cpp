// The planning year on the list page: the selector beside the worksheet selector, and the bars
// below the list that offer the next step: switching to the year a workbook plans, recalculating
// for a year just chosen, opening the folder of a file just saved.
#include "app/list/list_page.h"

#include "app/list/list_notice_bar.h"
#include "app/session.h"
#include "app/widgets/guards.h"
#include "app/widgets/look.h"
#include "records/text_conversions.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTableView>

void ListPage::buildYearSelector()
{
    QWidget *picture = m_sheetSelector->parentWidget();
    m_yearLabel = new QLabel(tr("Year:"), picture);
    m_yearLabel->setObjectName(QStringLiteral("yearLabel"));
    const QFont font = fontOf(QStringLiteral("Verdana"), 11);
    m_yearLabel->setFont(font);
    m_yearLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_yearLabel->setFixedSize(32, 21);
    m_yearSelector = new QComboBox(picture);
    m_yearSelector->setObjectName(QStringLiteral("yearSelector"));
    m_yearSelector->setFont(font);
    m_yearSelector->setFixedSize(70, 21);
    m_yearSelector->setToolTip(tr("Planning year"));
    for (int year : m_session.calendarDocuments().years())
        m_yearSelector->addItem(QString::number(year), year);
    m_yearSelector->setCurrentIndex(m_yearSelector->findData(m_session.planningYear()));
    connectGuarded<int>(this, m_yearSelector, &QComboBox::activated,
                        [this](int item) { setPlanningYear(m_yearSelector->itemData(item).toInt()); });
    m_yearLabel->hide();
    m_yearSelector->hide();
}

void ListPage::buildNoticeBars()
{
    // One place below the list holds the page's bars; updateNoticeBars decides which one shows.
    QWidget *picture = m_sheetSelector->parentWidget();
    m_yearOfferBar = new NoticeBar(picture, tr("Keep the year"));
    m_yearOfferBar->setObjectName(QStringLiteral("yearOfferBar"));
    m_recalcOfferBar = new NoticeBar(picture, tr("Keep the dates"));
    m_recalcOfferBar->setObjectName(QStringLiteral("recalcOfferBar"));
    m_savedBar = new NoticeBar(picture, tr("Close"));
    m_savedBar->setObjectName(QStringLiteral("savedBar"));
    connectGuarded(this, m_yearOfferBar, &NoticeBar::accepted, &ListPage::acceptYearOffer);
    connect(m_yearOfferBar, &NoticeBar::dismissed, this, [this] {
        m_offeredYear = 0;
        updateNoticeBars();
    });
    connectGuarded(this, m_recalcOfferBar, &NoticeBar::accepted, &ListPage::onRecalculateAll);
    connect(m_recalcOfferBar, &NoticeBar::dismissed, this, [this] {
        m_session.keepListDates();
        updateNoticeBars();
    });
    connect(m_savedBar, &NoticeBar::accepted, this, [this] {
        if (!m_savedFile.isEmpty())
            emit savedFolderRequested(m_savedFile);
    });
    connect(m_savedBar, &NoticeBar::dismissed, this, [this] {
        m_savedFile.clear();
        updateNoticeBars();
    });
}

void ListPage::updateNoticeBars()
{
    // The newest news first: a save just done, then the year the workbook plans, then the end dates
    // still computed for another year.
    const bool saved = !m_savedFile.isEmpty();
    const bool year = !saved && m_offeredYear != 0;
    const bool recalc = !saved && !year && m_session.recalcPending();
    if (recalc)
        m_recalcOfferBar->offer(
            tr("The planning year is now %1: the end dates in the list are still those of the previous year.")
                .arg(m_session.planningYear()),
            tr("Recalculate for %1").arg(m_session.planningYear()));
    m_savedBar->setVisible(saved);
    m_yearOfferBar->setVisible(year);
    m_recalcOfferBar->setVisible(recalc);
    for (NoticeBar *bar : {m_savedBar, m_yearOfferBar, m_recalcOfferBar})
        if (!bar->isHidden())
            bar->raise();
}

void ListPage::showSaved(const QString &file, const QString &message)
{
    m_savedFile = file;
    m_savedBar->offer(message, tr("Open the folder"));
    m_savedBar->text()->setToolTip(file);
    updateNoticeBars();
}

void ListPage::setPlanningYear(int year)
{
    if (!m_session.setPlanningYear(year))
        return;
    m_yearSelector->setCurrentIndex(m_yearSelector->findData(year));
    emit planningYearChanged(year);
    m_grid->viewport()->update();
    // An offer still standing is asked again against the new year (and goes once it is taken).
    if (m_offeredYear != 0)
        offerYearOf(m_session.schedule());
    updateNoticeBars();
}

void ListPage::offerYearOf(const Schedule &schedule)
{
    m_offeredYear = 0;
    QMap<int, int> starts;
    int dated = 0;
    schedule.forEachRow([&](RowRef, const ScheduleRow &row) {
        if (!row.holdsEmployee())
            return;
        for (const VacationPart &part : row.parts) {
            QDate start;
            if (part.period.isEmpty() || !tryParseDate(part.startText().toString(), start))
                continue;
            ++dated;
            ++starts[start.year()];
        }
    });
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        if (2 * it.value() > dated && it.key() != m_session.planningYear()
            && m_session.calendarDocuments().has(it.key())) {
            m_offeredYear = it.key();
            m_yearOfferBar->text()->setText(
                tr("Most vacations in this workbook start in %1, but the calculation uses the calendar of %2.")
                    .arg(m_offeredYear)
                    .arg(m_session.planningYear()));
            m_yearOfferBar->action()->setText(tr("Switch to %1").arg(m_offeredYear));
            break;
        }
    }
    updateNoticeBars();
}

void ListPage::acceptYearOffer()
{
    if (m_offeredYear != 0)
        setPlanningYear(m_offeredYear);
}
