// The list page: the workbook's file and worksheet, the planning year, one row per employee of the
// shown worksheet, and the commands over the whole list (move an employee up or down, recalculate
// everything) with the bars below it that offer the next step. What only the window can do (open
// or save a workbook, the overview, the checks, a card) the page asks for by a signal.
#pragma once

#include "calendar/recalculate_all.h"
#include "import/schedule_source.h"
#include "records/schedule.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class BackgroundPicture;
class ClickLabel;
class ListModel;
class NoticeBar;
class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;
class Session;

class ListPage : public QWidget {
    Q_OBJECT
public:
    explicit ListPage(Session &session, QWidget *parent = nullptr);

    // ---- what the list shows ----
    int employeeCount() const; // of the shown worksheet
    // The selected employee's row, from 1 (1 while the worksheet has none).
    int selectedRow() const;
    // The shown worksheet as the selector names it, and its own number in the workbook (-1: none).
    QString sheetCaption() const;
    int shownSheetIndex() const;

    // ---- commands of the window ----
    void selectRow(int row);
    // The worksheet at this item of the selector shown, as when the user chooses it.
    void showSheet(int item);
    // A new schedule under the grid, from its source (nothing shown of it until showWorkbook).
    void replaceSchedule(Schedule schedule, std::unique_ptr<ScheduleSource> source);
    // The schedule read again from the source shown (a shared store's schedule imported anew).
    void rereadSchedule(Schedule schedule);
    // The session's workbook just loaded: its file, its worksheets with the first one shown, the
    // end dates counted as of the planning year, the offer of the year it plans.
    void showWorkbook();
    // The session's workbook named above the list, as after a save under another name.
    void showFileLink();
    // A widget shown over the middle of the page, above its controls, until it is deleted: what
    // a load shows while it reads.
    void showOverPage(QWidget *overlay);
    // The shown rows have new texts (a recalculation, a card's commit): repainted at their new heights.
    void showChangedLines();
    // The checks' findings changed: the markers are painted again.
    void refreshMarkers();
    // The checks' sentences about the employee of a row, for the markers.
    void setFindingsSource(std::function<QStringList(RowRef row)> findingsOf);
    // The planning year chosen (in the selector or by the year offer); a year without a known
    // calendar changes nothing.
    void setPlanningYear(int year);
    // The bar saying what the save wrote, with the way to the file's folder.
    void showSaved(const QString &file, const QString &message);
    // The entries of the "Печать" button, their shortcuts working on the page.
    void setPrintMenu(QMenu *menu);
    // The selected employee swapped with the next employee down (step > 0) or up (step < 0), past
    // the rows that hold none; nothing past either end, and nothing for a row that holds no employee.
    void moveSelected(int step);
    void setPicture(const QString &resource);
    // Which controls show and which apply, from the session's rules.
    void updateControls();

    void reportError(const QString &message) { emit failed(message); }

signals:
    void openWorkbookRequested();
    void openStoreRequested();    // «Открыть общий график…»: a schedule in a store
    void workbookFileRequested(); // the file link: the workbook as the user chose it
    void saveRequested();         // "Запись": into the loaded workbook
    void saveAsRequested();       // "Записать как…": into a file the user chooses
    void overviewRequested();
    void checksRequested();
    void cardRequested(int row);
    void savedFolderRequested(const QString &file);
    // The selection or the shown lines changed: every page's controls follow.
    void stateChanged();
    // Before the list paints rows with new texts: the checks run on them first.
    void linesChanged();
    // Two rows changed places: their findings go with them.
    void rowsSwapped(RowRef first, RowRef second);
    void planningYearChanged(int year);
    // Every line recalculated (those that failed named), the list already repainted.
    void recalculated(const std::vector<RecalcFailure> &failures);
    void gridPainted();
    void failed(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands();
    void buildGrid();
    void layOutPage();
    // The file's name, shortened in the middle to the room left of the commands.
    void fitFileLink();
    // The grid's column widths, the names' taking what a larger window gives the list.
    void fitColumns();
    // The list's width in a window of the start size, where its columns have the widths drawn.
    static constexpr int GridWidthAtStart = 787;
    void buildYearSelector();
    void buildNoticeBars();
    void buildSearch();
    void buildSaveMenu();
    void setupKeys();
    void setupTabOrder();
    void onSheetChosen();
    void onListRowChosen();
    void onOpenCard();
    void onMoveUp();
    void onMoveDown();
    void onRecalculateAll();
    void sizeRows(int first, int last);
    void offerYearOf(const Schedule &schedule);
    void acceptYearOffer();
    void updateNoticeBars();

    // ---- finding an employee (list_search.cpp) ----
    // Ctrl+F: the search field takes the keys, its text selected for a new one.
    void onFind();
    // Each keystroke: the first employee found from the selected one on.
    void onSearchEdited();
    // F3 and Shift+F3: the next or the previous employee found, round the workbook.
    void findNext(int step);
    // The employee found `step` away from the selected one (the selected one too, `including`).
    void searchFrom(int step, bool including);
    // Enter in the search field: the card of the employee found.
    void onSearchEntered();
    void onLeaveSearch();
    // The employee of `row` selected, its worksheet shown first.
    void showFoundRow(RowRef row);
    // A letter or a digit typed in the list begins a search with it; false for any other key.
    bool startSearchWith(const QKeyEvent *event);
    void showSearchStatus(int position, int count);

    Session &m_session;
    BackgroundPicture *m_picture = nullptr;
    QToolButton *m_openButton = nullptr;
    ClickLabel *m_fileLink = nullptr;
    QComboBox *m_sheetSelector = nullptr;
    QLabel *m_yearLabel = nullptr;
    QComboBox *m_yearSelector = nullptr;
    QTableView *m_grid = nullptr;
    ListModel *m_model = nullptr;
    QToolButton *m_moveUpButton = nullptr;
    QToolButton *m_moveDownButton = nullptr;
    QToolButton *m_recalculateButton = nullptr;
    QToolButton *m_saveButton = nullptr;     // "Запись", its menu "Записать как…"
    QAction *m_saveAction = nullptr;         // Ctrl+S
    QAction *m_saveAsAction = nullptr;       // Ctrl+Shift+S
    QToolButton *m_overviewButton = nullptr; // the worksheet's year at a glance
    QToolButton *m_checkButton = nullptr;    // the checks against the labour rules
    QToolButton *m_printButton = nullptr;    // the T-7 and the notices
    QLineEdit *m_searchField = nullptr;      // a name or a personnel number, on every worksheet
    QLabel *m_searchStatus = nullptr;        // "2 из 5", "не найдено"
    NoticeBar *m_yearOfferBar = nullptr;     // "most periods start in YYYY: switch?"
    NoticeBar *m_recalcOfferBar = nullptr;   // "Пересчитать для YYYY" after a change of year
    NoticeBar *m_savedBar = nullptr;         // the saved file, with "Открыть папку"
    int m_offeredYear = 0;
    QString m_savedFile; // the file the last save wrote, while its bar stands
};
