#include "app/window/workbook_controller.h"

#include "app/list/list_page.h"
#include "app/session.h"
#include "app/window/guards.h"
#include "app/window/look.h"
#include "records/workbook_settings.h"
#include "import/load_xls.h"
#include "import/schedule_export.h"
#include "import/workbook_replacement.h"
#include "import/workbook_save.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The indicator of a load on the list page: the file's name and a bar that moves with the reading.
// While it stands the window paints but takes no input, so nothing can touch the record list that
// is being replaced.
class LoadIndicator {
public:
    LoadIndicator(QWidget *page, const QString &fileName) : m_frame(new QFrame(page))
    {
        m_frame->setObjectName(QStringLiteral("loadIndicator"));
        m_frame->setStyleSheet(QStringLiteral(
            "#loadIndicator { background: rgb(240, 251, 255); border: 1px solid rgb(120, 150, 200);"
            " border-radius: 4px; }"));
        m_frame->setGeometry(234, 210, 480, 64);
        auto *column = new QVBoxLayout(m_frame);
        column->setContentsMargins(12, 8, 12, 10);
        auto *caption = new QLabel(QCoreApplication::translate("MainWindow", "Чтение %1").arg(fileName), m_frame);
        caption->setFont(fontOf(QStringLiteral("Verdana"), 11));
        m_bar = new QProgressBar(m_frame);
        m_bar->setRange(0, 1000);
        m_bar->setTextVisible(false);
        m_bar->setFixedHeight(14);
        column->addWidget(caption);
        column->addWidget(m_bar);
        m_frame->show();
        m_frame->raise();
        m_shown.start();
        repaint();
    }
    ~LoadIndicator() { delete m_frame; }
    LoadIndicator(const LoadIndicator &) = delete;
    LoadIndicator &operator=(const LoadIndicator &) = delete;

    // Reading is the most of a load; the lines and the list take the last tenth.
    void reading(qint64 position, qint64 total)
    {
        set(total > 0 ? int(std::clamp<qint64>(position * 900 / total, 0, 900)) : 0);
    }
    void set(int value)
    {
        if (value == m_bar->value())
            return;
        m_bar->setValue(value);
        // Painting costs time of its own: a few times a second is enough to show it moving.
        if (m_shown.elapsed() - m_painted >= 40)
            repaint();
    }

private:
    void repaint()
    {
        m_painted = m_shown.elapsed();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    QFrame *m_frame;
    QProgressBar *m_bar = nullptr;
    QElapsedTimer m_shown;
    qint64 m_painted = 0;
};

} // namespace

WorkbookController::WorkbookController(Session &session, ListPage *listPage, QWidget *window)
    : QObject(window), m_session(session), m_listPage(listPage), m_window(window)
{
}

QStringList WorkbookController::workbookFiles() const
{
    return {m_session.sourcePath, m_session.workPath};
}

// ---- opening ----

void WorkbookController::open()
{
    if (!mayDropSchedule())
        return;
    const QString path = chooseWorkbook
        ? chooseWorkbook()
        : QFileDialog::getOpenFileName(m_window, tr("Выбрать файл"),
                                       m_session.sourcePath.isEmpty() ? QString() : QFileInfo(m_session.sourcePath).path(),
                                       tr("Книги Excel (*.xls *.xlsx)") + QStringLiteral(";;") + tr("All files (*)"));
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

LoadResult WorkbookController::readWithIndicator(const QString &path)
{
    WaitCursor wait;
    LoadIndicator indicator(m_listPage, QFileInfo(path).fileName());
    const auto report = [&indicator](qint64 position, qint64 total) { indicator.reading(position, total); };
    LoadResult result = loadWorkbook(QFileInfo(path).absoluteFilePath(), report);
    indicator.set(950);
    return result;
}

void WorkbookController::loadFile(const QString &path)
{
    // A workbook that fails to load leaves the one shown before as it was.
    LoadResult result = readWithIndicator(path);
    m_session.sourcePath = result.sourcePath;
    m_session.workPath = result.workPath;
    m_session.cardRow = 0;
    m_session.keptBackup = false;
    m_listPage->replaceRecords(std::move(result.records));
    m_session.markSaved();
    m_session.sheets = std::move(result.sheets);
    m_session.loadedSource = std::move(result.source);

    QStringList notes = result.warnings;
    if (m_session.sheets.empty())
        notes.prepend(tr("В книге «%1» нет листов с графиком: лист «%2» программа не читает.")
                          .arg(QFileInfo(m_session.sourcePath).fileName(), SkippedSheetName));
    emit loaded(notes);
}

// ---- saving ----

bool WorkbookController::ask(const QString &question)
{
    return confirm ? confirm(question)
                   : QMessageBox::question(m_window, QGuiApplication::applicationDisplayName(), question) ==
                         QMessageBox::Yes;
}

void WorkbookController::save()
{
    if (m_session.loaded())
        saveInPlace();
}

bool WorkbookController::saveInPlace()
{
    const QString path = m_session.sourcePath;
    // Another program, another officer or a second window of ours may have written the workbook
    // since it was loaded: their work is not overwritten unasked. Once the user agrees, the file as
    // it stands now is what the save may replace, and nothing written after this question.
    FileFingerprint expected = m_session.loadedSource.onDisk;
    if (changedSince(expected, path)) {
        if (!ask(tr("The workbook \"%1\" was changed on disk after it was opened (by another program or in "
                    "another window).\nWrite the schedule over it?")
                     .arg(QFileInfo(path).fileName())))
            return false;
        expected = fingerprintOf(path);
    }
    SaveReport report;
    WorkbookSource written;
    {
        WaitCursor wait;
        report = saveWorkbookInPlace(path, {m_session.workPath}, expected, !m_session.keptBackup,
                                     m_session.loadedSource, m_session.records, m_session.sheets,
                                     m_session.planningYear(), &written);
    }
    m_session.keptBackup = true;
    goOnWith(path, std::move(written), report);
    return true;
}

void WorkbookController::saveAs()
{
    if (!m_session.loaded())
        return;
    const QString proposed = proposedSaveName(m_session.sourcePath);
    // An Excel 2007 workbook is saved as one, an Excel 97-2003 one (or an older) as Excel 97-2003.
    const bool xlsx = isXlsxWorkbook(m_session.loadedSource);
    // The question about an existing file is ours, asked after the refusal of the loaded
    // workbook, so the user is never asked to replace a file that will not be replaced.
    QString path = chooseSaveFile
        ? chooseSaveFile(proposed)
        : QFileDialog::getSaveFileName(m_window, tr("Записать в файл Excel"), proposed,
                                       xlsx ? tr("Книги Excel (*.xlsx)") : tr("Книги Excel 97-2003 (*.xls)"),
                                       nullptr, QFileDialog::DontConfirmOverwrite);
    // As after the open dialog: the keys come back to the window, whatever the desktop does.
    m_window->activateWindow();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls");

    const QStringList protectedFiles = workbookFiles();
    checkSaveTarget(path, protectedFiles);
    if (QFileInfo::exists(path) &&
        !ask(tr("Файл «%1» уже существует.\nЗаменить его?").arg(QFileInfo(path).fileName())))
        return;
    SaveReport report;
    WorkbookSource written;
    {
        WaitCursor wait;
        report = saveWorkbook(path, protectedFiles, m_session.loadedSource, m_session.records, m_session.sheets,
                              m_session.planningYear(), &written);
    }
    // The window goes on with the file just written, as an office program does: its checks'
    // settings and its T-7 header go with it, a later "Запись" writes it, and the first of those
    // keeps its backup.
    const QString file = QFileInfo(path).absoluteFilePath();
    {
        QSettings store = Session::storedSettings();
        copyWorkbookSettings(store, m_session.sourcePath, file);
    }
    m_session.sourcePath = file;
    m_session.keptBackup = false;
    goOnWith(file, std::move(written), report);
}

void WorkbookController::goOnWith(const QString &file, WorkbookSource &&written, const SaveReport &report)
{
    // The schedule is now what the file holds: each employee's line names the row it went to,
    // and the next save lays the schedule out from the bytes just written, so a second edit and a
    // second save (after moves too) find every employee in the row the first one gave her.
    m_session.records = written.loadedRecords;
    m_session.loadedSource = std::move(written);
    m_session.markSaved();
    m_session.lastSave = report;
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
    switch (askSaveChanges(tr("Save the changes to \"%1\"?").arg(QFileInfo(m_session.sourcePath).fileName()))) {
    case SaveChoice::Cancel:
        return false;
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Save:
        break;
    }
    // A card with unsaved changes goes into the schedule first, so that the file gets it too.
    if (m_session.cardRow > 0 && m_session.lineChanged(m_session.cardRow))
        emit cardCommitRequested();
    return saveInPlace();
}
