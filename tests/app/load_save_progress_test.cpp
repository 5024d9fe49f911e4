// A load or a save that takes longer than a moment shows its progress with «Отмена»: pressed, a
// load leaves the workbook shown before as it was (its unsaved work too), and a save writes nothing
// and leaves the work unsaved; either can be done again afterwards. The dialog shows here at once
// (the window's delay set to nothing) instead of after half a second.
#include "card_page_object.h"
#include "list_page_object.h"

#include "session_lines.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user who presses «Отмена» as soon as the progress shows, with a click through its window;
// what the dialog said is kept.
class CancelWhenShown {
public:
    CancelWhenShown()
    {
        // At every turn of the event loop, as the work's progress lets the window have one.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { pressCancel(); });
        m_timer.start(0);
    }
    QStringList captions;

private:
    void pressCancel()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(top);
            if (!dialog || dialog->objectName() != QStringLiteral("operationProgress") || !dialog->isVisible()
                || dialog->wasCanceled())
                continue;
            captions << dialog->labelText();
            auto *cancel = gui::control<QPushButton>(dialog, "cancelProgressButton");
            EXPECT_EQ(cancel->text(), QStringLiteral("Отмена"));
            gui::click(cancel);
        }
    }
    QTimer m_timer;
};

bool progressShown()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<QProgressDialog *>(top) && top->isVisible())
            return true;
    return false;
}

struct LoadSaveProgress : ::testing::Test {
    QTemporaryDir dir;
    QString workbook = dir.filePath(QStringLiteral("график.xls"));
    QByteArray original;
    card_test::Window win;
    ListPageObject list{win};
    MainWindow &w() { return *win.w; }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(sample, workbook));
        original = readAll(workbook);
        win.load(workbook);
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        list.chooseYear(2027);
        // Work the workbook does not hold yet: an employee moved up.
        list.clickRow(3);
        list.moveUp();
        ASSERT_TRUE(w().session().unsavedChanges());
        w().workbook().progressDelay = 0;
    }
    void pressSave()
    {
        w().activateWindow();
        gui::key(list.grid(), Qt::Key_S, Qt::ControlModifier);
    }
};

TEST_F(LoadSaveProgress, ACancelledLoadLeavesTheWorkbookShownAsItWas)
{
    const QStringList lines = linesOf(w().session());
    const QString title = w().windowTitle();
    win.saveChoice = WorkbookController::SaveChoice::Discard;
    {
        CancelWhenShown user;
        win.loadFixture("list.xls");
        EXPECT_EQ(user.captions, QStringList{QStringLiteral("Чтение list.xls")});
    }
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(w().session().sourcePath(), QFileInfo(workbook).absoluteFilePath());
    EXPECT_EQ(linesOf(w().session()), lines);
    EXPECT_EQ(w().windowTitle(), title);
    EXPECT_TRUE(w().session().unsavedChanges()) << "the moved employee is still to be saved";
    EXPECT_TRUE(w().isWindowModified());

    // Not cancelled, the load goes through.
    win.loadFixture("list.xls");
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(QFileInfo(w().session().sourcePath()).fileName(), QStringLiteral("list.xls"));
    EXPECT_FALSE(w().session().unsavedChanges());
}

TEST_F(LoadSaveProgress, ACancelledSaveWritesNothingAndLeavesTheWorkUnsaved)
{
    {
        CancelWhenShown user;
        pressSave();
        EXPECT_EQ(user.captions, QStringList{QStringLiteral("Запись график.xls")});
    }
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(readAll(workbook), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("график.xls")})
        << "no backup, no temporary file";
    EXPECT_TRUE(w().session().unsavedChanges());
    EXPECT_TRUE(w().isWindowModified());
    EXPECT_FALSE(gui::shown(list.savedBar()));

    // The window closed after «Сохранить», the save cancelled: the window stays, with its work.
    win.saveChoice = WorkbookController::SaveChoice::Save;
    {
        CancelWhenShown user;
        EXPECT_FALSE(w().close());
        EXPECT_EQ(user.captions.size(), 1);
    }
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(readAll(workbook), original);
    EXPECT_TRUE(w().session().unsavedChanges());

    // Not cancelled, the save goes through and keeps its backup.
    pressSave();
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_NE(readAll(workbook), original);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("график.bak.xls"))), original);
    EXPECT_FALSE(w().session().unsavedChanges());
}

TEST_F(LoadSaveProgress, ACancelledSaveAsWritesNoCopyAndStaysOnTheWorkbook)
{
    const QString copy = dir.filePath(QStringLiteral("копия.xls"));
    w().workbook().chooseSaveFile = [&copy](const QString &) { return copy; };
    {
        CancelWhenShown user;
        w().activateWindow();
        gui::key(list.grid(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(user.captions, QStringList{QStringLiteral("Запись копия.xls")});
    }
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("график.xls")});
    EXPECT_EQ(w().session().sourcePath(), QFileInfo(workbook).absoluteFilePath());
    EXPECT_TRUE(w().session().unsavedChanges());
}

} // namespace
