// The planning year: the selector beside the worksheet selector, the calendar built for the chosen
// year, the choice kept between runs, and the offer to switch when a workbook plans another year.
#include "main_window.h"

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

    YearOffer = new QFrame(page);
    YearOffer->setGeometry(84, 480, 787, 20);
    YearOffer->setStyleSheet(QStringLiteral(
        "QFrame { background: rgb(255, 248, 214); border: 1px solid rgb(222, 200, 120);"
        " border-radius: 3px; } QLabel { border: none; background: transparent; }"));
    auto *row = new QHBoxLayout(YearOffer);
    row->setContentsMargins(6, 0, 2, 0);
    row->setSpacing(6);
    YearOfferText = new QLabel(YearOffer);
    YearOfferText->setFont(font);
    YearOfferAccept = new QPushButton(YearOffer);
    YearOfferAccept->setFont(font);
    YearOfferAccept->setCursor(Qt::PointingHandCursor);
    YearOfferAccept->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid rgb(40, 83, 172); border-radius: 3px; padding: 0 8px;"
        " background: white; color: rgb(40, 83, 172); } QPushButton:hover { background: rgb(230, 240, 255); }"));
    YearOfferDismiss = new QToolButton(YearOffer);
    YearOfferDismiss->setText(QStringLiteral("×"));
    YearOfferDismiss->setAutoRaise(true);
    YearOfferDismiss->setToolTip(QStringLiteral("Оставить год как есть"));
    YearOfferDismiss->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
    row->addWidget(YearOfferText, 1);
    row->addWidget(YearOfferAccept);
    row->addWidget(YearOfferDismiss);
    YearOffer->hide();
    connect(YearOfferAccept, &QPushButton::clicked, this, [this] { guarded([this] { acceptYearOffer(); }); });
    connect(YearOfferDismiss, &QToolButton::clicked, this, [this] {
        m_offeredYear = 0;
        YearOffer->hide();
    });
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
    // An offer still on show is asked again against the new year (and goes once it is taken).
    if (!YearOffer->isHidden())
        offerYearOf(records);
}

void TMF::offerYearOf(const QStringList &lines)
{
    m_offeredYear = 0;
    YearOffer->hide();
    QMap<int, int> starts;
    int dated = 0;
    for (const QString &line : lines) {
        const TSepRec rec = SplitRec(line);
        if (IsHeaderLine(rec))
            continue;
        for (int k = 1; k <= Field::MaxPeriods; ++k) {
            QDate start;
            if (!TryStrToDate(rec.field(Field::period(k)).left(10), start))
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
            YearOffer->show();
            YearOffer->raise();
            return;
        }
    }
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
