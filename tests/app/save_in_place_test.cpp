// "Запись" (Ctrl+S) writes the workbook the user opened and keeps it as it was beside it; a second
// edit and a second save (after moves too) are right; a workbook someone else wrote meanwhile is
// not written over unasked; "Записать как…" makes the file it wrote the window's workbook; and
// no output of the window (the overview's pictures, the print dialogs' PDF) replaces the workbook.
#include "card_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include "check/workbook_check.h"
#include "app/overview/overview_page.h"
#include "app/print/schedule_print_dialog.h"
#include "records/workbook_settings.h"
#include "support/record_lines.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The employees of the workbook's first worksheet from the top, with their first period's days.
QStringList firstSheet(const QStringList &records)
{
    QStringList out;
    for (const QString &line : records) {
        if (fieldOf(line, Field::SheetIndex) != QStringLiteral("0") || RecordLine::isHeaderLine(line))
            continue;
        out << fieldOf(line, Field::FullName) + QStringLiteral(": ") + fieldOf(line, Field::days(1));
    }
    return out;
}

struct SaveInPlace : ::testing::Test {
    QTemporaryDir dir;
    QString workbook = dir.filePath(QStringLiteral("график.xls"));
    QString backup = dir.filePath(QStringLiteral("график.bak.xls"));
    QByteArray original;
    card_test::Window win;
    ListPageObject list{win};
    MainWindow &w() { return *win.w; }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(sample, workbook));
        original = readAll(workbook);
        open(win, workbook);
    }
    void open(card_test::Window &window, const QString &path)
    {
        window.load(path);
        ASSERT_TRUE(window.errors.isEmpty()) << window.errors.join('\n').toStdString();
        ListPageObject(window).chooseYear(2027); // the year the sample plans: its cards compute
    }
    // The card of `row` given `days` as its first period's count and saved, back on the list.
    // Keys go to the window the user works in: with two windows open, the one in front.
    static void bringToFront(card_test::Window &window)
    {
        window.w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.w.get()));
    }
    static void editCard(card_test::Window &window, int row, const QString &days)
    {
        bringToFront(window);
        ListPageObject(window).doubleClickRow(row);
        window.card.typeCount(1, days);
        gui::key(window.card.entitlementGrid(), Qt::Key_Return);
        window.card.save();
        window.card.backToList();
    }
    static void pressSave(card_test::Window &window)
    {
        bringToFront(window);
        gui::key(ListPageObject(window).grid(), Qt::Key_S, Qt::ControlModifier);
    }
};

TEST_F(SaveInPlace, TwoEditsAndMovesInTwoSavesAreAllInTheWorkbook)
{
    editCard(win, 1, QStringLiteral("21"));
    list.clickRow(3);
    list.moveUp();
    pressSave(win);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(readAll(backup), original);
    EXPECT_EQ(list.savedBar()->text()->text(),
              QStringLiteral("Записано: сотрудников — 42, листов — 5; прежняя версия — в «график.bak.xls»."));
    const QStringList afterFirst = firstSheet(linesOf(w().session()));

    // The second round: another employee, another move, among the rows the first one moved.
    editCard(win, 2, QStringLiteral("14"));
    list.clickRow(2);
    list.moveDown();
    pressSave(win);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(readAll(backup), original) << "the backup holds the workbook as it was before this session's saves";

    const QStringList expected = firstSheet(linesOf(w().session()));
    EXPECT_NE(expected, afterFirst);
    card_test::Window reopened;
    open(reopened, workbook);
    EXPECT_EQ(firstSheet(linesOf(reopened.w->session())), expected) << "no row doubled or lost";
    EXPECT_TRUE(expected.contains(QStringLiteral("Корнилов Андрей Викторович: 21")));
    EXPECT_EQ(firstSheet(linesOf(reopened.w->session())).size(),
              firstSheet(RecordLine::linesOf(loadWorkbook(backup).schedule)).size());
    reopened.w->close();
    EXPECT_TRUE(win.saveQuestions.isEmpty());
}

// Two windows (two officers, or one with two windows) on the same workbook: the second save after
// the first is asked about, and writes only at the user's word.
// Ctrl+S on a card saves the document, as it does on the list: the count just typed (the editor
// still open) goes into the schedule, the schedule into the workbook with the workbook as it was
// kept beside it, and the card stays in front with nothing left unsaved. The card's own «Сохр.»
// (Ctrl+Enter) puts its changes into the schedule and writes no file.
TEST_F(SaveInPlace, CtrlSOnAnEditedCardWritesTheWorkbookWithTheCardInIt)
{
    bringToFront(win);
    list.doubleClickRow(2);
    const QString name = win.card.nameText();
    win.card.typeCount(1, QStringLiteral("27"));
    ASSERT_TRUE(win.card.editorOpen());
    ASSERT_TRUE(win.changed());
    gui::key(win.card.entitlementGrid(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(win.changed()) << "Ctrl+Enter saved the card";
    EXPECT_EQ(readAll(workbook), original) << "and wrote no file";
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_TRUE(w().isWindowModified());

    win.card.typeCount(1, QStringLiteral("21"));
    ASSERT_TRUE(win.changed());
    gui::key(win.card.entitlementGrid(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(readAll(backup), original);
    EXPECT_NE(readAll(workbook), original);
    EXPECT_TRUE(win.card.isCurrent());
    EXPECT_EQ(win.card.nameText(), name);
    EXPECT_FALSE(win.changed());
    EXPECT_EQ(win.card.visibleButtons(), QStringLiteral("backToListButton nextEmployeeButton previousEmployeeButton"));
    EXPECT_FALSE(w().isWindowModified()) << "nothing is left that the workbook does not hold";
    EXPECT_EQ(w().windowTitle(), name + QStringLiteral("[*]")) << "the title still names the card";
    EXPECT_TRUE(win.saveQuestions.isEmpty());

    card_test::Window reopened;
    open(reopened, workbook);
    EXPECT_TRUE(firstSheet(linesOf(reopened.w->session())).contains(name + QStringLiteral(": 21")));
}

// The save gives a moved employee's line the row it went to: a card saved with Ctrl+S after a move
// goes on with that line, not as if it had changes of its own.
TEST_F(SaveInPlace, ACardSavedWithCtrlSAfterAMoveGoesOnWithTheRowItWentTo)
{
    bringToFront(win);
    list.clickRow(3);
    list.moveUp();
    list.doubleClickRow(2);
    win.card.typeCount(2, QStringLiteral("14"));
    gui::key(win.card.entitlementGrid(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_FALSE(win.changed());
    EXPECT_FALSE(w().isWindowModified());
    EXPECT_EQ(win.storedField(Field::RowNumber), QStringLiteral("6")) << "the row the save gave it";
    EXPECT_EQ(win.storedField(Field::days(2)), QStringLiteral("14"));
    EXPECT_EQ(win.card.entitlementGrid()->currentIndex().row(), 2) << "the row typed in stays current";
}

TEST_F(SaveInPlace, AWorkbookSavedByAnotherWindowIsNotWrittenOverUnasked)
{
    card_test::Window other;
    open(other, workbook);
    editCard(other, 1, QStringLiteral("21"));
    pressSave(other);
    ASSERT_TRUE(other.errors.isEmpty()) << other.errors.join('\n').toStdString();
    const QByteArray theirs = readAll(workbook);

    editCard(win, 2, QStringLiteral("14"));
    win.agree = false;
    pressSave(win);
    ASSERT_EQ(win.confirmations.size(), 1);
    EXPECT_TRUE(win.confirmations.front().startsWith(
        QStringLiteral("Книга «график.xls» изменена на диске после того, как её открыли")));
    EXPECT_EQ(readAll(workbook), theirs);
    EXPECT_TRUE(w().session().unsavedChanges()) << "the work is still there to save";

    win.agree = true;
    pressSave(win);
    EXPECT_EQ(win.confirmations.size(), 2);
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_TRUE(firstSheet(RecordLine::linesOf(loadWorkbook(workbook).schedule))
                    .contains(QStringLiteral("Лебедева Ирина Павловна: 14")));
    EXPECT_EQ(readAll(backup), theirs) << "the backup holds what it replaced";
    EXPECT_FALSE(w().session().unsavedChanges());

    // Its own file again, the next save asks nothing.
    editCard(win, 3, QStringLiteral("7"));
    pressSave(win);
    EXPECT_EQ(win.confirmations.size(), 2);
    other.saveChoice = WorkbookController::SaveChoice::Discard;
}

TEST_F(SaveInPlace, HostileWorkbookPlaces)
{
    // A pipe put where the workbook was: asked about, then refused, and left a pipe.
    editCard(win, 1, QStringLiteral("21"));
    ASSERT_TRUE(QFile::remove(workbook));
    ASSERT_EQ(::mkfifo(QFile::encodeName(workbook).constData(), 0600), 0);
    win.agree = true;
    pressSave(win);
    EXPECT_EQ(win.confirmations.size(), 1);
    ASSERT_EQ(win.errors.size(), 1);
    EXPECT_EQ(win.errors.front(), QStringLiteral("Не удаётся создать файл «%1»: это не обычный файл").arg(workbook));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(workbook).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(w().session().unsavedChanges());

    // The workbook removed: written anew where it was, at the user's word, with nothing to back up.
    ASSERT_TRUE(QFile::remove(workbook));
    win.errors.clear();
    pressSave(win);
    EXPECT_EQ(win.confirmations.size(), 2);
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_TRUE(firstSheet(RecordLine::linesOf(loadWorkbook(workbook).schedule))
                    .contains(QStringLiteral("Корнилов Андрей Викторович: 21")));
    EXPECT_FALSE(QFile::exists(backup));
}

TEST_F(SaveInPlace, AWorkbookOpenedThroughALinkIsSavedIntoItsTarget)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("настоящий.xls"));
    ASSERT_TRUE(QFile::copy(sample, target));
    const QString link = dir.filePath(QStringLiteral("ссылка.xls"));
    ASSERT_TRUE(QFile::link(target, link));
    open(win, link);
    editCard(win, 1, QStringLiteral("21"));
    pressSave(win);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(firstSheet(RecordLine::linesOf(loadWorkbook(target).schedule))
                    .contains(QStringLiteral("Корнилов Андрей Викторович: 21")));
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("ссылка.bak.xls"))), original);
    // The link's name is the workbook's, and so is the key of its settings: the target's.
    EXPECT_EQ(workbookSettingsKey(link), workbookSettingsKey(target));
}

TEST_F(SaveInPlace, SaveAsMakesTheFileWrittenTheWindowsWorkbook)
{
    // The checks' settings of the workbook go with it.
    CheckSettings limits;
    limits.basicNorm = 31;
    {
        QSettings store = Session::storedSettings();
        WorkbookCheck::storeSettings(store, workbook, limits);
    }
    editCard(win, 1, QStringLiteral("21"));
    const QString copy = dir.filePath(QStringLiteral("копия.xls"));
    w().workbook().chooseSaveFile = [&](const QString &) { return copy; };
    list.saveAs();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(readAll(workbook), original) << "the workbook opened stays as it was";
    EXPECT_EQ(list.fileLink()->text(), QStringLiteral("копия.xls"));
    EXPECT_EQ(w().windowTitle(), QStringLiteral("копия.xls[*]"));
    EXPECT_FALSE(w().session().unsavedChanges());
    {
        QSettings store = Session::storedSettings();
        EXPECT_EQ(WorkbookCheck::storedSettings(store, copy).basicNorm, 31);
    }

    // A later "Запись" writes the copy, and keeps its backup.
    editCard(win, 2, QStringLiteral("14"));
    list.save();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(readAll(workbook), original);
    const QStringList saved = firstSheet(RecordLine::linesOf(loadWorkbook(copy).schedule));
    EXPECT_TRUE(saved.contains(QStringLiteral("Корнилов Андрей Викторович: 21")));
    EXPECT_TRUE(saved.contains(QStringLiteral("Лебедева Ирина Павловна: 14")));
    EXPECT_TRUE(firstSheet(RecordLine::linesOf(loadWorkbook(dir.filePath(QStringLiteral("копия.bak.xls"))).schedule))
                    .contains(QStringLiteral("Корнилов Андрей Викторович: 21")));
}

TEST_F(SaveInPlace, NoOutputOfTheWindowReplacesTheWorkbook)
{
    const QString symLink = dir.filePath(QStringLiteral("обзор.png"));
    ASSERT_TRUE(QFile::link(workbook, symLink));
    const QString dotted = dir.path() + QStringLiteral("/./график.xls");
    const QString refused = QStringLiteral("График не записан поверх «%1»: это загруженная книга или её рабочая "
                                           "копия");

    // The overview's picture and document.
    gui::click(list.overviewButton());
    ASSERT_EQ(WindowObject(win).shownPage(), "overviewPage");
    auto *overview = w().findChild<OverviewPage *>(QStringLiteral("overviewPage"));
    ASSERT_NE(overview, nullptr);
    for (const char *button : {"exportPngButton", "exportPdfButton"}) {
        for (const QString &path : {symLink, dotted, workPathOf(w().session())}) {
            SCOPED_TRACE(std::string(button) + " " + path.toStdString());
            win.errors.clear();
            overview->chooseExportFile = [&](const QString &, const QString &) { return path; };
            gui::click(WindowObject(win).control<QToolButton>(button));
            ASSERT_EQ(win.errors.size(), 1);
            EXPECT_EQ(win.errors.front(), refused.arg(QDir::toNativeSeparators(path)));
        }
    }

    // The T-7's PDF.
    PrintSource source;
    source.schedule = w().session().schedule();
    source.sheets = w().session().sheets();
    source.workbookPath = w().session().sourcePath();
    source.workbookBytes = w().session().source()->bytes();
    source.workbookFiles = w().workbook().workbookFiles();
    source.planningYear = 2027;
    source.calendar = &w().session().calendar();
    source.today = QDate(2026, 12, 1);
    SchedulePrintDialog dialog(source);
    // The sample's line without a day count would stop the T-7; the officer prints it anyway.
    if (auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("printAnywayBox"));
        box && dialog.spoilingLines->lineCount() > 0)
        box->setChecked(true);
    QStringList errors;
    dialog.showError = [&](const QString &message) { errors << message; };
    dialog.choosePdfFile = [&](const QString &) { return dotted; };
    gui::click(dialog.pdfButton);
    EXPECT_EQ(errors, QStringList{refused.arg(dotted)});
    gui::click(dialog.closeButton);

    EXPECT_EQ(readAll(workbook), original);
    EXPECT_TRUE(QFileInfo(symLink).isSymLink());
}

} // namespace
