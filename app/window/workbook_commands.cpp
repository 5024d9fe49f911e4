// Opening and saving a workbook, the window's commands behind the list page's open and save
// buttons and the command line's FILE. A load shows its progress on the page and takes no input
// meanwhile, so nothing can touch the record list being replaced; a load that fails leaves the
// workbook shown before as it was. A save writes the loaded workbook's kind, asks before it
// replaces a file, and never writes over the workbook it came from.
#include "app/window/main_window.h"

#include "app/list/list_page.h"
#include "import/load_xls.h"
#include "import/schedule_export.h"
#include "import/workbook_save.h"
#include "app/window/look.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QStackedWidget>
#include <QToolButton>

void MainWindow::onOpenWorkbook()
{
    const QString path = chooseWorkbook
        ? chooseWorkbook()
        : QFileDialog::getOpenFileName(this, tr("Выбрать файл"),
                                       m_session.sourcePath.isEmpty() ? QString() : QFileInfo(m_session.sourcePath).path(),
                                       tr("Книги Excel (*.xls *.xlsx)") + QStringLiteral(";;") + tr("All files (*)"));
    // The keys go back to the window when the dialog closes, so Ctrl+P or F9 work at once even on
    // a desktop that does not give the focus back by itself.
    activateWindow();
    if (path.isEmpty())
        return;
    loadWorkbookFile(path);
}

void MainWindow::openWorkbook(const QString &path)
{
    runGuarded(this, [&] { loadWorkbookFile(path); });
}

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

void MainWindow::loadWorkbookFile(const QString &path)
{
    WaitCursor wait;
    LoadIndicator indicator(m_listPage, QFileInfo(path).fileName());
    const auto report = [&indicator](qint64 position, qint64 total) { indicator.reading(position, total); };
    // A workbook that fails to load leaves the one shown before as it was.
    LoadResult result = loadWorkbook(QFileInfo(path).absoluteFilePath(), report);
    indicator.set(950);
    commitLoad(std::move(result));
}

void MainWindow::commitLoad(LoadResult &&result)
{
    m_session.sourcePath = result.sourcePath;
    m_session.workPath = result.workPath;
    m_listPage->replaceRecords(std::move(result.records));
    m_session.sheets = std::move(result.sheets);
    m_session.loadedSource = std::move(result.source);
    restoreCheckSettings();
    scheduleChecks();

    resizeAfterLoad();
    m_listPage->showWorkbook();
    update();
    updateControls();

    QStringList notes = result.warnings;
    if (m_session.sheets.empty())
        notes.prepend(tr("В книге «%1» нет листов с графиком: лист «%2» программа не читает.")
                          .arg(QFileInfo(m_session.sourcePath).fileName(), SkippedSheetName));
    if (!notes.isEmpty() && showNotice)
        showNotice(notes.join(QLatin1Char('\n')));
}

void MainWindow::resizeAfterLoad()
{
    resize(970, 600);
    m_pages->setGeometry(7, 53, 945, 502);
    m_closeButton->move(900, 21);
    m_yearTitleLabel->show();
}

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
