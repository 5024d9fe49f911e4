// The window with the keyboard alone: Tab and Shift+Tab walk every control of each page and the
// caption's buttons in reading order, each showing its focus, and Space presses them; the keys the
// controls carry are those of the one key table, which their tooltips and the «Клавиши» list (F1)
// name; and every tooltip of the window looks alike, dark on light.
#include "card_page_object.h"
#include "check_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include "app/list/list_notice_bar.h"
#include "app/widgets/click_label.h"
#include "app/widgets/key_table.h"
#include "app/widgets/look.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A control as the walk names it: by its object name, a bar's buttons by their bar's.
QString nameOf(const QWidget *widget)
{
    // An absent widget gets a readable name, so that a failed comparison prints "(nothing)" rather
    // than stopping in a null pointer.
    if (!widget)
        return QStringLiteral("(nothing)");
    // A bar's buttons carry general names, so the bar's own name goes in front: the action button
    // of `savedBar` is listed as "savedBar.noticeAction". The cast gives null for a widget whose
    // parent is no NoticeBar, or that has no parent.
    if (const auto *bar = qobject_cast<const NoticeBar *>(widget->parentWidget()))
        return bar->objectName() + QChar(u'.') + widget->objectName();
    // A control without an object name appears under its class name, so an unexpected stop in a
    // walk still shows in the failure message.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Buttons and links: what the user presses, and so must see the focus on.
bool pressable(const QWidget *widget)
{
    // qobject_cast gives null for null, so asking about no widget answers false.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const ClickLabel *>(widget);
}

// What one round of the focus found. The start is listed first and once, which lets the result be
// compared with a page's expected order as it stands.
struct Walk {
    QStringList reached;     // from the start round to the control before it again
    QStringList focusUnseen; // buttons and links that look the same with the focus as without
};

// Tab (or Shift+Tab) pressed on the window from `start` until the focus is back on it.
Walk walk(QWidget *start, bool backwards = false)
{
    Walk result;
    // Keyboard focus belongs to the active window, so the window is shown and asked to become
    // active before the start control takes the focus. TabFocusReason then tells the control that
    // the keyboard brought the focus, as it will for the later stops.
    gui::windowOf(start)->requestActivate();
    start->setFocus(Qt::TabFocusReason);
    QWidget *focused = start;
    // The bound ends a walk that never comes back to its start, for instance when the focus is
    // caught between two other controls. The longest order expected below has 18 stops, so a sound
    // round finishes well before 40, and a caught one fails by its overlong list.
    for (int step = 0; step < 40; ++step) {
        result.reached << nameOf(focused);
        // The picture has to be taken before the key is sent, while the control still has the
        // focus; the same control is drawn again after the focus has moved on, and the two are
        // compared.
        const QImage withFocus = focused->grab().toImage();
        // `start` only names the window here. The key goes to whichever control has the focus, and
        // Qt reads Tab with Shift as a step backwards.
        gui::key(start, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *next = QApplication::focusWidget();
        // Only what the user presses is judged. When the focus did not move, both pictures show
        // the focused state and would be equal for that reason alone, so that case is left out.
        if (pressable(focused) && focused != next && focused->grab().toImage() == withFocus)
            result.focusUnseen << nameOf(focused);
        // Back at the start the round is complete, and the start is not listed a second time. A
        // focus that went nowhere ends the walk as well, leaving a list that is too short.
        if (next == start || !next)
            break;
        focused = next;
    }
    return result;
}

// Needs at least one name, since the first is stepped over. From {checkBackButton, basicNormBox,
// ..., minimizeButton, closeButton} it makes {checkBackButton, closeButton, minimizeButton, ...,
// basicNormBox}. The list is taken by value, so the caller's order stays as it was.
QStringList reversed(QStringList names)
{
    // Backwards from the same start: the start first, then the others the other way round.
    std::reverse(names.begin() + 1, names.end());
    return names;
}

// The caption's buttons in Tab order. They are part of the round on each page walked here, and the
// tooltip test hovers over them along with a page's own controls.
const QStringList Caption{"keysButton", "minimizeButton", "closeButton"};

QWidget *named(const gui::Window &win, const char *name)
{
    // The search covers hidden controls too. A name that is not found records a failure and gives
    // null, so a caller that goes on to use the result has to check it or rely on the control
    // being there.
    return gui::control<QWidget>(win.w.get(), name);
}

// The card of employee 2 of "Отдел кадров", its lines computed first so that it opens unchanged.
void openUnchangedCard(gui::Window &win)
{
    const ListPageObject list(win);
    list.recalculate();
    // Drops what the recalculation may have announced, so that notices read later come from the
    // steps after it.
    win.notices.clear();
    list.clickRow(2);
    list.pressEnter();
}

// One case of the walk: `reach` brings a freshly loaded window to the page, the focus is put on
// `start`, and `order` is the full round from there. `order` must begin with `start`, because the
// walk lists its start first.
struct PageWalk {
    const char *name;
    std::function<void(gui::Window &)> reach; // from the window loaded with list.xls
    const char *start;
    QStringList order;
};

} // namespace

TEST(Keyboard, TabWalksEveryControlOfEachPageInReadingOrderAndShiftTabWalksBack)
{
    // Holds the workbook written by the save case. It is declared before the table and the windows
    // because the file-choosing hook keeps a reference to it.
    QTemporaryDir saved;
    const PageWalk pages[] = {
        {"the list", [](gui::Window &win) { ListPageObject(win).clickRow(2); }, "openButton",
         QStringList{"openButton", "fileLink", "sheetSelector", "yearSelector", "searchField", "printButton",
                     "checkButton", "overviewButton", "recalculateButton", "saveButton", "listGrid", "moveUpButton",
                     "moveDownButton"}
             + Caption},
        {"the list with the bar of a save",
         [&saved](gui::Window &win) {
             // Answers the choice of a file name with a path in the temporary folder. The hook
             // stays in the window after `reach` returns, so it may refer only to things that live
             // as long as the test, as `saved` does.
             win->workbook().chooseSaveFile = [&saved](const QString &) {
                 return saved.filePath(QStringLiteral("saved.xls"));
             };
             // Saving brings up the bar whose two buttons this order adds. Starting from the grid
             // only turns the round: it passes the bar and the caption, then reaches the buttons
             // at the top and ends before the grid.
             ListPageObject(win).saveAs();
             ListPageObject(win).clickRow(2);
         },
         "listGrid",
         QStringList{"listGrid", "moveUpButton", "moveDownButton", "savedBar.noticeAction", "savedBar.noticeDismiss"}
             + Caption
             + QStringList{"openButton", "fileLink", "sheetSelector", "yearSelector", "searchField", "printButton",
                           "checkButton", "overviewButton", "recalculateButton", "saveButton"}},
        {"an unchanged card", openUnchangedCard, "entitlementGrid",
         QStringList{"entitlementGrid", "calendarGrid", "laterViewButton", "previousEmployeeButton",
                     "nextEmployeeButton", "backToListButton"}
             + Caption},
        {"a changed card",
         [](gui::Window &win) {
             // The day clicked makes the difference between the two card cases: with a change on
             // the card, the save and cancel buttons take the place of the previous, next and back
             // buttons in the round.
             openUnchangedCard(win);
             card_test::CardPageObject(*win.w).clickDay(QDate(2013, 6, 3));
         },
         "entitlementGrid",
         QStringList{"entitlementGrid", "calendarGrid", "laterViewButton", "saveCardButton", "cancelCardButton"}
             + Caption},
        {"the checks", [](gui::Window &win) { gui::key(win.w.get(), Qt::Key_F7); }, "checkBackButton",
         QStringList{"checkBackButton", "basicNormBox", "limitSheetBox", "awayLimitEdit", "findingsTable"} + Caption},
        {"the overview", [](gui::Window &win) { gui::key(win.w.get(), Qt::Key_G, Qt::ControlModifier); },
         "overviewZoom",
         QStringList{"overviewZoom", "exportPngButton", "exportPdfButton", "overviewBackButton", "absenceChart"}
             + Caption},
    };
    for (const PageWalk &page : pages) {
        SCOPED_TRACE(page.name);
        // A new window for each case, with settings cleared and its date at 15 March 2013, so a
        // changed card or a saved file in one case does not carry over into the next.
        gui::Window win;
        win.loadFixture("list.xls");
        page.reach(win);
        // An error while loading or reaching the page is reported here by its own text, before it
        // could turn up as a puzzling difference between two lists of names.
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        QWidget *start = named(win, page.start);
        // The walk uses its start without checking it, so a missing or hidden one has to end the
        // test first.
        ASSERT_TRUE(start && start->isVisible());
        const Walk forwards = walk(start);
        EXPECT_EQ(forwards.reached, page.order);
        EXPECT_EQ(forwards.focusUnseen, QStringList()) << "the focus shows on every button and link";
        // The second walk sets the focus to the start itself, so it does not depend on where the
        // first one left it.
        EXPECT_EQ(walk(start, true).reached, reversed(page.order));
    }
}

TEST(Keyboard, BeforeALoadTabGoesFromTheOpenButtonToTheCaptionAndTheAboutLink)
{
    gui::Window win;
    const Walk forwards = walk(named(win, "openButton"));
    // The round has five stops here. `aboutLink` is in none of the orders expected after a load,
    // so this state is checked by itself.
    EXPECT_EQ(forwards.reached, QStringList{"openButton"} + Caption + QStringList{"aboutLink"});
    EXPECT_EQ(forwards.focusUnseen, QStringList());
}

TEST(Keyboard, SpaceAndEnterPressTheButtonsAndLinksTheFocusIsOn)
{
    gui::Window win;
    const WindowObject shell(win);
    // The focus is set directly, because this test is about pressing, not about getting there. The
    // key is then sent to the window and finds the link through the focus.
    shell.aboutLink()->setFocus(Qt::TabFocusReason);
    gui::key(shell.aboutLink(), Qt::Key_Space);
    EXPECT_EQ(win.opened.size(), 1) << "the about page opened";

    win.loadFixture("list.xls");
    const ListPageObject list(win);
    list.fileLink()->setFocus(Qt::TabFocusReason);
    gui::key(list.fileLink(), Qt::Key_Return);
    // The about page is still the first entry, so the file link makes it two. The test must stop
    // on another count, since `last()` may not be called on an empty list.
    ASSERT_EQ(win.opened.size(), 2);
    EXPECT_EQ(win.opened.last().toLocalFile(), win->session().sourcePath()) << "the workbook as the user chose it";

    list.checkButton()->setFocus(Qt::TabFocusReason);
    gui::key(list.checkButton(), Qt::Key_Return);
    EXPECT_EQ(shell.shownPage(), "checkPage");
    const CheckPageObject checks(win);
    checks.backButton()->setFocus(Qt::TabFocusReason);
    gui::key(checks.backButton(), Qt::Key_Space);
    EXPECT_EQ(shell.shownPage(), "listPage");

    list.overviewButton()->setFocus(Qt::TabFocusReason);
    gui::key(list.overviewButton(), Qt::Key_Space);
    EXPECT_EQ(shell.shownPage(), "overviewPage");
    QWidget *back = shell.control<QWidget>("overviewBackButton");
    back->setFocus(Qt::TabFocusReason);
    // Key_Enter with the keypad modifier is the Enter of the number pad, which Qt reports as a
    // different key from Key_Return, the main one used above.
    gui::key(back, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shell.shownPage(), "listPage");

    // Closing has to come last: sending a key shows a hidden window again, so any later key press
    // would bring it back. The window object itself is still owned by `win`, which is why its
    // visibility can be asked afterwards.
    shell.closeButton()->setFocus(Qt::TabFocusReason);
    gui::key(shell.closeButton(), Qt::Key_Return);
    EXPECT_FALSE(win->isVisible()) << "«Х» closed the window";
}

// Checks the match in both directions: from the actions found in the window to the table's rows,
// then from the rows back to the actions.
TEST(Keys, EveryKeyThatWorksIsInTheTableAndEveryRowOfTheTableWorks)
{
    gui::Window win;
    win.loadFixture("list.xls");
    EXPECT_TRUE(win->findChildren<QShortcut *>().isEmpty()) << "keys are the table's actions";

    const QList<QAction *> actions = win->findChildren<QAction *>();
    for (const QAction *action : actions) {
        if (action->shortcuts().isEmpty())
            continue;
        SCOPED_TRACE(action->objectName().toStdString() + " " + action->text().toStdString());
        const auto &table = keyBindings();
        // The whole list of keys is compared, not a single key. An action that carries only one of
        // a row's two keys, or the same keys in another order, does not match.
        EXPECT_TRUE(std::any_of(
            table.begin(), table.end(),
            [action](const KeyBinding &binding) { return binding.bound && binding.keys == action->shortcuts(); }))
            << action->shortcut().toString().toStdString() << " is in no row of the key table";
    }
    for (const KeyBinding &binding : keyBindings()) {
        SCOPED_TRACE(keyText(binding.command).toStdString() + ": " + binding.what);
        // Rows that are not bound still need a meaning, as the list of keys shows them too; only
        // the search for an action and for clashes is left out for them.
        EXPECT_FALSE(QString::fromUtf8(binding.what).isEmpty());
        if (!binding.bound)
            continue;
        EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [&binding](const QAction *action) {
            return action->shortcuts() == binding.keys;
        })) << "no control carries the key";
        // Two keys that could both be taken at once would cancel each other out.
        for (const KeyBinding &other : keyBindings()) {
            // Keys of two different pages may be the same, since the pages are not in use
            // together. A List key may equal a Checks key, but a Window key must differ from the
            // keys of all places.
            const bool together =
                other.place == binding.place || other.place == KeyPlace::Window || binding.place == KeyPlace::Window;
            // A row is told from the others by its address, which relies on `keyBindings()`
            // handing out the same table at each call.
            if (&other == &binding || !other.bound || !together)
                continue;
            for (const QKeySequence &key : binding.keys)
                EXPECT_FALSE(other.keys.contains(key)) << key.toString().toStdString() << " is also " << other.what;
        }
    }
}

TEST(Keys, TheTooltipOfEachControlNamesTheKeysTheTableGivesIt)
{
    gui::Window win;
    win.loadFixture("list.xls");
    using C = KeyCommand;
    // One control may name several commands, and one command may stand on several controls:
    // CancelCard is expected on both the cancel button and the back button of the card.
    const struct {
        const char *control;
        QList<KeyCommand> commands;
    } controls[] = {
        {"openButton", {C::OpenWorkbook}},
        {"saveButton", {C::SaveWorkbook}},
        {"recalculateButton", {C::Recalculate}},
        {"checkButton", {C::Checks}},
        {"overviewButton", {C::Overview}},
        {"printButton", {C::PrintSchedule}},
        {"searchField", {C::Find, C::FindNext, C::FindPrevious, C::OpenCard}},
        {"saveCardButton", {C::SaveCard}},
        {"cancelCardButton", {C::CancelCard}},
        {"backToListButton", {C::CancelCard}},
        {"nextEmployeeButton", {C::NextEmployee}},
        {"previousEmployeeButton", {C::PreviousEmployee}},
        {"entitlementGrid", {C::AddPeriodRow, C::DeletePeriodRow}},
        {"checkBackButton", {C::ChecksBack}},
        {"overviewBackButton", {C::OverviewBack}},
        {"overviewZoom", {C::ZoomYear, C::ZoomMonth}},
        {"keysButton", {C::ShowKeys}},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.control);
        // The text is read from the control without hovering, so the controls of pages not on show
        // can be checked while the list is open.
        const QString tip = named(win, c.control)->toolTip();
        for (const KeyCommand command : c.commands)
            EXPECT_TRUE(tip.contains(keyText(command))) << tip.toStdString();
    }
    // In the window's own words.
    EXPECT_EQ(named(win, "openButton")->toolTip(), "Выбрать файл (Ctrl+O)");
    // The loop above looks only for the key's text somewhere in the tooltip; these comparisons
    // also fix the wording and the brackets around the key.
    EXPECT_EQ(named(win, "checkButton")->toolTip(), "Проверить график по Трудовому кодексу (F7)");
    EXPECT_EQ(named(win, "keysButton")->toolTip(), "Клавиши (F1)");
}

TEST(Keys, F1ShowsEveryKeyOfTheTableOnEveryPageOpenOnThatPagesKeys)
{
    gui::Window win;
    win.loadFixture("list.xls");
    const ListPageObject list(win);
    // Looks the dialog up anew at each call, so no pointer is kept to a dialog that has been
    // closed. Only a visible one counts, because a closed dialog may still exist as a hidden
    // window.
    const auto keysDialog = [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("keysDialog") && top->isVisible())
                return qobject_cast<QDialog *>(top);
        // The cast gives both returns the same type, which the lambda needs for its return type to
        // be deduced.
        return static_cast<QDialog *>(nullptr);
    };
    // The rows depend on their order: each `reach` starts from the page on which the row before it
    // ended. A row moved or inserted has to lead from its predecessor's page and leave its own
    // page for its successor.
    const struct {
        const char *page;
        std::function<void()> reach;
        KeyPlace place;
    } pages[] = {
        {"listPage", [] {}, KeyPlace::List},
        {"cardPage", [&] { list.pressEnter(); }, KeyPlace::Card},
        {"checkPage",
         [&] {
             // The card must be left first, so that F7 is pressed on the list.
             card_test::CardPageObject(*win.w).leave();
             gui::key(list.grid(), Qt::Key_F7);
         },
         KeyPlace::Checks},
        {"overviewPage",
         [&] {
             // Escape goes from the checks back to the list, where Ctrl+G opens the overview.
             gui::key(list.grid(), Qt::Key_Escape);
             gui::key(list.grid(), Qt::Key_G, Qt::ControlModifier);
         },
         KeyPlace::Overview},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        page.reach();
        ASSERT_EQ(WindowObject(win).shownPage(), page.page);
        gui::key(win.w.get(), Qt::Key_F1);
        // The key press has to return while the list of keys is open; the test goes on to read the
        // dialog and close it from here.
        ASSERT_TRUE(gui::waitUntil([&] { return keysDialog() != nullptr; })) << "F1 opened no list of keys";
        QDialog *dialog = keysDialog();
        EXPECT_EQ(dialog->windowTitle(), "Клавиши");
        auto *table = dialog->findChild<QTreeWidget *>(QStringLiteral("keysTable"));
        ASSERT_NE(table, nullptr);

        // Every row of the key table under its place's heading, in the table's order.
        QStringList shown;
        // Flattens the tree into lines, a heading as "# " and its text, a key as "F7 — Проверить
        // график по Трудовому кодексу", so that one comparison covers text, grouping and order.
        for (int g = 0; g < table->topLevelItemCount(); ++g) {
            const QTreeWidgetItem *group = table->topLevelItem(g);
            shown << QStringLiteral("# ") + group->text(0);
            for (int r = 0; r < group->childCount(); ++r)
                shown << group->child(r)->text(0) + QStringLiteral(" — ") + group->child(r)->text(1);
        }
        QStringList expected;
        std::optional<KeyPlace> place;
        for (const KeyBinding &binding : keyBindings()) {
            // The empty optional differs from any place, so the first row starts a heading; after
            // that one is added only when the place changes. Rows of the places List, List, Card
            // give two headings. The rows of a place must therefore stand together in the table.
            if (place != binding.place)
                expected << QStringLiteral("# ") + keyPlaceCaption(*(place = binding.place));
            expected << keyText(binding.command) + QStringLiteral(" — ") + keyMeaning(binding.command);
        }
        EXPECT_EQ(shown, expected);
        // `expected` is built from the same key table as the dialog, so a changed wording would
        // pass the comparison above; these lines pin a few texts as the user reads them.
        EXPECT_TRUE(shown.contains("Ctrl+F — Найти сотрудника по ФИО или табельному номеру на всех листах"));
        EXPECT_TRUE(shown.contains("F7 — Проверить график по Трудовому кодексу"));
        EXPECT_TRUE(shown.contains("Ctrl+Shift+S — Записать как…"));
        // It opens on the keys of the page the user is on.
        const QTreeWidgetItem *current = table->currentItem();
        ASSERT_NE(current, nullptr);
        // The current row must be a key, not a heading: only a key has a parent, and the parent's
        // text tells which page it belongs to.
        ASSERT_NE(current->parent(), nullptr);
        EXPECT_EQ(current->parent()->text(0), keyPlaceCaption(page.place));

        // `table` names the dialog's window, so Escape goes there and not to the main window. The
        // dialog has to be gone before the next row sends its keys and looks for a new one.
        gui::key(table, Qt::Key_Escape);
        EXPECT_TRUE(gui::waitUntil([&] { return keysDialog() == nullptr; })) << "Esc closes the list";
    }
    // The caption's "?" opens it too.
    gui::click(named(win, "keysButton"));
    EXPECT_TRUE(gui::waitUntil([&] { return keysDialog() != nullptr; }));
    // The expectation above does not end the test, so the dialog may be missing here. If it is
    // open, it is closed before the window goes.
    if (QDialog *dialog = keysDialog())
        dialog->reject();
}

TEST(Tooltips, EveryTooltipOfTheWindowIsDarkOnLightAlike)
{
    gui::Window win;
    win.loadFixture("list.xls");
    const ListPageObject list(win);
    // What the user hovers on each page: the pages' controls with a tooltip, the caption's buttons.
    const auto hoverAll = [&](const char *page) -> QStringList {
        SCOPED_TRACE(page);
        QStringList hovered;
        QWidget *pageWidget = named(win, page);
        // Searches all levels below the page. The caption's buttons are not inside it and are
        // added by name.
        QList<QWidget *> controls = pageWidget->findChildren<QWidget *>();
        for (const QString &caption : Caption)
            controls << named(win, caption.toLatin1().constData());
        for (QWidget *control : controls) {
            // Passes over what a user could not hover: controls without a tooltip, hidden ones,
            // and those covered at their centre by something else. The names returned are thus of
            // controls whose tooltip did appear.
            if (control->toolTip().isEmpty() || !control->isVisible() || !gui::reachable(control))
                continue;
            QTest::mouseMove(gui::windowOf(control), gui::windowPoint(control));
            // The text is compared as well as the visibility, because the tooltip of the control
            // before may still be up when the mouse arrives. The wait ends after about three
            // seconds.
            const bool tip =
                gui::waitUntil([control] { return QToolTip::isVisible() && QToolTip::text() == control->toolTip(); });
            EXPECT_TRUE(tip) << "no tooltip over " << nameOf(control).toStdString();
            if (!tip)
                continue;
            hovered << nameOf(control);
            const QWidget *label = nullptr;
            // Qt shows tooltips in a widget of its private class QTipLabel, which has no public
            // header, so it is found by class name among the top-level widgets.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    label = top;
            EXPECT_NE(label, nullptr);
            // Checked by hand because gtest's ASSERT macros return without a value, which a lambda
            // returning a list does not allow.
            if (!label)
                continue;
            const QPalette colours = label->palette();
            // The colours are read from the palette under the roles the label itself uses, not
            // from drawn pixels.
            EXPECT_EQ(colours.color(label->backgroundRole()), ToolTipBackground) << nameOf(control).toStdString();
            EXPECT_EQ(colours.color(label->foregroundRole()), ToolTipText) << nameOf(control).toStdString();
        }
        return hovered;
    };
    // The file link's tooltip (the workbook's path) among them: it used to be navy on black.
    EXPECT_TRUE(hoverAll("listPage").contains("fileLink"));
    // No recalculation comes first here, unlike in `openUnchangedCard`, so the card opens with a
    // change and its save button is on show to be hovered.
    list.pressEnter();
    EXPECT_TRUE(hoverAll("cardPage").contains("saveCardButton"));
    card_test::CardPageObject(*win.w).leave();
    gui::key(list.grid(), Qt::Key_F7);
    EXPECT_FALSE(hoverAll("checkPage").isEmpty());
    // The overview is opened from the list, so the checks are left first.
    gui::key(list.grid(), Qt::Key_Escape);
    gui::key(list.grid(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(hoverAll("overviewPage").isEmpty());
}
