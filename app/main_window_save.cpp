// onSaveWorkbook, the save button of the list page: the loaded workbook with the schedule as it stands in
// the list, written to a workbook of the loaded one's kind chosen in a save dialog, and the bar that
// confirms it.
#include "app/main_window.h"

#include "app/list/list_page.h"
#include "import/schedule_export.h"
#include "import/workbook_save.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

void MainWindow::onSaveWorkbook()
{
    const QString proposed = proposedSaveName(m_session.sourcePath);
    // An Excel 2007 workbook is saved as one, an Excel 97-2003 one (or an older) as Excel 97-2003.
    const bool xlsx = isXlsxWorkbook(m_session.loadedSource);
    // The question about an existing file is ours, asked after the refusal of the loaded
    // workbook, so the user is never asked to replace a file that will not be replaced.
    QString path = chooseSaveFile
        ? chooseSaveFile(proposed)
        : QFileDialog::getSaveFileName(this, tr("Записать в файл Excel"), proposed,
                                       xlsx ? tr("Книги Excel (*.xlsx)")
                                            : tr("Книги Excel 97-2003 (*.xls)"),
                                       nullptr,
                                       QFileDialog::DontConfirmOverwrite);
    // As after the open dialog: the keys come back to the window, whatever the desktop does.
    activateWindow();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls");

    const QStringList protectedFiles{m_session.sourcePath, m_session.workPath};
    checkSaveTarget(path, protectedFiles);
    if (QFileInfo::exists(path)) {
        const QString question = tr("Файл «%1» уже существует.\nЗаменить его?")
                                     .arg(QFileInfo(path).fileName());
        const bool replace = confirm
            ? confirm(question)
            : QMessageBox::question(this, tr("Записать в файл Excel"), question) ==
                  QMessageBox::Yes;
        if (!replace)
            return;
    }
    SaveReport report;
    {
        WaitCursor wait;
        report = saveWorkbook(path, protectedFiles, m_session.loadedSource, m_session.records, m_session.sheets, m_session.planningYear());
    }
    m_session.lastSave = report;
    // The save says where it went on the page, and takes the user there if asked.
    m_listPage->showSaved(QFileInfo(path).absoluteFilePath(), report.message());
}

void MainWindow::openSavedFolder(const QString &file)
{
    openDocument(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}
