// Two windows on one shared schedule, as two officers meet it: each opens it from the open button,
// edits an employee on the card and sees the other's save in the list within a second; both edit
// the same employee, and the second save opens the dialog of the two versions, where the user's
// choice is saved and nobody's work is lost. On SQLite and on the test PostgreSQL.
#include "card_page_object.h"
#include "gui_test_support.h"
#include "list_page_object.h"

#include "../store/store_fixture.h"

#include "app/store/conflict_dialog.h"
#include "app/store/store_open_dialog.h"
#include "app/window/store_controller.h"
#include "records/program_settings.h"
#include "store/store_source.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace {

using card_test::CardPageObject;

constexpr const char *ScheduleName = "Отпуска 2027";
// A colleague's change shows in the other window within this.
constexpr int WithinASecond = 1000;
// A day of the autumn before the sample's year: the window plans 2027, as its officers do.
const QDate PlanningToday(2026, 11, 2);

// «Открыть общий график…» chosen as the user does: the open button's arrow, then the entry of the
// menu it opens (the menu is modal: it is worked from the event loop it runs).
void chooseOpenStore(const gui::Window &window)
{
    QToolButton *button = ListPageObject(window).openButton();
    QMenu *menu = button->menu();
    ASSERT_NE(menu, nullptr);
    QAction *entry = menu->findChild<QAction *>(QStringLiteral("openStoreAction"));
    ASSERT_NE(entry, nullptr);
    bool chosen = false;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, menu, [&] {
        if (!chosen && menu->isVisible()) {
            chosen = true;
            QTimer::singleShot(0, menu, [menu, entry] { gui::click(menu, menu->actionGeometry(entry).center()); });
        }
    });
    hand.start(20);
    gui::click(button, QPoint(button->width() - 4, button->height() - 6));
    EXPECT_TRUE(gui::waitUntil([&] { return chosen && !menu->isVisible(); })) << "the open menu never showed";
}

class StoreWindows : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        if (IsSkipped())
            return;
        auto store = openStore();
        importSample(*store, QString::fromUtf8(ScheduleName));
    }

    // A window with the shared schedule opened as the user opens it: Ctrl+Shift+O on the list, the
    // dialog's answer the store's address.
    std::unique_ptr<gui::Window> openWindow()
    {
        auto window = std::make_unique<gui::Window>(true, false, PlanningToday);
        StoreController &store = (*window)->store();
        store.setPollInterval(50);
        const StoreAddress chosen = address(QString::fromUtf8(ScheduleName));
        store.chooseStore = [chosen](const QStringList &, const std::function<QStringList(const StoreAddress &)> &) {
            return std::optional<StoreAddress>(chosen);
        };
        chooseOpenStore(*window);
        EXPECT_TRUE(gui::waitUntil([&] { return (*window)->session().loaded(); })) << "the schedule never opened";
        return window;
    }

    static RowRef refOf(const gui::Window &window, int row) { return window->session().rowRef(row); }
    static const ScheduleRow &rowOf(const gui::Window &window, int row)
    {
        return window->session().schedule().row(refOf(window, row));
    }
    ScheduleRow storedRow(int row)
    {
        auto store = openStore();
        return store->open(QString::fromUtf8(ScheduleName)).schedule.row(RowRef{0, row - 1});
    }

    // The card of employee `row` opened with a double click, period `period`'s day count typed.
    static void editDays(gui::Window &window, int row, int period, const QString &days)
    {
        ListPageObject(window).doubleClickRow(row);
        CardPageObject card(*window.w);
        ASSERT_TRUE(gui::waitUntil([&] { return card.isCurrent(); }));
        card.typeCount(period, days);
    }
};

TEST_P(StoreWindows, EachSeesTheOthersSaveOfAnotherEmployee)
{
    auto first = openWindow();
    auto second = openWindow();
    ASSERT_TRUE((*first)->session().source()->name() == QString::fromUtf8(ScheduleName));
    EXPECT_EQ(ListPageObject(*first).names(), ListPageObject(*second).names());

    editDays(*first, 1, 1, QStringLiteral("21"));
    CardPageObject(*first->w).save();
    EXPECT_EQ(storedRow(1).part(1).days, QStringLiteral("21")) << "«Сохр.» writes the row to the store at once";
    EXPECT_FALSE((*first)->session().unsavedChanges());
    EXPECT_TRUE(gui::waitUntil([&] { return ListPageObject(*second).cell(1, ListModel::ColDays).contains("21"); },
                               WithinASecond))
        << "the second window's list shows the first's save: "
        << ListPageObject(*second).cell(1, ListModel::ColDays).toStdString();

    editDays(*second, 2, 2, QStringLiteral("10"));
    CardPageObject(*second->w).save();
    EXPECT_TRUE(gui::waitUntil([&] { return rowOf(*first, 2).part(2).days == QLatin1String("10"); }, WithinASecond));
    // The first window's card stays as it was; its list has both saves.
    EXPECT_EQ(rowOf(*first, 1).part(1).days, QStringLiteral("21"));
    EXPECT_EQ(rowOf(*second, 1).part(1).days, QStringLiteral("21"));
    EXPECT_TRUE(first->errors.isEmpty()) << first->errors.join('\n').toStdString();
    EXPECT_TRUE(second->errors.isEmpty()) << second->errors.join('\n').toStdString();

    // A move is one transaction too, and the other window's list follows it.
    CardPageObject(*first->w).backToList();
    ListPageObject(*first).clickRow(1);
    ListPageObject(*first).moveDown();
    EXPECT_EQ(storedRow(2).fullName, QStringLiteral("Корнилов Андрей Викторович"));
    EXPECT_TRUE(gui::waitUntil([&] { return ListPageObject(*second).names().value(1) == "Корнилов Андрей Викторович"; },
                               WithinASecond));
    EXPECT_EQ(ListPageObject(*second).names().value(0), QStringLiteral("Лебедева Ирина Павловна"));

    // A card's save leaves the schedule's planning year alone; a year switch sets it.
    EXPECT_EQ(openStore()->open(QString::fromUtf8(ScheduleName)).planningYear, 2027);
    ListPageObject(*first).chooseYear(2026);
    EXPECT_EQ(openStore()->open(QString::fromUtf8(ScheduleName)).planningYear, 2026);
    EXPECT_TRUE(first->errors.isEmpty()) << first->errors.join('\n').toStdString();
}

TEST_P(StoreWindows, TheSecondSaveOfOneEmployeeIsSettledFieldByFieldAndNothingIsLost)
{
    auto first = openWindow();
    auto second = openWindow();

    // Both open Тарасов's card; the first changes his first part, the second his second.
    editDays(*first, 3, 1, QStringLiteral("14"));
    editDays(*second, 3, 2, QStringLiteral("10"));
    CardPageObject(*second->w).save();
    ASSERT_EQ(storedRow(3).part(2).days, QStringLiteral("10"));
    // The first window's list shows the colleague's change; its card keeps its own edit.
    ASSERT_TRUE(gui::waitUntil([&] { return rowOf(*first, 3).part(2).days == QLatin1String("10"); }, WithinASecond));
    EXPECT_EQ((*first)->session().card().working().part(1).days, QStringLiteral("14"));
    EXPECT_EQ((*first)->session().card().working().part(2).days, QStringLiteral("7"));

    // The first saves: the dialog sets the two versions side by side, field by field.
    QStringList offered;
    bool answered = false;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<ConflictDialog *>(QApplication::activeModalWidget());
        if (answered || !dialog || !dialog->isVisible())
            return;
        answered = true;
        for (const RowField &field : dialog->fields())
            offered << QStringLiteral("%1 %2").arg(field.part).arg(QLatin1String(field.column));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Изменено другим пользователем"));
        // What each changed starts chosen; the user confirms the own first part with a click and
        // leaves the colleague's second part as it is offered.
        auto *theirsSecond = gui::control<QRadioButton>(dialog, "theirs_2_days");
        auto *mineFirst = gui::control<QRadioButton>(dialog, "mine_1_days");
        EXPECT_TRUE(theirsSecond->isChecked());
        EXPECT_TRUE(mineFirst->isChecked());
        gui::click(gui::control<QRadioButton>(dialog, "theirs_1_days"));
        gui::click(mineFirst);
        gui::click(gui::control<QPushButton>(dialog, "saveChoiceButton"));
    });
    hand.start(20);
    CardPageObject(*first->w).save();
    hand.stop();
    ASSERT_TRUE(answered) << "no dialog of the two versions";
    EXPECT_TRUE(offered.contains("1 days") && offered.contains("2 days")) << offered.join(", ").toStdString();

    const ScheduleRow saved = storedRow(3);
    EXPECT_EQ(saved.part(1).days, QStringLiteral("14")) << "the user's own change";
    EXPECT_EQ(saved.part(2).days, QStringLiteral("10")) << "the colleague's change";
    EXPECT_EQ(rowOf(*first, 3), saved);
    EXPECT_FALSE((*first)->session().unsavedChanges());
    EXPECT_TRUE(gui::waitUntil([&] { return rowOf(*second, 3) == saved; }, WithinASecond));
    EXPECT_TRUE(first->errors.isEmpty()) << first->errors.join('\n').toStdString();

    // Both saves are in the employee's history, which the card shows with Ctrl+H.
    std::vector<HistoryEntry> history;
    QString historyOf;
    (*first)->store().showHistoryOf = [&](const QString &employee, const std::vector<HistoryEntry> &entries) {
        historyOf = employee;
        history = entries;
    };
    // The keys go to the window the user works in: the first comes to the front.
    first->w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first->w.get()));
    gui::key(CardPageObject(*first->w).page(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(historyOf, QStringLiteral("Тарасов Михаил Юрьевич"));
    const auto has = [&](int part, const char *field, const char *value) {
        return std::any_of(history.begin(), history.end(), [&](const HistoryEntry &entry) {
            return entry.part == part && entry.field == QLatin1String(field) && entry.newValue == QLatin1String(value);
        });
    };
    EXPECT_TRUE(has(1, "days", "14"));
    EXPECT_TRUE(has(2, "days", "10"));
}

TEST_P(StoreWindows, TheOpenDialogListsTheStoresSchedulesAndRemembersTheStoreWithoutAPassword)
{
    gui::Window window(true, false, PlanningToday);
    StoreController &store = window->store();
    std::optional<StoreAddress> chosen;
    bool answered = false;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<StoreOpenDialog *>(QApplication::activeModalWidget());
        if (answered || !dialog || !dialog->isVisible())
            return;
        answered = true;
        auto *field = gui::control<QLineEdit>(dialog, "storeAddressField");
        field->setFocus();
        gui::type(field, address().displayText());
        gui::click(gui::control<QPushButton>(dialog, "listSchedulesButton"));
        auto *names = gui::control<QComboBox>(dialog, "scheduleNameBox");
        EXPECT_EQ(names->count(), 1);
        EXPECT_EQ(names->currentText(), QString::fromUtf8(ScheduleName));
        gui::click(gui::control<QPushButton>(dialog, "openStoreButton"));
    });
    hand.start(20);
    chooseOpenStore(window);
    hand.stop();
    ASSERT_TRUE(answered);
    ASSERT_TRUE(window->session().loaded());
    EXPECT_NE(dynamic_cast<StoreSource *>(window->session().source()), nullptr);
    const QStringList recent = Session::storedSettings().value(SettingsKey::RecentStores).toStringList();
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_EQ(recent.front(), address(QString::fromUtf8(ScheduleName)).displayText());
    EXPECT_FALSE(recent.front().contains(QStringLiteral("password")));

    // A schedule the store does not hold, or an SQLite "store" that is a device, a folder or a
    // named pipe, is refused with the store's message; the schedule shown stays, and nothing
    // waits on the pipe.
    const QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("pipe.db"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int rows = window->session().rowCount();
    const struct {
        StoreAddress chosen;
        QString named; // what the message names
    } refusals[] = {
        {address(QStringLiteral("нет такого")), QStringLiteral("нет такого")},
        {StoreAddress::parse(QStringLiteral("sqlite:/dev/null#Отпуска")), QStringLiteral("/dev/null")},
        {StoreAddress::parse(QStringLiteral("sqlite:") + folder.path() + QStringLiteral("#Отпуска")), folder.path()},
        {StoreAddress::parse(QStringLiteral("sqlite:") + fifo + QStringLiteral("#Отпуска")), fifo},
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.chosen.displayText().toStdString());
        window.errors.clear();
        store.chooseStore = [&](const QStringList &given, const auto &) {
            EXPECT_FALSE(given.isEmpty()) << "the dialog is offered the stores opened before";
            return std::optional<StoreAddress>(refusal.chosen);
        };
        // Once a schedule shows, the list's key opens the dialog too.
        gui::key(ListPageObject(window).grid(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(window.errors.size(), 1);
        EXPECT_TRUE(window.errors.front().contains(refusal.named)) << window.errors.front().toStdString();
        EXPECT_EQ(window->session().rowCount(), rows);
        EXPECT_EQ(window->session().source()->name(), QString::fromUtf8(ScheduleName));
    }
}

INSTANTIATE_STORE_TEST(StoreWindows);

} // namespace
