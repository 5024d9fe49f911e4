// The window's workbook: opening one (the dialog, the load and its progress), writing the schedule
// into it ("Запись", Ctrl+S: in place, its backup kept) or elsewhere ("Записать как…", after
// which the window works on the file written), and the question asked before anything that is not
// yet in the file would be dropped (closing the window, opening another workbook). The window owns
// it and routes its commands here; its dialogs and questions are seams the tests replace.
#pragma once

#include "import/workbook_file.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class ListPage;
struct SaveReport;
class QWidget;
class Session;

class WorkbookController : public QObject {
    Q_OBJECT
public:
    enum class SaveChoice { Save, Discard, Cancel };

    WorkbookController(Session &session, ListPage *listPage, QWidget *window);

    // ---- seams for the tests; unset, the standard dialogs and message boxes ----
    // The open dialog (empty: cancelled).
    std::function<QString()> chooseWorkbook;
    // The dialog of "Записать как…", given the proposed path (empty: cancelled).
    std::function<QString(const QString &proposed)> chooseSaveFile;
    // A yes/no question: replace an existing file, write over a workbook changed on disk.
    std::function<bool(const QString &question)> confirm;
    // "Сохранить изменения в «…»?" with Сохранить / Не сохранять / Отмена.
    std::function<SaveChoice(const QString &question)> askToSave;
    // How long a load or a save runs before its progress shows with «Отмена», in milliseconds.
    int progressDelay = 500;

    // ---- the commands (each throws what ends it, for the window's guard) ----
    // The open button and Ctrl+O: the question, the dialog, the load.
    void open();
    // The question, then the load of path (the command line's FILE).
    void openFile(const QString &path);
    // "Запись" and Ctrl+S, on the list or on a card: a card with unsaved changes goes into the
    // schedule first, as the question's «Сохранить» has it, then the schedule into the loaded
    // workbook.
    void save();
    // "Записать как…": into a file the user chooses, never the loaded workbook or its working
    // copy; the file written becomes the window's workbook.
    void saveAs();
    // Before the schedule is closed or replaced: true when it may go (nothing unsaved; saved at
    // the user's word; or the user chose not to save), false when the step must not go on (the
    // user cancelled, or refused to write over a workbook changed on disk). A failed save throws.
    bool mayDropSchedule();

    // The files no output of the window may replace: the loaded workbook and its working copy.
    QStringList workbookFiles() const;

signals:
    // A workbook was loaded into the session, for the window to show; `notes` are what the load
    // could not take in.
    void loaded(const QStringList &notes);
    // The schedule was written; the session goes on with the file written.
    void saved();
    // The card's unsaved changes go into the schedule now: a save follows.
    void cardCommitRequested();

private:
    void loadFile(const QString &path);
    // The save into the loaded workbook; false when the user would not write over a workbook
    // changed on disk or cancelled the save.
    bool saveInPlace();
    // The card's unsaved changes into the record list, before a save writes it.
    void commitOpenCard();
    // The session on the file a save just wrote.
    void goOnWith(const QString &file, const SaveReport &report);
    bool ask(const QString &question);
    SaveChoice askSaveChanges(const QString &question);

    Session &m_session;
    ListPage *m_listPage;
    QWidget *m_window;
};
