// MainWindow, the program's one window: the frame, the pages and the routing between them, the
// program-wide state (the session) and the commands only the window can carry out (opening and
// saving a workbook, the overview, the checks, printing); each page keeps its own behaviour.
#pragma once

#include "app/session.h"
#include "app/window/guards.h"
#include "app/print/print_source.h"
#include "import/workbook_loader.h"
#include "import/workbook_save.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QSettings;
class QStackedWidget;
class QTemporaryDir;
class QUrl;
class QToolButton;
class CardPage;
class BackgroundPicture;
class ListPage;
class OverviewPage;
class CheckPanel;
class WorkbookCheck;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `today` is the program's clock (the date of the computer when not given).
    explicit MainWindow(QWidget *parent = nullptr, std::function<QDate()> today = {});
    ~MainWindow() override;

    // ---- start-up and the window ----
    void prepareWindow();
    void onFirstActivation();
    void showBackgroundPictures();
    void onMinimize();
    void onClose();
    void onAboutLink();
    void onFileLink();
    bool formActivated() const { return m_formActivated; }

    // ---- control-state rules ----
    void updateControls();

    // ---- loading ----
    void onOpenWorkbook();                      // the open dialog, then openWorkbook
    void openWorkbook(const QString &path);   // everything below the dialog, guarded
    // The command line's FILE (arguments[1]), loaded once the window has started.
    void startWith(const QStringList &arguments);

    // ---- commands of the list page ----
    // The card of the list's selected employee.
    void onOpenCard();
    // The list's selected employee (from 1), whom the card's navigation walks.
    int selectedRow() const;
    void selectRow(int row);
    void onSaveWorkbook();                           // main_window_save.cpp

    // ---- program-wide state ----
    Session &session() { return m_session; }
    const Session &session() const { return m_session; }

    // Seams for the tests (the date taken as today is the session's clock): the file the open dialog returns (empty:
    // cancelled), where an error or a notice goes (the standard message boxes by default) and how
    // a document or an address is handed to the desktop.
    std::function<QString()> chooseWorkbook;
    // The save dialog, given the proposed path (empty: cancelled), and a yes/no question.
    std::function<QString(const QString &proposed)> chooseSaveFile;
    std::function<bool(const QString &question)> confirm;
    std::function<void(const QString &)> showError;
    std::function<void(const QString &)> showNotice;
    // Hands a document or an address to the desktop; false when nothing could be started for it.
    std::function<bool(const QUrl &)> openUrl;
    // openUrl, telling the user when nothing could open it.
    void openDocument(const QUrl &url);

    // Runs one handler: an exception ends it and its message is shown; none leaves the handler.
    template <class F> void guarded(F &&f) { runGuarded(this, std::forward<F>(f)); }
    // Shows the message of a command that failed, naming the card's employee when it is about the card.
    void reportError(const QString &message);

    // ---- controls outside the pages ----
    BackgroundPicture *windowPicture = nullptr;
    QLabel *emblem = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *yearTitleLabel = nullptr;
    QToolButton *minimizeButton = nullptr;
    QToolButton *closeButton = nullptr;
    QLabel *aboutLink = nullptr;
    QLabel *helpLabel = nullptr;
    QStackedWidget *pages = nullptr;

    // The schedule as the print dialogs take it: the lines, the worksheets, the shown one, today.
    PrintSource printSource() const;

    // ---- the overview page (main_window_overview.cpp) ----
    OverviewPage *overviewPage = nullptr;
    void openOverview();
    void closeOverview();
    void openCardFromOverview(int lineIndex);
    // The card's "Список" after a card opened from the overview goes back there; false otherwise.
    bool returnToOverview();

    // ---- the card page (app/card/): the window brings it to the front and routes its requests ----
    CardPage *cardPage = nullptr;

    // ---- the checks against the labour rules (main_window_check.cpp) ----
    WorkbookCheck *checks = nullptr;
    CheckPanel *checkPage = nullptr;          // "Проверка", a page of its own
    void buildCheckPage();
    // Runs the checks on the record list as it stands and shows what they found.
    void runChecks();
    void linesSwapped(int a, int b);
    // The same once the list has painted: a large workbook shows its list first and its findings
    // (the markers, the "Проверка" page) a moment later. Anything that needs them runs them first.
    void scheduleChecks();
    void runPendingChecks();
    // The norm and the away limits remembered for the workbook just loaded.
    void restoreCheckSettings();
    // The card of the employee at this index of the record list, its worksheet chosen first.
    void openCardOfLine(qsizetype line);
    // The card's "Список" after a card opened from the findings goes back to them; false otherwise.
    bool returnToChecks();
    // The checks' findings of the card's working copy, on the card's line of findings.
    void showCardFindings();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    // The list page and the window's side of its requests.
    void buildListPage();
    void buildOverviewPage();
    void buildPrintMenu();
    void restorePlacement();
    // Moves a window that is mostly off every screen back onto the nearest one.
    void keepOnScreen();
    void storePlacement();
    // The card page and the window's side of its requests.
    void connectCardPage();
    // The card's "Список": back to the overview or the findings it was opened from, or to the list.
    void onCardClosed();
    void loadWorkbookFile(const QString &path);
    void commitLoad(LoadResult &&result);
    void resizeAfterLoad();
    void openSavedFolder(const QString &file);
    // What "Расчёт" did, once the list shows it: how many were computed, which failed and why.
    void reportRecalculation(const std::vector<RecalcFailure> &failures);
    void reportCalendarProblems();


    Session m_session;
    ListPage *m_listPage = nullptr;
    std::unique_ptr<QTemporaryDir> m_aboutDir;
    bool m_formActivated = false;
    bool m_problemsReported = false;
    bool m_cardFromOverview = false;
    bool m_cardFromChecks = false;
    bool m_checksPending = false;
};
