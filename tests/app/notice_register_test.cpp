// «Журнал уведомлений» from the list by its key: the sample's notices brought up to the schedule,
// the overdue ones first, a hand-over date typed for a notice going into the schedule's register and
// with the workbook's save into the workbook, a date after today refused in the dialog.
#include "card_page_object.h"
#include "list_page_object.h"

#include "app/register/notice_register_dialog.h"
#include "app/register/register_print_dialog.h"
#include "app/session.h"
#include "check/notice_register_sheet.h"
#include "import/workbook_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Works the modal register from its own event loop: `work` runs once on it, then it is closed.
void withRegister(card_test::Window &win, const std::function<void(NoticeRegisterDialog &)> &work)
{
    bool done = false;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<NoticeRegisterDialog *>(widget); dialog && dialog->isVisible() && !done) {
                done = true;
                hand.stop();
                work(*dialog);
                gui::click(gui::control<QPushButton>(dialog, "closeRegisterButton"));
                return;
            }
    });
    hand.start(50);
    gui::key(ListPageObject(win).grid(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_TRUE(gui::waitUntil([&] { return done; }, 10000)) << "Ctrl+J opened no register";
}

// Text typed into a cell of the register, as the user starts typing on it and gives it with Enter.
void typeIntoCell(QTableWidget *table, int row, int column, const QString &text)
{
    const QModelIndex cell = table->model()->index(row, column);
    gui::clickCell(table, cell);
    gui::type(table, text);
    gui::key(table, Qt::Key_Return);
}

TEST(NoticeRegister, TheOverdueFirstAndAHandOverDateTypedGoesIntoTheSavedWorkbook)
{
    QTemporaryDir dir;
    const QString workbook = dir.filePath(QStringLiteral("график.xls"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls"), workbook));
    card_test::Window win{QDate(2027, 4, 20)};
    win.load(workbook);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    ListPageObject(win).chooseYear(2027);

    int handedNumber = 0;
    withRegister(win, [&](NoticeRegisterDialog &dialog) {
        auto *table = gui::control<QTableWidget>(&dialog, "noticeRegisterTable");
        ASSERT_GT(table->rowCount(), 2);
        // By 20 April the notices of the vacations from early May are overdue; they come first.
        const QString overdue = noticeStateWords(NoticeState::Overdue);
        const QString due = noticeStateWords(NoticeState::Due);
        EXPECT_EQ(table->item(0, NoticeRegisterDialog::StateColumn)->text(), overdue);
        bool dueSeen = false;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString state = table->item(r, NoticeRegisterDialog::StateColumn)->text();
            if (state == due)
                dueSeen = true;
            EXPECT_FALSE(dueSeen && state == overdue) << "row " << r << ": an overdue notice after a due one";
        }
        ASSERT_TRUE(dueSeen);
        // A date after today is refused, and said.
        typeIntoCell(table, 0, NoticeRegisterDialog::HandedColumn, QStringLiteral("21.04.2027"));
        EXPECT_TRUE(gui::shown(gui::control<QLabel>(&dialog, "registerErrorLine")));
        EXPECT_EQ(table->item(0, NoticeRegisterDialog::StateColumn)->text(), overdue);
        // The first overdue one handed over today: late.
        handedNumber = table->item(0, NoticeRegisterDialog::NumberColumn)->text().toInt();
        typeIntoCell(table, 0, NoticeRegisterDialog::HandedColumn, QStringLiteral("20.04.2027"));
        bool found = false;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, NoticeRegisterDialog::NumberColumn)->text().toInt() == handedNumber) {
                found = true;
                EXPECT_EQ(table->item(r, NoticeRegisterDialog::StateColumn)->text(),
                          noticeStateWords(NoticeState::Late));
                EXPECT_EQ(table->item(r, NoticeRegisterDialog::HandedColumn)->text(), "20.04.2027");
            }
        EXPECT_TRUE(found);
    });
    ASSERT_GT(handedNumber, 0);
    EXPECT_TRUE(win->session().unsavedChanges()) << "the register holds what the workbook does not";
    EXPECT_TRUE(win->windowTitle().contains(u'*')) << win->windowTitle().toStdString();

    // Keys go to the window in front, as they do for the user once the register is closed.
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.w.get()));
    gui::key(ListPageObject(win).grid(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(gui::waitUntil([&] { return !win->session().unsavedChanges() || !win.errors.isEmpty(); }))
        << win.notices.join('\n').toStdString();
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    const NoticeRegister saved = noticeRegisterOfRows(loadWorkbook(workbook).schedule.noticeRegisterRows);
    const NoticeEntry *entry = saved.entry(handedNumber);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->handedOver, QDate(2027, 4, 20));
}

// "Печать…" in the register: the print dialogs' base writes the register as PDF, every notice by
// number with the columns the employees sign and date.
TEST(NoticeRegister, ItsPrintWritesTheRegisterAsPdf)
{
    card_test::Window win{QDate(2027, 4, 20)};
    win.load(QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls"));
    ListPageObject(win).chooseYear(2027);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("журнал.pdf"));
    bool printing = false;
    bool written = false;
    bool closed = false;
    // The register and its print dialog are modal: they are worked from the event loops they run.
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto *print = qobject_cast<RegisterPrintDialog *>(widget); print && !written) {
                written = true;
                print->choosePdfFile = [&](const QString &) { return pdf; };
                QTimer::singleShot(0, print, [print] {
                    gui::click(print->pdfButton);
                    gui::click(print->closeButton);
                });
                return;
            }
        }
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *reg = qobject_cast<NoticeRegisterDialog *>(widget);
            if (!reg || !reg->isVisible())
                continue;
            if (!printing) {
                printing = true;
                QTimer::singleShot(0, reg,
                                   [reg] { gui::click(gui::control<QPushButton>(reg, "printRegisterButton")); });
            } else if (written && !closed) {
                closed = true;
                QTimer::singleShot(0, reg,
                                   [reg] { gui::click(gui::control<QPushButton>(reg, "closeRegisterButton")); });
            }
            return;
        }
    });
    hand.start(100);
    gui::key(ListPageObject(win).grid(), Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(gui::waitUntil([&] { return closed && QFileInfo(pdf).size() > 0; }, 30000));
    hand.stop();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Корнилов"))) << words.left(400).toStdString();
}

} // namespace
