// The overview page's part of the window: opening it for the shown worksheet, back to the list,
// and a double click on an employee opening the card, whose "Список" then returns to the overview.
#include "main_window.h"

#include "overview/absence_chart.h"
#include "overview/overview_page.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>

void TMF::buildOverviewPage()
{
    overviewPage = new OverviewPage(PCM);
    PCM->addWidget(overviewPage);
    overviewPage->guarded = [this](const std::function<void()> &run) { guarded(run); };
    overviewPage->chooseExportFile = [this](const QString &proposed, const QString &filter) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить обзор"), proposed, filter);
    };
    connect(overviewPage, &OverviewPage::backRequested, this, [this] { guarded([this] { closeOverview(); }); });
    connect(overviewPage, &OverviewPage::employeeActivated, this,
            [this](int lineIndex) { guarded([this, lineIndex] { openCardFromOverview(lineIndex); }); });

    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (PCM->currentWidget() == TS1 && SB_Overview->isVisible())
            guarded([this] { openOverview(); });
    });
}

void TMF::openOverview()
{
    if (SrcPath.isEmpty())
        return;
    const QFileInfo source(SrcPath);
    overviewPage->proposedExportPath = source.absolutePath() + QChar(u'/') + source.completeBaseName();
    overviewPage->showDepartment(records, FirstLine, LastLine, calendar, CB->currentText(), std::nullopt);
    m_cardFromOverview = false;
    PCM->setCurrentWidget(overviewPage);
    overviewPage->chart()->setFocus();
}

void TMF::closeOverview()
{
    m_cardFromOverview = false;
    PCM->setCurrentWidget(TS1);
    UpdateControls();
}

void TMF::openCardFromOverview(int lineIndex)
{
    if (lineIndex < FirstLine || lineIndex > LastLine)
        return;
    selectRow(lineIndex - FirstLine + 1);
    SGDblClick();
    m_cardFromOverview = true;
}

bool TMF::returnToOverview()
{
    if (!m_cardFromOverview)
        return false;
    m_cardFromOverview = false;
    // The card may have been saved: the overview is drawn again from the record list.
    overviewPage->refresh();
    PCM->setCurrentWidget(overviewPage);
    return true;
}
