// The checks of the schedule against the labour rules in the window: the "Проверка" page and its
// button on the list page, the markers of the list, the card's line of findings, and running the
// checks again whenever the record list or the rules' settings change.
#include "app/main_window.h"

#include "app/card/card_page.h"
#include "app/check/check_panel.h"
#include "app/check/workbook_check.h"
#include "app/list/list_model.h"
#include "records/field_numbers.h"
#include "records/record_fields.h"
#include "records/text_conversions.h"
#include "app/window/look.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Hands the list's first paint after a load to the checks waiting for it.
class AfterPaint : public QObject {
public:
    AfterPaint(QObject *parent, std::function<void()> paintedAction)
        : QObject(parent), m_painted(std::move(paintedAction)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_painted;
};

} // namespace

// Outside any namespace: Q_INIT_RESOURCE declares the resource's initialiser at file scope.
static void initCheckResources() { Q_INIT_RESOURCE(check_resources); }

void MainWindow::buildCheckPage()
{
    initCheckResources();
    checks = new WorkbookCheck(this);
    checkPage = new CheckPanel(pages);
    pages->addWidget(checkPage);
    connect(checkPage, &CheckPanel::backRequested, this, [this] { pages->setCurrentWidget(listPage); });
    connect(pages, &QStackedWidget::currentChanged, this, [this](int page) {
        if (pages->widget(page) == listPage)
            m_cardFromChecks = false;
    });
    connectGuarded(this, checkPage, &CheckPanel::employeeChosen, &MainWindow::openCardOfLine);
    connect(checkPage, &CheckPanel::settingsChanged, this, [this] {
        guarded([this] {
            checks->setSettings(checkPage->settings());
            if (!m_session.sourcePath.isEmpty()) {
                QSettings store = Session::storedSettings();
                WorkbookCheck::storeSettings(store, QFileInfo(m_session.sourcePath).fileName(), checks->settings());
            }
            runChecks();
        });
    });

    checkButton = new QToolButton(recalculateButton->parentWidget());
    checkButton->setAutoRaise(true);
    checkButton->setIcon(QIcon(QStringLiteral(":/check/images/check.svg")));
    checkButton->setIconSize(QSize(18, 18));
    checkButton->setToolTip(QStringLiteral("Проверить график по Трудовому кодексу"));
    checkButton->setCursor(Qt::PointingHandCursor);
    checkButton->setFocusPolicy(Qt::NoFocus);
    // Left of the list page's row of commands.
    const QToolButton *leftmost = overviewButton ? overviewButton : recalculateButton;
    checkButton->setGeometry(leftmost->x() - 95, leftmost->y(), 91, leftmost->height());
    checkButton->setText(QStringLiteral("Проверка"));
    checkButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    checkButton->setFont(recalculateButton->font());
    checkButton->hide();
    connect(checkButton, &QToolButton::clicked, this, [this] {
        runPendingChecks();
        pages->setCurrentWidget(checkPage);
    });
    // A moment after the paint, so that the window system has shown it before the checks start.
    listGrid->viewport()->installEventFilter(new AfterPaint(this, [this] {
        if (m_checksPending)
            QTimer::singleShot(20, this, [this] { guarded([this] { runPendingChecks(); }); });
    }));

    listModel->findingsOf = [this](int line) { return checks->textsOf(line); };

    // Under the card's calendar, where the card's own messages show; those cover it while they last.
    QLabel *status = cardPage->status;
    cardFindings = new QLabel(status->parentWidget());
    cardFindings->setGeometry(status->geometry());
    cardFindings->setWordWrap(true);
    cardFindings->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cardFindings->setFont(status->font());
    cardFindings->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(150, 20, 20); background: rgb(255, 236, 236);"
        " border: 1px solid rgb(224, 150, 150); border-radius: 3px; padding: 1px 6px; }"));
    cardFindings->hide();
    status->raise();
}

void MainWindow::scheduleChecks()
{
    if (!checks)
        return;
    // The findings of the list before the load must not mark the new one meanwhile.
    checks->clear();
    checkPage->setFindings(checks->findings(), checks->employeesWithFindings());
    m_checksPending = true;
    // A list that does not paint soon (a hidden window, another page in front) is checked anyway.
    listGrid->viewport()->update();
    QTimer::singleShot(isVisible() ? 300 : 0, this,
                       [this] { guarded([this] { runPendingChecks(); }); });
}

void MainWindow::runPendingChecks()
{
    if (m_checksPending)
        runChecks();
}

void MainWindow::runChecks()
{
    if (!checks)
        return;
    m_checksPending = false;
    // It runs after each change of the list, a repaint at the end of a failed command among them:
    // a calendar that does not build (a broken document of the user's) leaves the list unchecked.
    try {
        if (m_session.records.isEmpty()) {
            checks->clear();
        } else {
            checks->run(m_session.records, m_session.checkCalendar());
        }
    } catch (const std::exception &) {
        checks->clear();
    }
    checkPage->setFindings(checks->findings(), checks->employeesWithFindings());
    listGrid->viewport()->update();
}

void MainWindow::linesSwapped(int a, int b)
{
    if (!checks)
        return;
    checks->swapLines(a, b);
    checkPage->setFindings(checks->findings(), checks->employeesWithFindings());
    listGrid->viewport()->update();
}

void MainWindow::restoreCheckSettings()
{
    QStringList names;
    for (const SheetEntry &entry : m_session.sheets)
        names.append(entry.caption);
    QSettings store = Session::storedSettings();
    checks->setSettings(WorkbookCheck::storedSettings(store, QFileInfo(m_session.sourcePath).fileName()));
    checkPage->setSheets(names);
    checkPage->setSettings(checks->settings());
}

void MainWindow::openCardOfLine(qsizetype line)
{
    if (line < 0 || line >= m_session.records.size())
        return;
    int sheet = -1;
    tryParseInteger(splitRecord(m_session.records.at(line)).field(Field::SheetIndex), sheet);
    for (size_t item = 0; item < m_session.sheets.size(); ++item) {
        if (m_session.sheets[item].sheetIndex != sheet)
            continue;
        sheetSelector->setCurrentIndex(int(item));
        onSheetChosen();
        if (line < m_session.firstLine || line > m_session.lastLine)
            return;
        selectRow(int(line - m_session.firstLine + 1));
        onOpenCard();
        m_cardFromChecks = pages->currentWidget() == cardPage;
        return;
    }
}

bool MainWindow::returnToChecks()
{
    if (!m_cardFromChecks)
        return false;
    m_cardFromChecks = false;
    // The card may have been saved: the findings are those of the record list as it is now.
    runChecks();
    pages->setCurrentWidget(checkPage);
    return true;
}

void MainWindow::showCardFindings()
{
    if (!cardFindings)
        return;
    std::vector<Finding> findings;
    try {
        findings = checks->employeeFindings(m_session.computation.workingCopy, m_session.checkCalendar());
    } catch (const std::exception &) {
        findings.clear();
    }
    const QString text = findingsStatusText(findings);
    QStringList all;
    for (const Finding &finding : findings)
        all.append(finding.text);
    cardFindings->setText(text);
    cardFindings->setToolTip(all.join(QChar(u'\n')));
    cardFindings->setVisible(!text.isEmpty());
}
