// The save button through the real window: the sample workbook recalculated and saved under
// the proposed name loads back unchanged, its employees' rows moved with them when the list was
// reordered; the loaded workbook is never written over; an existing file is replaced only when
// the user agrees.
#include "list_page_object.h"

#include "sheets/excel_reader.h"
#include "app/list/list_model.h"
#include "app/list/list_notice_bar.h"
#include "import/load_xls.h"
#include "support/record_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fields 4 to 7 and 9 to 23 of every employee line, in order.
QList<QStringList> employees(const QStringList &records)
{
    QList<QStringList> out;
    for (const QString &line : records) {
        if (RecordLine::isHeaderLine(line))
            continue;
        QStringList fields;
        for (int n = Field::OrderNumber; n <= Field::kind(ScheduleRow::MaxParts); ++n)
            if (n != Field::LineCount)
                fields << fieldOf(line, n);
        out << fields;
    }
    return out;
}

struct SavePage : ::testing::Test {
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("график_отпусков.xls"));
    gui::Window win;
    MainWindow &w = *win.w;
    ListPageObject list{win};
    QStringList proposed;
    QString answer; // what the save dialog returns
    QStringList questions;
    bool agree = false;

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(sample, source));
        win.load(source);
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        w.workbook().chooseSaveFile = [this](const QString &path) {
            proposed << path;
            return answer;
        };
        w.workbook().confirm = [this](const QString &question) {
            questions << question;
            return agree;
        };
    }
    void saveAs() { list.saveAs(); }
};

} // namespace

TEST_F(SavePage, TheRecalculatedScheduleLoadsBackUnchanged)
{
    list.recalculate();
    const QString target = dir.filePath(QStringLiteral("график_отпусков_расчет.xls"));
    answer = target;
    saveAs();

    EXPECT_EQ(proposed, QStringList{target});
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    const LoadResult reloaded = loadXls(target);
    EXPECT_EQ(employees(RecordLine::linesOf(reloaded.schedule)), employees(linesOf(w.session())));
    ASSERT_EQ(reloaded.sheets.size(), w.session().sheets().size());
    for (std::size_t s = 0; s < w.session().sheets().size(); ++s)
        EXPECT_EQ(reloaded.sheets[s].caption, w.session().sheets()[s].caption);
    EXPECT_EQ(list.savedBar()->text()->text(),
              QStringLiteral("Записано в «график_отпусков_расчет.xls»: сотрудников — 42, листов — 5."));
}

TEST_F(SavePage, AReorderedScheduleTakesEachEmployeesRowWithIt)
{
    // The fifth employee of the first worksheet has an actual date in column 7; moved up two
    // places and recalculated, the saved row 7 is hers with that date, and row 9 is not.
    list.clickRow(5);
    list.moveUp();
    list.moveUp();
    list.recalculate();
    answer = dir.filePath(QStringLiteral("переставлено.xls"));
    saveAs();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();

    ExcelReader source, saved;
    source.loadFromFile(sample.toStdU16String());
    saved.loadFromFile(answer.toStdU16String());
    const SheetCells &before = source.sheets.sheet(0).cells;
    const SheetCells &after = saved.sheets.sheet(0).cells;
    auto text = [](const SheetCells &cells, int row, int column) {
        const CellValue value = cells.getCell(column, row);
        return value.isWideString() ? QString::fromStdU16String(value.wideString()) : QString();
    };
    // Worksheet rows 7, 8 and 9 (from 0: 6 to 8) now hold the employees of rows 9, 7 and 8.
    const int from[] = {8, 6, 7};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        for (int column : {1, 2, 3, 6, 7, 8})
            EXPECT_EQ(text(after, 6 + k, column), text(before, from[k], column));
        EXPECT_EQ(after.getCell(0, 6 + k).number(), 3 + k);
    }
    EXPECT_EQ(text(after, 6, 2), QStringLiteral("Мельникова Ольга Андреевна"));
    EXPECT_EQ(text(after, 6, 6), QStringLiteral("05.02.2027"));
    EXPECT_EQ(employees(RecordLine::linesOf(loadXls(answer).schedule)), employees(linesOf(w.session())));
}

TEST_F(SavePage, NeverWritesOverTheLoadedWorkbookOrItsWorkingCopy)
{
    const QByteArray original = readAll(source);
    for (const QString &target : {source, workPathOf(w.session())}) {
        win.errors.clear();
        answer = target;
        saveAs();
        ASSERT_EQ(win.errors.size(), 1);
        EXPECT_TRUE(win.errors.front().startsWith(QStringLiteral("График не записан поверх")));
    }
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(readAll(source), original);
    EXPECT_EQ(readAll(workPathOf(w.session())), original);
}

TEST_F(SavePage, APipeOrALinkToOneIsRefusedAndLeftAPipe)
{
    // The rename that replaces a file whole would replace the pipe (or a device) with a plain file.
    const QString fifo = dir.filePath(QStringLiteral("канал.xls"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("ссылка.xls"));
    ASSERT_TRUE(QFile::link(fifo, link));
    for (const QString &target : {fifo, link}) {
        SCOPED_TRACE(target.toStdString());
        win.errors.clear();
        answer = target;
        saveAs();
        ASSERT_EQ(win.errors.size(), 1);
        EXPECT_EQ(win.errors.front(), QStringLiteral("Не удаётся создать файл «%1»: это не обычный файл").arg(target));
    }
    EXPECT_TRUE(questions.isEmpty());
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(gui::shown(list.savedBar()));
}

TEST_F(SavePage, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString target = dir.filePath(QStringLiteral("расчет.xls"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    answer = target;

    agree = false;
    saveAs();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.value(0).contains(QStringLiteral("«расчет.xls»")));
    EXPECT_EQ(readAll(target), QByteArray("old"));

    agree = true;
    saveAs();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(employees(RecordLine::linesOf(loadXls(target).schedule)), employees(linesOf(w.session())));

    // Cancelling the dialog does nothing; a name without an extension gets ".xls".
    answer.clear();
    saveAs();
    EXPECT_EQ(questions.size(), 2);
    answer = dir.filePath(QStringLiteral("без_расширения"));
    saveAs();
    EXPECT_TRUE(QFileInfo::exists(answer + QStringLiteral(".xls")));
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

TEST_F(SavePage, ASaveEndsWithABarNamingTheFileThatOpensItsFolder)
{
    EXPECT_FALSE(gui::shown(list.savedBar()));
    const QString target = dir.filePath(QStringLiteral("график_отпусков_расчет.xls"));
    answer = target;
    saveAs();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    ASSERT_TRUE(gui::shown(list.savedBar()));
    EXPECT_TRUE(list.savedBar()->text()->text().contains(QStringLiteral("«график_отпусков_расчет.xls»")));
    EXPECT_EQ(list.savedBar()->text()->toolTip(), QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(list.savedBar()->action()->text(), QStringLiteral("Открыть папку"));

    gui::click(list.savedBar()->action());
    ASSERT_EQ(win.opened.size(), 1);
    EXPECT_EQ(win.opened.first(), QUrl::fromLocalFile(QFileInfo(target).absolutePath()));

    // A desktop that has nothing to show a folder with is said, not passed over.
    w.openUrl = [](const QUrl &) { return false; };
    gui::click(list.savedBar()->action());
    ASSERT_EQ(win.notices.size(), 1);
    EXPECT_TRUE(win.notices.first().contains(QDir::toNativeSeparators(QFileInfo(target).absolutePath())))
        << win.notices.first().toStdString();

    gui::click(list.savedBar()->dismiss());
    EXPECT_FALSE(gui::shown(list.savedBar()));
}

// An Excel 2007 workbook opened through the open button is saved as one: the dialog proposes an
// .xlsx, and the saved package loads back to the list as the window holds it.
TEST(SaveXlsxWindow, AnXlsxWorkbookIsSavedAsAnXlsxWithTheReorderedSchedule)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("график.xlsx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx"), source));
    gui::Window win;
    MainWindow &w = *win.w;
    const ListPageObject list(win);
    win.chosen = source;
    gui::click(list.openButton());
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(list.fileLink()->text(), QStringLiteral("график.xlsx"));
    ASSERT_GT(list.employeeCount(), 2);

    QStringList proposed;
    const QString target = dir.filePath(QStringLiteral("график_расчет.xlsx"));
    w.workbook().chooseSaveFile = [&](const QString &path) {
        proposed << path;
        return target;
    };
    list.clickRow(2);
    list.moveUp();
    list.recalculate();
    list.saveAs();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(proposed, QStringList{target});

    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.read(4) == QByteArray("PK\x03\x04", 4));
    const LoadResult reloaded = loadXls(target);
    EXPECT_EQ(employees(RecordLine::linesOf(reloaded.schedule)), employees(linesOf(w.session())));
    EXPECT_EQ(list.savedBar()->text()->text(),
              QStringLiteral("Записано в «график_расчет.xlsx»: сотрудников — 42, листов — 5."));
}

// A damaged workbook through the window: the load says which rows it read past the damage, the
// save writes them where every program sees them; one whose save cannot be made faithfully is
// refused with the worksheet and rows named, and no file is written.
TEST(SaveDamagedWindow, SavesWhatTheLoadShowedOrRefusesAndWritesNothing)
{
    QTemporaryDir dir;
    const QString regressions = QStringLiteral(OTPUSK_TEST_DATA "/reader/regressions/");
    for (const char *file : {"sample_row_length_into_next_record.xls", "sample_globals_record_length.xls"}) {
        SCOPED_TRACE(file);
        const bool refused = QByteArray(file) == "sample_globals_record_length.xls";
        const QString source = dir.filePath(QString::fromLatin1(file));
        ASSERT_TRUE(QFile::copy(regressions + QString::fromLatin1(file), source));
        gui::Window win;
        MainWindow &w = *win.w;
        const ListPageObject list(win);
        win.chosen = source;
        gui::click(list.openButton());
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        EXPECT_EQ(win.notices.join('\n').contains(
                      QStringLiteral("повреждён: его строки с 5 по 23 стоят после записи, которой лист кончается")),
                  !refused)
            << win.notices.join('\n').toStdString();

        const QString target = dir.filePath(QStringLiteral("сохранено.xls"));
        w.workbook().chooseSaveFile = [&](const QString &) { return target; };
        list.recalculate();
        list.saveAs();
        if (refused) {
            ASSERT_EQ(win.errors.size(), 1);
            EXPECT_TRUE(win.errors.front().startsWith(
                QStringLiteral("График не записан: записанная книга, прочитанная заново, расходится со списком")))
                << win.errors.front().toStdString();
            EXPECT_FALSE(QFileInfo::exists(target));
            EXPECT_FALSE(gui::shown(list.savedBar()));
            continue;
        }
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        EXPECT_EQ(employees(RecordLine::linesOf(loadXls(target).schedule)), employees(linesOf(w.session())));
        EXPECT_TRUE(list.savedBar()->text()->text().contains(QStringLiteral("записана заново")))
            << list.savedBar()->text()->text().toStdString();
        QFile::remove(target);
    }
}
