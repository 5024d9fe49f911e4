// Loading a workbook through the window: the open dialog, the reading (with a progress indicator
// for a large workbook), and the new record list, selector and window size once it has been read.
#include "main_window.h"

#include "list_model.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

void TMF::Button1Click()
{
    const QString path = chooseWorkbook
        ? chooseWorkbook()
        : QFileDialog::getOpenFileName(this, QStringLiteral("Выбрать файл"),
                                       SrcPath.isEmpty() ? QString() : QFileInfo(SrcPath).path(),
                                       QStringLiteral("Книги Excel (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    loadWorkbookFile(path);
}

void TMF::openWorkbook(const QString &path)
{
    guarded([&] { loadWorkbookFile(path); });
}

void TMF::startWith(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return;
    const QString path = arguments.at(1);
    QTimer::singleShot(0, this, [this, path] { openWorkbook(path); });
}

void TMF::loadWorkbookFile(const QString &path)
{
    WaitCursor wait;
    // Shown only when reading takes a while; it keeps the window from taking input meanwhile.
    std::unique_ptr<QProgressDialog> progress;
    const auto report = [&](qint64 position, qint64 total) {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(
                QStringLiteral("Чтение %1").arg(QFileInfo(path).fileName()), QString(), 0, 1000, this);
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(400);
            progress->setCancelButton(nullptr);
            progress->setAutoClose(false);
        }
        progress->setValue(total > 0 ? int(std::clamp<qint64>(position * 1000 / total, 0, 999)) : 0);
    };
    // A workbook that fails to load leaves the one shown before as it was.
    LoadResult result = LoadWorkbook(QFileInfo(path).absoluteFilePath(), report);
    progress.reset();
    commitLoad(std::move(result));
}

void TMF::commitLoad(LoadResult &&result)
{
    SrcPath = result.SrcPath;
    WorkPath = result.WorkPath;
    SGModel->beginChange();
    records = std::move(result.records);
    FirstLine = 0;
    LastLine = 0;
    SGModel->endChange();
    sheets = std::move(result.sheets);
    loadedSource = std::move(result.source);
    CB->clear();
    for (const SheetEntry &entry : sheets)
        CB->addItem(entry.caption);

    resizeAfterLoad();
    Lb_File->setText(QFileInfo(SrcPath).fileName());
    Lb_File->adjustSize();
    Lb_File->show();

    CB->setCurrentIndex(sheets.empty() ? -1 : 0);
    CBSelect();
    update();
    UpdateControls();

    offerYearOf(records);
    if (!result.warnings.isEmpty() && showNotice)
        showNotice(result.warnings.join(QLatin1Char('\n')));
}

void TMF::resizeAfterLoad()
{
    resize(970, 600);
    PCM->setGeometry(7, 53, 945, 502);
    RB2->move(900, 21);
    Lb30->show();
}
