// MainWindow, the program's one window, is a shell: the frameless frame with its background, title,
// caption buttons and about link, its placement kept between runs, the stack of pages, and the
// wiring of the pages' requests to whoever carries them out. That is split by responsibility: the
// workbook's controller opens and saves the workbook and asks before unsaved work is dropped, the
// checks' controller runs the labour rules' checks and shows their findings, and the navigator
// knows which page shows and where the card's "Список" returns to. The window's public side is no
// more than what the start-up, the pages and the tests' seams need.
#pragma once

#include "app/session.h"
#include "app/print/print_source.h"

#include <QDate>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSizeGrip;
class QSpacerItem;
class QStackedWidget;
class QTemporaryDir;
class QUrl;
class QToolButton;
class CardPage;
class BackgroundPicture;
class ChecksController;
class ListPage;
class Navigator;
class OverviewPage;
class CheckPanel;
class StoreController;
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
    // Opening a shared schedule and keeping it in step with the store, with the seams of its dialogs.
    StoreController &store() { return *m_store; }

    // Seams for the tests (the date taken as today is the session's clock): where an error or a
    // notice goes (the standard message boxes by default) and how a document or an address is
    // handed to the desktop.
    std::function<void(const QString &)> showError;
    std::function<void(const QString &)> showNotice;
    // Hands a document or an address to the desktop; false when nothing could be started for it.
    std::function<bool(const QUrl &)> openUrl;

    // Shows the message of a command that failed, naming the card's employee when it is about the
    // card; the guarded handlers of the window, its controllers and its pages end here.
    void reportError(const QString &message);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // ---- the shell (main_window.cpp) ----
    void buildWindow();
    void buildCaption();
    void buildPages();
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
    // "Otpusk 2027": the caption names the year the periods are computed for.
    void showPlanningYear(int year);

    // ---- the frame's layout and shape (window_frame.cpp) ----
    void layOutFrame();
    // The bands above and below the pages and the caption's right edge, as before a load or after.
    void setFrameBands(bool loaded);
    // What the window holds beyond its visible part, right and below; the least size follows.
    void setShapeMargin(QSize margin);
    // The shape of a window restored to a stored placement.
    void fitShapeToPlacement();
    // A loaded workbook shown: the window grows (its visible part does not) and the pages move down.
    void resizeAfterLoad();
    // The window's rounded shape, cut to the part of it that shows.
    void cutShape();

    // ---- the pages' requests wired to who carries them out (page_wiring.cpp) ----
    void connectListPage();
    void connectCardPage();
    void connectCheckPage();
    void connectOverviewPage();
    // What "Расчёт" did, once the list shows it: how many were computed, which failed and why.
    void reportRecalculation(const std::vector<RecalcFailure> &failures);
    // The overview of the worksheet the list shows, in front.
    void openOverview();
    // The card of the overview's row `row` (from 0 among the worksheet's rows).
    void openCardFromOverview(int row);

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
    void connectWorkbook();
    void onWorkbookLoaded(const QStringList &notes);
    void onWorkbookSaved();
    // The title's "*" and the caption's mark while there is work the workbook does not hold yet.
    void showUnsavedState();
    // Away from a card the task bar names the workbook, as office programs do ("график.xls*").
    void showListTitle();

    // ---- a shared schedule (store_routing.cpp; the commands in StoreController) ----
    void connectStore();

    // ---- printing (print_commands.cpp) ----
    void buildPrintMenu();
    // The schedule as the print dialogs take it: the lines, the worksheets, the shown one, today.
    PrintSource printSource() const;

    Session m_session;

    // The shell's controls.
    BackgroundPicture *m_windowPicture = nullptr;
    QLabel *m_emblem = nullptr;
    QLabel *m_titleLabel = nullptr;      // before a load: the program and its version
    QLabel *m_yearTitleLabel = nullptr;  // after a load: the program and the planning year
    QToolButton *m_keysButton = nullptr; // "?": the «Клавиши» list
    QLabel *m_unsavedMark = nullptr;     // beside it while there are unsaved changes
    QToolButton *m_minimizeButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    QLabel *m_helpLabel = nullptr;
    QLabel *m_aboutLink = nullptr;
    QStackedWidget *m_pages = nullptr;
    QSizeGrip *m_sizeGrip = nullptr; // the bottom right corner, to drag the window larger

    // The frame's layout: the caption over the pages over the foot.
    QGridLayout *m_frameLayout = nullptr;
    QHBoxLayout *m_captionRow = nullptr;
    QSpacerItem *m_closeGap = nullptr; // between "-" and "Х"
    // What the window holds beyond its shape, right and below: nothing before a load.
    QSize m_shapeMargin;

    // The pages.
    ListPage *m_listPage = nullptr;
    CardPage *m_cardPage = nullptr;
    OverviewPage *m_overviewPage = nullptr;
    CheckPanel *m_checkPage = nullptr; // "Проверка"

    // Who carries out what the pages ask for.
    Navigator *m_navigator = nullptr;
    WorkbookController *m_workbook = nullptr;
    StoreController *m_store = nullptr;
    ChecksController *m_checks = nullptr;

    std::unique_ptr<QTemporaryDir> m_aboutDir;
    bool m_formActivated = false;
    bool m_problemsReported = false;
};
