// The window's side of its workbook: the controller's commands behind the list page's open and save
// buttons and the command line's FILE, the window fitted to a workbook once it is loaded, the
// question before the window closes over unsaved work, and what shows that there is such work:
// the caption's mark and the "*" of the title.
#include "app/window/main_window.h"

#include "app/card/card_page.h"
#include "app/list/list_page.h"
#include "app/product_name.h"
#include "app/widgets/guards.h"
#include "app/window/checks_controller.h"
#include "app/window/navigator.h"
#include "app/window/store_controller.h"
#include "app/window/workbook_controller.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QSessionManager>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

void MainWindow::connectWorkbook()
{
    connectGuarded(this, m_listPage, &ListPage::openWorkbookRequested, [this] { m_workbook->open(); });
    connectGuarded(this, m_listPage, &ListPage::saveRequested, [this] { m_workbook->save(); });
    connectGuarded(this, m_listPage, &ListPage::saveAsRequested, [this] { m_workbook->saveAs(); });
    connect(m_workbook, &WorkbookController::loaded, this, &MainWindow::onWorkbookLoaded);
    connect(m_workbook, &WorkbookController::saved, this, &MainWindow::onWorkbookSaved);
    connect(m_workbook, &WorkbookController::cardCommitRequested, this, [this] { m_cardPage->saveCard(); });
    connectGuarded(this, m_cardPage, &CardPage::saveWorkbookRequested, [this] { m_workbook->save(); });
#ifndef QT_NO_SESSIONMANAGER
    // The desktop's log-out asks the program before it ends it: the same question as "Х", and
    // "Отмена" (or a save that fails) cancels the log-out.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!m_session.unsavedChanges() || !manager.allowsInteraction())
            return;
        bool mayEnd = false;
        runGuarded(this, [&] { mayEnd = m_workbook->mayDropSchedule(); });
        manager.release();
        if (!mayEnd)
            manager.cancel();
    });
#endif
}

void MainWindow::openWorkbook(const QString &path)
{
    runGuarded(this, [&] {
        // The command line's FILE may be a shared schedule, as it may for the subcommands.
        if (StoreAddress::looksLikeStore(path))
            m_store->openAddress(StoreAddress::parse(path));
        else
            m_workbook->openFile(path);
    });
}

void MainWindow::startWith(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return;
    const QString path = arguments.at(1);
    // The window is painted first: the load waits until the window system shows it (a second at
    // most), so a long load starts on a window the user can already see.
    auto *waited = new QElapsedTimer;
    waited->start();
    auto *poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [this, poll, waited, path] {
        const QWindow *window = windowHandle();
        if (window && !window->isExposed() && waited->elapsed() < 1000)
            return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        repaint();
        openWorkbook(path);
    });
    poll->start();
}

void MainWindow::onWorkbookLoaded(const QStringList &notes)
{
    m_checks->restoreSettings();
    m_checks->scheduleChecks();
    resizeAfterLoad();
    m_listPage->showWorkbook();
    update();
    updateControls();
    showListTitle();
    if (!notes.isEmpty() && showNotice)
        showNotice(notes.join(QLatin1Char('\n')));
}

void MainWindow::onWorkbookSaved()
{
    // Saved from a card: the card goes on with its line as the workbook now holds it, which names
    // the row the employee went to, and the task bar goes on naming the card.
    if (m_navigator->shown() == Navigator::Page::Card) {
        if (m_session.lineChanged(m_session.cardRow()))
            m_cardPage->reopenOnStoredLine();
        updateControls();
        return;
    }
    updateControls();
    showListTitle();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Х, Alt+F4 and the desktop's close all come here: work not yet in the file is saved or
    // dropped at the user's word, and a cancelled or failed save keeps the window open.
    bool mayClose = false;
    runGuarded(this, [&] { mayClose = m_workbook->mayDropSchedule(); });
    if (!mayClose) {
        event->ignore();
        showUnsavedState();
        return;
    }
    storePlacement();
    QWidget::closeEvent(event);
}

void MainWindow::showUnsavedState()
{
    const bool unsaved = m_session.unsavedChanges();
    setWindowModified(unsaved);
    m_unsavedMark->setVisible(unsaved);
}

void MainWindow::showListTitle()
{
    // The platform adds the program's name after it.
    setWindowTitle(m_session.loaded() ? m_session.source()->name() + QStringLiteral("[*]") : ProductName);
    showUnsavedState();
}
