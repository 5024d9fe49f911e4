// The save button through the real window: the sample workbook recalculated and saved under
// the proposed name loads back unchanged, its employees' rows moved with them when the list was
// reordered; the loaded workbook is never written over; an existing file is replaced only when
// the user agrees.
#include "gui_test_support.h"

#include "excel_reader.h"
#include "list_model.h"
#include "list_notice_bar.h"
#include "load_xls.h"
#include "record_fields.h"
#include "sep_rec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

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
        const TSepRec rec = SplitRec(line);
        if (rec.field(Field::HeaderMarker) == QStringLiteral("0"))
            continue;
        QStringList fields;
        for (int n = Field::OrderNumber; n <= Field::kind(Field::MaxPeriods); ++n)
            if (n != Field::LineCount)
                fields << rec.field(n);
        out << fields;
    }
    return out;
}

struct SavePage : ::testing::Test {
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("график_отпусков.xls"));
    gui::Window win;
    TMF &w = *win.w;
    QStringList proposed;
    QString answer;  // what the save dialog returns
    QStringList questions;
    bool agree = false;

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(sample, source));
        win.load(source);
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        w.chooseSaveFile = [this](const QString &path) {
            proposed << path;
            return answer;
        };
        w.confirm = [this](const QString &question) {
            questions << question;
            return agree;
        };
    }
    void save() { gui::click(w.SB_Save); }
};

} // namespace

TEST_F(SavePage, TheRecalculatedScheduleLoadsBackUnchanged)
{
    gui::click(w.SB_Calc);
    const QString target = dir.filePath(QStringLiteral("график_отпусков_расчет.xls"));
    answer = target;
    save();

    EXPECT_EQ(proposed, QStringList{target});
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    const LoadResult reloaded = LoadXLS(target);
    EXPECT_EQ(employees(reloaded.records), employees(w.records));
    ASSERT_EQ(reloaded.sheets.size(), w.sheets.size());
    for (std::size_t s = 0; s < w.sheets.size(); ++s)
        EXPECT_EQ(reloaded.sheets[s].caption, w.sheets[s].caption);
    EXPECT_EQ(w.SavedBar->text()->text(),
              QStringLiteral("Записано в «график_отпусков_расчет.xls»: сотрудников — 42, листов — 5."));
}

TEST_F(SavePage, AReorderedScheduleTakesEachEmployeesRowWithIt)
{
    // The fifth employee of the first worksheet has an actual date in column 7; moved up two
    // places and recalculated, the saved row 7 is hers with that date, and row 9 is not.
    gui::clickCell(w.SG, w.SGModel->index(4, 3));
    gui::click(w.SB1);
    gui::click(w.SB1);
    gui::click(w.SB_Calc);
    answer = dir.filePath(QStringLiteral("переставлено.xls"));
    save();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();

    TMSExcel source, saved;
    source.LoadFromFile(sample.toStdU16String());
    saved.LoadFromFile(answer.toStdU16String());
    const TSpreadSheetCells &before = source.Sheets.Sheet(0).Cells;
    const TSpreadSheetCells &after = saved.Sheets.Sheet(0).Cells;
    auto text = [](const TSpreadSheetCells &cells, int row, int column) {
        const TCellValue value = cells.GetCell(column, row);
        return value.isWideString() ? QString::fromStdU16String(value.wideString()) : QString();
    };
    // Worksheet rows 7, 8 and 9 (from 0: 6 to 8) now hold the employees of rows 9, 7 and 8.
    const int from[] = {8, 6, 7};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        for (int column : {1, 2, 3, 6, 7, 8})
            EXPECT_EQ(text(after, 6 + k, column), text(before, from[k], column));
        EXPECT_EQ(after.GetCell(0, 6 + k).number(), 3 + k);
    }
    EXPECT_EQ(text(after, 6, 2), QStringLiteral("Мельникова Ольга Андреевна"));
    EXPECT_EQ(text(after, 6, 6), QStringLiteral("05.02.2027"));
    EXPECT_EQ(employees(LoadXLS(answer).records), employees(w.records));
}

TEST_F(SavePage, NeverWritesOverTheLoadedWorkbookOrItsWorkingCopy)
{
    const QByteArray original = readAll(source);
    for (const QString &target : {source, w.WorkPath}) {
        win.errors.clear();
        answer = target;
        save();
        ASSERT_EQ(win.errors.size(), 1);
        EXPECT_TRUE(win.errors.front().startsWith(QStringLiteral("The schedule is not saved over")));
    }
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(readAll(source), original);
    EXPECT_EQ(readAll(w.WorkPath), original);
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
    save();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.value(0).contains(QStringLiteral("«расчет.xls»")));
    EXPECT_EQ(readAll(target), QByteArray("old"));

    agree = true;
    save();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(employees(LoadXLS(target).records), employees(w.records));

    // Cancelling the dialog does nothing; a name without an extension gets ".xls".
    answer.clear();
    save();
    EXPECT_EQ(questions.size(), 2);
    answer = dir.filePath(QStringLiteral("без_расширения"));
    save();
    EXPECT_TRUE(QFileInfo::exists(answer + QStringLiteral(".xls")));
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

TEST_F(SavePage, ASaveEndsWithABarNamingTheFileThatOpensItsFolder)
{
    EXPECT_FALSE(gui::shown(w.SavedBar));
    const QString target = dir.filePath(QStringLiteral("график_отпусков_расчет.xls"));
    answer = target;
    save();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    ASSERT_TRUE(gui::shown(w.SavedBar));
    EXPECT_TRUE(w.SavedBar->text()->text().contains(QStringLiteral("«график_отпусков_расчет.xls»")));
    EXPECT_EQ(w.SavedBar->text()->toolTip(), QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(w.SavedBar->action()->text(), QStringLiteral("Открыть папку"));

    gui::click(w.SavedBar->action());
    ASSERT_EQ(win.opened.size(), 1);
    EXPECT_EQ(win.opened.first(), QUrl::fromLocalFile(QFileInfo(target).absolutePath()));

    // A desktop that has nothing to show a folder with is said, not passed over.
    w.openUrl = [](const QUrl &) { return false; };
    gui::click(w.SavedBar->action());
    ASSERT_EQ(win.notices.size(), 1);
    EXPECT_TRUE(win.notices.first().contains(QDir::toNativeSeparators(QFileInfo(target).absolutePath())))
        << win.notices.first().toStdString();

    gui::click(w.SavedBar->dismiss());
    EXPECT_FALSE(gui::shown(w.SavedBar));
}
