// The overview page built and refreshed: the title and the busiest day, the zoom and the exports,
// the chart. It reads the window's schedule in place, so a refresh after a save or a reordering
// shows the rows as they are, not as they were when the page was opened.
#include "app/overview/overview_page.h"

#include "app/overview/absence_chart.h"
#include "app/overview/overview_export.h"
#include "import/schedule_export.h"
#include "app/print/document_progress_dialog.h"
#include "records/text_conversions.h"
#include "app/widgets/background_picture.h"
#include "app/widgets/enter_presses.h"
#include "app/widgets/guards.h"
#include "app/widgets/key_table.h"
#include "app/widgets/look.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QAction>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The colours' names under the chart.
class LegendStrip : public QWidget {
public:
    explicit LegendStrip(QWidget *parent) : QWidget(parent)
    {
        setFixedHeight(AbsenceChartPainter::LegendHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        AbsenceChartPainter::paintLegend(painter, rect());
    }
};

QToolButton *textButton(QWidget *parent, const QString &text, const QString &hint, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setFont(fontOf(QStringLiteral("Tahoma"), 11, true));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(false);
    // The style draws no focus on a tool button: the frame says where Space will press.
    button->setStyleSheet(QStringLiteral("QToolButton:focus { border: 2px solid rgb(0, 0, 128); border-radius: 3px;"
                                         " padding: 1px 4px; background: rgb(240, 251, 255); }"));
    pressWithEnter(button);
    return button;
}

} // namespace

OverviewPage::OverviewPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("overviewPage"));
    setAccessibleName(tr("Overview"));
    auto *fill = new QHBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *background = new BackgroundPicture(this);
    background->setTrim(BackgroundPicture::Trim::PageEdge);
    fill->addWidget(background);

    auto *column = new QVBoxLayout(background);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(6);

    auto *bar = new QHBoxLayout;
    m_title = new QLabel(background);
    m_title->setFont(fontOf(QStringLiteral("Verdana"), 13, true));
    bar->addWidget(m_title, 1);

    auto *zoomCaption = new QLabel(tr("Zoom:"), background);
    zoomCaption->setFont(fontOf(QStringLiteral("Verdana"), 11));
    bar->addWidget(zoomCaption);
    m_zoom = new QComboBox(background);
    m_zoom->setObjectName(QStringLiteral("overviewZoom"));
    m_zoom->setFont(fontOf(QStringLiteral("Verdana"), 11));
    m_zoom->addItems({tr("Year"), tr("Half a year"), tr("Quarter"), tr("Month")});
    m_zoom->setToolTip(
        QStringLiteral("%1 (%2 – %3)")
            .arg(tr("How many days the width shows"), keyText(KeyCommand::ZoomYear), keyText(KeyCommand::ZoomMonth)));
    zoomCaption->setBuddy(m_zoom);
    bar->addWidget(m_zoom);

    m_pngButton =
        textButton(background, tr("PNG"), tr("Save the overview as a picture"), QStringLiteral("exportPngButton"));
    m_pdfButton =
        textButton(background, tr("PDF"), tr("Save the overview for printing"), QStringLiteral("exportPdfButton"));
    m_backButton = textButton(background, tr("List"), withKey(tr("Back to the list"), KeyCommand::OverviewBack),
                              QStringLiteral("overviewBackButton"));
    for (QToolButton *button : {m_pngButton, m_pdfButton, m_backButton})
        bar->addWidget(button);
    column->addLayout(bar);

    m_summary = new QLabel(background);
    m_summary->setObjectName(QStringLiteral("overviewSummary"));
    m_summary->setFont(fontOf(QStringLiteral("Verdana"), 11));
    column->addWidget(m_summary);

    m_chart = new AbsenceChart(background);
    m_chart->setObjectName(QStringLiteral("absenceChart"));
    column->addWidget(m_chart, 1);
    column->addWidget(new LegendStrip(background));

    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < int(std::size(ZoomDays)))
            m_chart->setVisibleDays(ZoomDays[index]);
    });
    connect(m_backButton, &QToolButton::clicked, this, &OverviewPage::backRequested);
    connectGuarded(this, m_pngButton, &QToolButton::clicked, [this] { exportAs(QStringLiteral("png")); });
    connectGuarded(this, m_pdfButton, &QToolButton::clicked, [this] { exportAs(QStringLiteral("pdf")); });
    connect(m_chart, &AbsenceChart::employeeActivated, this, &OverviewPage::employeeActivated);
    // The page's keys work wherever the focus is while the page is shown (a window without a
    // frame may hold the focus nowhere after a page switch).
    const auto pageKey = [this](KeyCommand command, const char *name, auto action) {
        connect(addKeyAction(this, command, Qt::WindowShortcut, name), &QAction::triggered, this, [this, action] {
            if (isVisible())
                action();
        });
    };
    pageKey(KeyCommand::OverviewBack, "overviewBackKey", [this] { emit backRequested(); });
    const KeyCommand zooms[] = {KeyCommand::ZoomYear, KeyCommand::ZoomHalfYear, KeyCommand::ZoomQuarter,
                                KeyCommand::ZoomMonth};
    static_assert(std::size(zooms) == std::size(ZoomDays));
    for (int step = 0; step < int(std::size(ZoomDays)); ++step)
        pageKey(zooms[step], "zoomKey", [this, step] { m_zoom->setCurrentIndex(step); });
    setTabOrder(m_zoom, m_pngButton);
    setTabOrder(m_pngButton, m_pdfButton);
    setTabOrder(m_pdfButton, m_backButton);
    setTabOrder(m_backButton, m_chart);
}

void OverviewPage::showDepartment(const Schedule &schedule, int sheet, const ProductionCalendar &calendar,
                                  const QString &sheetName, const AwayLimit &awayLimit)
{
    m_schedule = &schedule;
    m_sheet = sheet;
    m_calendar = &calendar;
    m_sheetName = sheetName;
    m_awayLimit = awayLimit;
    refresh();
}

void OverviewPage::refresh()
{
    if (!m_schedule || !m_calendar)
        return;
    static const Worksheet none;
    const bool shown = m_sheet >= 0 && size_t(m_sheet) < m_schedule->worksheets.size();
    const Worksheet &sheet = shown ? m_schedule->worksheets[size_t(m_sheet)] : none;
    m_absences = DepartmentAbsences::build(sheet, *m_calendar);
    m_ghosts = PlannedGhosts::build(sheet, m_absences, *m_calendar);
    m_allowedAway.reset();
    if (m_awayLimit.isSet())
        m_allowedAway = m_awayLimit.allowed(int(m_absences.employees().size()));
    m_chart->setGhosts(&m_ghosts);
    m_chart->setAbsences(&m_absences, m_calendar, m_allowedAway);
    m_title->setText(title());
    m_summary->setText(summaryText());
}

QString OverviewPage::title() const
{
    return tr("%1: the vacations of %2").arg(m_sheetName).arg(m_absences.year());
}

QString OverviewPage::summaryText() const
{
    const int employees = int(m_absences.employees().size());
    if (m_absences.mostAwayDay() < 0)
        return tr("Employees: %1. Nobody is away in %2.").arg(employees).arg(m_absences.year());
    QString text = tr("Employees: %1. Most away at once: %2 (%3)")
                       .arg(employees)
                       .arg(m_absences.mostAway())
                       .arg(formatDate(m_absences.dateOf(m_absences.mostAwayDay())));
    if (m_allowedAway) {
        const auto &away = m_absences.awayPerDay();
        const auto over = std::count_if(away.begin(), away.end(), [this](int n) { return n > *m_allowedAway; });
        text += over > 0 ? tr(". Allowed: %1, exceeded on %2 days.").arg(*m_allowedAway).arg(over)
                         : tr(". Allowed: %1, never exceeded.").arg(*m_allowedAway);
    }
    return text;
}

void OverviewPage::exportAs(const QString &suffix)
{
    if (!m_calendar || !chooseExportFile)
        return;
    // A worksheet's name may hold characters a file name cannot; the user sees the proposal.
    QString sheet = m_sheetName;
    for (QChar &c : sheet)
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = QChar(u'_');
    const QString proposed = proposedExportPath + QStringLiteral("_") + sheet + QStringLiteral("_")
                             + QString::number(m_absences.year()) + QChar(u'.') + suffix;
    const QString filter = suffix == QStringLiteral("png") ? tr("PNG pictures (*.png)") : tr("PDF documents (*.pdf)");
    const QString path = chooseExportFile(proposed, filter);
    if (path.isEmpty())
        return;
    checkSaveTarget(path, workbookFiles);
    const OverviewDocument document{m_absences, *m_calendar, title(), summaryText(), m_allowedAway, &m_ghosts};
    if (suffix == QStringLiteral("png")) {
        writeOverviewPng(document, path);
    } else {
        DocumentProgressDialog progress(this, progressDelayMs);
        writeOverviewPdf(document, path, progress.callback());
    }
}
