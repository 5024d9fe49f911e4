// MainWindow, the program's one window, is a shell: the frameless frame with its background, title,
// caption buttons and about link, its placement kept between runs, the stack of pages and the
// routing between them, and the program-wide state (the session) the pages share. What only the
// window can carry out lives beside this one: opening and saving a workbook in its controller,
// the routing of the overview, the checks and printing in files named after them; each page keeps its own widgets and behaviour, so the
// window's public side is no more than what the start-up, the pages and the tests' seams need.
#pragma once

#include "app/session.h"
#include "app/window/guards.h"
#include "app/print/print_source.h"

#include <QDate>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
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
class WorkbookController;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // `today` is the program's clock (the date of the computer when not given).
    explicit MainWindow(QWidget *parent = nullptr, std::function<QDate()> today = {});
    ~MainWindow() override;

    // The command line's FILE (arguments[1]), loaded once the window has started.
    void startWith(const QStringList &arguments);
    // Everything of "open" below the dialog: the question about unsaved work, the workbook read
    // and shown, a failure reported.
    void openWorkbook(const QString &path);
    // True once the window has started (its first activation, or its first show without one).
    bool formActivated() const { return m_formActivated; }

    // The program-wide state the pages share.
    Session &session() { return m_session; }
    const Session &session() const { return m_session; }

    // Opening and saving the workbook, with the seams of its dialogs and questions.
    WorkbookController &workbook() { return *m_workbook; }

    // Seams for the tests (the date taken as today is the session's clock): where an error or a
    // notice goes (the standard message boxes by default) and how a document or an address is
    // handed to the desktop.
    std::function<void(const QString &)> showError;
    std::function<void(const QString &)> showNotice;
    // Hands a document or an address to the desktop; false when nothing could be started for it.
    std::function<bool(const QUrl &)> openUrl;

    // Shows the message of a command that failed, naming the card's employee when it is about the
    // card; the guarded handlers of the window and its pages end here.
    void reportError(const QString &message);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // ---- the shell (main_window.cpp) ----
    void buildWindow();
    void buildCaption();
    void prepareWindow();
    void onFirstActivation();
    // One picture behind the window and the list page.
    void showBackgroundPictures();
    // Which of the window's own controls show, and the pages' rules worked out afresh.
    void updateControls();
    void reportCalendarProblems();
    void onMinimize();
    void onClose();
    // F1: the «Клавиши» list, opened on the keys of the page shown.
    void onShowKeys();
    // The list page and the window's side of its requests.
    void buildListPage();
    // The card page and the window's side of its requests.
    void connectCardPage();
    // The card of the list's selected employee.
    void onOpenCard();
    void selectRow(int row);
    // The card's "Список": back to the overview or the findings it was opened from, or to the list.
    void onCardClosed();

    // ---- the placement kept between runs (window_placement.cpp) ----
    void restorePlacement();
    // Moves a window that is mostly off every screen back onto the nearest one.
    void keepOnScreen();
    void storePlacement();

    // ---- documents handed to the desktop (desktop_documents.cpp) ----
    void onAboutLink();
    // The file link: the workbook as the user chose it, not its working copy.
    void onFileLink();
    void openSavedFolder(const QString &file);
    // openUrl, telling the user when nothing could open it.
    void openDocument(const QUrl &url);

    // ---- the workbook (workbook_routing.cpp; the commands in WorkbookController) ----
    void buildWorkbookController();
    void onWorkbookLoaded(const QStringList &notes);
    void resizeAfterLoad();
    // The title's "*" and the caption's mark while there is work the workbook does not hold yet.
    void showUnsavedState();
    // Away from a card the task bar names the workbook, as office programs do ("график.xls*").
    void showListTitle();

    // ---- the checks against the labour rules (check_routing.cpp) ----
    void buildCheckPage();
    // Runs the checks on the schedule as it stands and shows what they found.
    void runChecks();
    void rowsSwapped(RowRef a, RowRef b);
    // The same once the list has painted: a large workbook shows its list first and its findings
    // (the markers, the "Проверка" page) a moment later. Anything that needs them runs them first.
    void scheduleChecks();
    void runPendingChecks();
    // The norm and the away limits remembered for the workbook just loaded.
    void restoreCheckSettings();
    void onCheckSettingsChanged();
    // The card of the employee of this row, its worksheet chosen first.
    void openCardOfRow(RowRef row);
    // The card's "Список" after a card opened from the findings goes back to them; false otherwise.
    bool returnToChecks();
    // The checks' findings of the card's working copy, on the card's line of findings.
    void showCardFindings();
    // What "Расчёт" did, once the list shows it: how many were computed, which failed and why.
    void reportRecalculation(const std::vector<RecalcFailure> &failures);

    // ---- the overview page (overview_routing.cpp) ----
    void buildOverviewPage();
    void openOverview();
    void closeOverview();
    void openCardFromOverview(int row);
    // The card's "Список" after a card opened from the overview goes back there; false otherwise.
    bool returnToOverview();

    // ---- printing (print_commands.cpp) ----
    void buildPrintMenu();
    // The schedule as the print dialogs take it: the lines, the worksheets, the shown one, today.
    PrintSource printSource() const;

    Session m_session;

    // The shell's controls.
    BackgroundPicture *m_windowPicture = nullptr;
    QLabel *m_emblem = nullptr;
    QLabel *m_titleLabel = nullptr;            // before a load: the program and its version
    QLabel *m_yearTitleLabel = nullptr;        // after a load: the program and the planning year
    QToolButton *m_keysButton = nullptr;       // "?": the «Клавиши» list
    QLabel *m_unsavedMark = nullptr;           // beside it while there are unsaved changes
    QToolButton *m_minimizeButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    QLabel *m_helpLabel = nullptr;
    QLabel *m_aboutLink = nullptr;
    QStackedWidget *m_pages = nullptr;

    // The pages.
    ListPage *m_listPage = nullptr;
    CardPage *m_cardPage = nullptr;
    OverviewPage *m_overviewPage = nullptr;
    CheckPanel *m_checkPage = nullptr;         // "Проверка"
    WorkbookCheck *m_checks = nullptr;
    WorkbookController *m_workbook = nullptr;

    std::unique_ptr<QTemporaryDir> m_aboutDir;
    bool m_formActivated = false;
    bool m_problemsReported = false;
    bool m_cardFromOverview = false;
    bool m_cardFromChecks = false;
    bool m_checksPending = false;
};
