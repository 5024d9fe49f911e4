// Nothing the user did is lost unasked: "Х" and opening another workbook ask «Сохранить изменения
// в «…»?» while the schedule differs from the file (an edited card, saved cards, moves), and go on
// only as the answer says; the title's "*" and the caption's mark follow the same rule.
#include "card_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include "app/list/list_page.h"
#include "support/record_lines.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

namespace {

using Choice = WorkbookController::SaveChoice;

// Each test works on a copy of this file in a folder of its own, because a save rewrites the
// workbook and puts a backup beside it.
const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

// A file that cannot be opened gives an empty array, the same as an empty file, so the copy is
// asserted before its bytes are taken for comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The days of the first period of the employee of row `row` in the workbook at path, as it loads.
QString daysInFile(const QString &path, int row)
{
    const LoadResult loaded = loadWorkbook(path);
    return fieldOf(RecordLine::linesOf(loaded.schedule).at(row), Field::days(1));
}

// The order of the members matters: `workbook` is built from `dir`, and `list` and `shell` from
// `win`. Destruction runs backwards, so the window is gone before its folder is removed.
struct UnsavedWork : ::testing::Test {
    QTemporaryDir dir;
    QString workbook = dir.filePath(QStringLiteral("график.xls"));
    QByteArray original;
    card_test::Window win;
    ListPageObject list{win};
    WindowObject shell{win};

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(sample, workbook));
        // Taken before the window loads the file, so a later equality shows that neither the load
        // nor anything after it changed a byte.
        original = readAll(workbook);
        win.load(workbook);
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        list.chooseYear(2027); // the year the sample plans: its cards compute
    }
    // The first employee's card with 21 days typed as its first period's count, not saved.
    void editFirstCard()
    {
        list.doubleClickRow(1);
        ASSERT_TRUE(win.card.isCurrent());
        win.card.typeCount(1, QStringLiteral("21"));
        gui::key(win.card.entitlementGrid(), Qt::Key_Return);
        ASSERT_TRUE(win.changed());
    }
    QString question() const { return QStringLiteral("Сохранить изменения в «график.xls»?"); }
};

// A plain TEST, as two of the three answers close the window: every answer gets a new folder, file
// and window.
TEST(UnsavedWorkAtClose, AnEditedCardIsAskedAboutAndTheAnswerDone)
{
    const struct {
        const char *name;
        Choice choice;
        bool closes;
        bool written;
    } cases[] = {
        {"Отмена", Choice::Cancel, false, false},
        {"Не сохранять", Choice::Discard, true, false},
        {"Сохранить", Choice::Save, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString workbook = dir.filePath(QStringLiteral("график.xls"));
        const QString backup = dir.filePath(QStringLiteral("график.bak.xls"));
        ASSERT_TRUE(QFile::copy(sample, workbook));
        const QByteArray original = readAll(workbook);
        card_test::Window win;
        win.load(workbook);
        ListPageObject(win).chooseYear(2027);
        ListPageObject(win).doubleClickRow(1);
        win.card.typeCount(1, QStringLiteral("21"));
        gui::key(win.card.entitlementGrid(), Qt::Key_Return);
        ASSERT_TRUE(win.changed());
        win.saveChoice = c.choice;

        WindowObject(win).close();
        // Comparing the whole list also proves that the question came once, and that it names the
        // file without its folder.
        EXPECT_EQ(win.saveQuestions, QStringList{QStringLiteral("Сохранить изменения в «график.xls»?")});
        EXPECT_EQ(win.w->isVisible(), !c.closes);
        EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        if (!c.closes) {
            // The program runs on, the card as the user left it.
            EXPECT_TRUE(win.card.isCurrent());
            EXPECT_TRUE(win.changed());
        }
        if (c.written) {
            // The card went into the schedule first, then the schedule into the workbook.
            EXPECT_EQ(daysInFile(workbook, 1), QStringLiteral("21"));
            // The backup holds the workbook as it was before the save, byte for byte.
            EXPECT_EQ(readAll(backup), original);
        } else {
            EXPECT_EQ(readAll(workbook), original);
            EXPECT_FALSE(QFile::exists(backup));
        }
        // After "Отмена" the window still has unsaved work when `win` goes out of scope; a
        // question asked then would be answered by Discard, not by another Cancel.
        win.saveChoice = Choice::Discard;
    }
}

TEST_F(UnsavedWork, NothingChangedOrAChangeUndoneClosesUnasked)
{
    // The employee goes from row 3 to row 2 and back, with no click between, so the selection has
    // to follow the move. The order equals the file's again, and having moved at all does not
    // count as a change.
    list.clickRow(3);
    list.moveUp();
    list.moveDown();
    shell.close();
    EXPECT_TRUE(win.saveQuestions.isEmpty());
    EXPECT_FALSE(win.w->isVisible());
}

TEST_F(UnsavedWork, OpeningAnotherWorkbookAsksAboutSavedCardsAndMoves)
{
    const QString other = dir.filePath(QStringLiteral("другой.xls"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OTPUSK_TEST_DATA "/app/year2014.xls"), other));
    const struct {
        const char *name;
        Choice choice;
        QString shown; // the file the list shows afterwards
        bool written;
    } cases[] = {
        {"Отмена", Choice::Cancel, "график.xls", false},
        {"Не сохранять", Choice::Discard, "другой.xls", false},
        {"Сохранить", Choice::Save, "другой.xls", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // QFile::copy does not overwrite, so the previous pass's file has to go first.
        QFile::remove(workbook);
        ASSERT_TRUE(QFile::copy(sample, workbook));
        // The pass after "Отмена" begins with that pass's changes still in the window; Discard
        // lets the load replace them, and any question it raises is cleared below.
        win.saveChoice = Choice::Discard;
        win.load(workbook);
        list.chooseYear(2027);
        ASSERT_EQ(list.fileLink()->text(), QStringLiteral("график.xls"));
        // A card saved into the schedule, and a move.
        editFirstCard();
        // This saves the card into the schedule only; the workbook on disk stays as it was until
        // the question is answered.
        win.card.save();
        win.card.backToList();
        list.clickRow(4);
        list.moveUp();
        // Taken after the move, so it serves both checks below: the session after "Отмена" and the
        // order of the saved file.
        const QStringList schedule = linesOf(win.w->session());
        win.saveQuestions.clear();
        win.saveChoice = c.choice;

        win.chosen = other;
        gui::key(list.grid(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(win.saveQuestions, QStringList{question()});
        EXPECT_EQ(list.fileLink()->text(), c.shown);
        EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        if (c.choice == Choice::Cancel) {
            EXPECT_EQ(linesOf(win.w->session()), schedule) << "the schedule stays as it was";
        }
        if (c.written) {
            EXPECT_EQ(daysInFile(workbook, 1), QStringLiteral("21"));
            const LoadResult saved = loadWorkbook(workbook);
            EXPECT_EQ(fieldOf(RecordLine::linesOf(saved.schedule).at(3), Field::FullName),
                      fieldOf(schedule.at(3), Field::FullName))
                << "the move is in the file";
        } else {
            EXPECT_EQ(readAll(workbook), original);
        }
    }
}

TEST_F(UnsavedWork, TheTitleAndTheMarkShowWhatTheWorkbookDoesNotHoldYet)
{
    QLabel *mark = shell.control<QLabel>("unsavedMark");
    // Neither lambda is the other's negation: if the title and the mark disagree, both give false
    // and either expectation fails.
    const auto unsaved = [&] { return win.w->isWindowModified() && gui::shown(mark); };
    const auto clean = [&] { return !win.w->isWindowModified() && !gui::shown(mark); };
    // "[*]" is Qt's placeholder, which windowTitle() returns as it stands; the asterisk appears
    // only while the window is marked modified, hence the same text is expected below with unsaved
    // work.
    EXPECT_EQ(win.w->windowTitle(), QStringLiteral("график.xls[*]"));
    EXPECT_TRUE(clean());

    list.clickRow(2);
    list.moveDown();
    EXPECT_TRUE(unsaved()) << "a move";
    list.moveUp();
    EXPECT_TRUE(clean()) << "the move undone";

    editFirstCard();
    EXPECT_TRUE(unsaved()) << "a card being edited";
    win.card.cancel();
    EXPECT_TRUE(clean()) << "the edit cancelled";
    // Cancelling left the card open, so the count is typed again without another double click.
    win.card.typeCount(1, QStringLiteral("21"));
    gui::key(win.card.entitlementGrid(), Qt::Key_Return);
    win.card.save();
    win.card.backToList();
    EXPECT_TRUE(unsaved()) << "a saved card";
    EXPECT_EQ(win.w->windowTitle(), QStringLiteral("график.xls[*]"));

    gui::key(list.grid(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_TRUE(clean()) << "Ctrl+S";
    // The saved file is now what the schedule is compared with, so closing asks nothing.
    shell.close();
    EXPECT_TRUE(win.saveQuestions.isEmpty());
}

TEST_F(UnsavedWork, AFailedSaveKeepsTheWindowOpen)
{
    // A folder where the backup goes: the save is refused, and the window stays with the work.
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("график.bak.xls"))));
    list.clickRow(2);
    list.moveDown();
    win.saveChoice = Choice::Save;
    shell.close();
    EXPECT_EQ(win.saveQuestions.size(), 1);
    // Fatal on purpose: front() below needs a list that is not empty.
    ASSERT_EQ(win.errors.size(), 1);
    EXPECT_TRUE(win.errors.front().startsWith(
        QStringLiteral("Не удаётся создать файл «%1»").arg(dir.filePath(QStringLiteral("график.bak.xls")))))
        << win.errors.front().toStdString();
    EXPECT_TRUE(win.w->isVisible());
    EXPECT_TRUE(win.w->session().unsavedChanges());
    // The refused backup stops the save before the workbook itself is touched.
    EXPECT_EQ(readAll(workbook), original);
    win.saveChoice = Choice::Discard;
}

// The question as the officer meets it, in the window's Russian: its three buttons, "Отмена"
// clicked through the box's own window.
TEST_F(UnsavedWork, TheQuestionIsAskedWithItsThreeButtons)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/otpusk_ru.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // Without this callback the controller shows its real message box, which the test has to
    // answer itself.
    win.w->workbook().askToSave = nullptr;
    list.clickRow(2);
    list.moveDown();

    QString text;
    QStringList buttons;
    QTimer hand;
    // close() does not return while the modal box is open, so the answer must come from a timer
    // fired by the box's own event loop.
    QObject::connect(&hand, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Ticks before the box is visible are skipped, and so are those after its text was read,
        // so it is clicked only once.
        if (!box || !box->isVisible() || !text.isEmpty())
            return;
        text = box->text();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        // The order of a message box's buttons depends on the platform's style; sorting makes the
        // comparison independent of it.
        buttons.sort();
        // The click waits for the next turn of the event loop, and with the box as context it is
        // dropped if the box is destroyed first. The button is found by object name, whatever its
        // caption's language.
        QTimer::singleShot(0, box, [box] { gui::click(box->findChild<QPushButton *>("cancelChangesButton")); });
    });
    hand.start(20);
    shell.close();
    hand.stop();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(text, QStringLiteral("Сохранить изменения в «график.xls»?"));
    EXPECT_EQ(buttons,
              (QStringList{QStringLiteral("Не сохранять"), QStringLiteral("Отмена"), QStringLiteral("Сохранить")}));
    EXPECT_TRUE(win.w->isVisible()) << "Отмена keeps the program running";
    EXPECT_TRUE(win.w->session().unsavedChanges());
    // The timer that clicked is stopped, so a question asked from here on needs a callback to
    // answer it.
    win.w->workbook().askToSave = [](const QString &) { return Choice::Discard; };
}

} // namespace
