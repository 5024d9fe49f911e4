#include "app/window/workbook_controller.h"

#include "app/list/list_page.h"
#include "app/session.h"
#include "app/widgets/guards.h"
#include "app/window/cancellable_progress.h"
#include "records/workbook_settings.h"
#include "import/load_xls.h"
#include "import/schedule_export.h"
#include "import/workbook_file.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

WorkbookController::WorkbookController(Session &session, ListPage *listPage, QWidget *window)
    : QObject(window), m_session(session), m_listPage(listPage), m_window(window)
{}

QStringList WorkbookController::workbookFiles() const
{
    return m_session.loaded() ? m_session.source()->protectedFiles() : QStringList();
}

// ---- opening ----

void WorkbookController::open()
{
    if (!mayDropSchedule())
        return;
    const QString path = chooseWorkbook
                             ? chooseWorkbook()
                             : QFileDialog::getOpenFileName(
                                 m_window, tr("Choose a file"),
                                 m_session.loaded() ? QFileInfo(m_session.sourcePath()).path() : QString(),
                                 tr("Excel workbooks (*.xls *.xlsx)") + QStringLiteral(";;") + tr("All files (*)"));
    // The keys go back to the window when the dialog closes, so Ctrl+P or F9 work at once even on
    // a desktop that does not give the focus back by itself.
    m_window->activateWindow();
    if (path.isEmpty())
        return;
    loadFile(path);
}

void WorkbookController::openFile(const QString &path)
{
    if (mayDropSchedule())
        loadFile(path);
}

void WorkbookController::loadFile(const QString &path)
{
    // A workbook that fails to load, or whose load the user cancels, leaves the one shown before
    // as it was.
    WorkbookFile::Loaded opened;
    try {
        WaitCursor wait;
        CancellableProgress progress(
            m_window, QCoreApplication::translate("MainWindow", "Reading %1").arg(QFileInfo(path).fileName()),
            progressDelay);
        opened = WorkbookFile::load(QFileInfo(path).absoluteFilePath(), progress.callback());
    } catch (const OperationCancelled &) {
        return;
    }
    m_listPage->replaceSchedule(std::move(opened.schedule), std::move(opened.file));

    QStringList notes = opened.warnings;
    if (m_session.sheets().empty())
        notes.prepend(tr("The workbook \"%1\" has no worksheet with a schedule: the program does not read the "
                         "worksheet \"%2\".")
                          .arg(m_session.source()->name(), SkippedSheetName));
    emit loaded(notes);
}

// ---- saving ----

bool WorkbookController::ask(const QString &question)
{
    return confirm ? confirm(question)
                   : QMessageBox::question(m_window, QGuiApplication::applicationDisplayName(), question)
                         == QMessageBox::Yes;
}

void WorkbookController::save()
{
    if (!m_session.loaded())
        return;
    commitOpenCard();
    saveInPlace();
}

void WorkbookController::commitOpenCard()
{
    if (m_session.cardChanged())
        emit cardCommitRequested();
}

bool WorkbookController::saveInPlace()
{
    // Another program, another officer or a second window of ours may have written the workbook
    // since it was loaded: their work is not overwritten unasked. Once the user agrees, the file as
    // it stands now is what the save may replace, and nothing written after this question.
    if (m_session.changedOnDisk()) {
        if (!ask(tr("The workbook \"%1\" was changed on disk after it was opened (by another program or in "
                    "another window).\nWrite the schedule over it?")
                     .arg(m_session.source()->name())))
            return false;
        m_session.acceptChangesOnDisk();
    }
    SaveReport report;
    try {
        WaitCursor wait;
        CancellableProgress progress(m_window, tr("Writing %1").arg(m_session.source()->name()), progressDelay);
        report = m_session.save(progress.callback());
    } catch (const OperationCancelled &) {
        // Nothing was written: the work stays unsaved, and what waited for the save does not go on.
        return false;
    }
    goOnWith(m_session.sourcePath(), report);
    return true;
}

void WorkbookController::saveAs()
{
    if (!m_session.loaded())
        return;
    const QString proposed = proposedSaveName(m_session.sourcePath());
    // An Excel 2007 workbook is saved as one, an Excel 97-2003 one (or an older) as Excel 97-2003.
    const bool xlsx = m_session.source()->copySuffix() == QLatin1String("xlsx");
    // The question about an existing file is ours, asked after the refusal of the loaded
    // workbook, so the user is never asked to replace a file that will not be replaced.
    QString path = chooseSaveFile ? chooseSaveFile(proposed)
                                  : QFileDialog::getSaveFileName(m_window, tr("Save to an Excel file"), proposed,
                                                                 xlsx ? tr("Excel workbooks (*.xlsx)")
                                                                      : tr("Excel 97-2003 workbooks (*.xls)"),
                                                                 nullptr, QFileDialog::DontConfirmOverwrite);
    // As after the open dialog: the keys come back to the window, whatever the desktop does.
    m_window->activateWindow();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls");

    const QStringList protectedFiles = workbookFiles();
    checkSaveTarget(path, protectedFiles);
    if (QFileInfo::exists(path)
        && !ask(tr("The file \"%1\" already exists.\nReplace it?").arg(QFileInfo(path).fileName())))
        return;
    const QString previous = m_session.sourcePath();
    SaveReport report;
    try {
        WaitCursor wait;
        CancellableProgress progress(m_window, tr("Writing %1").arg(QFileInfo(path).fileName()), progressDelay);
        report = m_session.saveAs(path, progress.callback());
    } catch (const OperationCancelled &) {
        return;
    }
    // The window goes on with the file just written, as an office program does: its checks'
    // settings and its T-7 header go with it, a later "Запись" writes it, and the first of those
    // keeps its backup.
    const QString file = m_session.sourcePath();
    {
        QSettings store = Session::storedSettings();
        copyWorkbookSettings(store, previous, file);
    }
    goOnWith(file, report);
}

void WorkbookController::goOnWith(const QString &file, const SaveReport &report)
{
    // The session's schedule is now what the file holds, each employee's row naming the worksheet
    // row it went to: the list shows those rows.
    m_listPage->showChangedLines();
    m_listPage->showFileLink();
    m_listPage->showSaved(file, report.message());
    emit saved();
}

// ---- the question before the schedule goes ----

WorkbookController::SaveChoice WorkbookController::askSaveChanges(const QString &question)
{
    if (askToSave)
        return askToSave(question);
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), question, QMessageBox::NoButton,
                    m_window);
    box.setObjectName(QStringLiteral("saveChangesBox"));
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveChangesButton"));
    QPushButton *discard = box.addButton(tr("Don't Save"), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discardChangesButton"));
    QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelChangesButton"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

bool WorkbookController::mayDropSchedule()
{
    if (!m_session.unsavedChanges())
        return true;
    switch (askSaveChanges(tr("Save the changes to \"%1\"?").arg(m_session.source()->name()))) {
    case SaveChoice::Cancel:
        return false;
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Save:
        break;
    }
    // A card with unsaved changes goes into the schedule first, so that the file gets it too.
    commitOpenCard();
    return saveInPlace();
}
