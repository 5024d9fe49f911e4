/*
 * Keeps the window's keys as one constant table and answers questions about a key from it.
 * keyBindings() builds the rows at its first call, keyBinding() finds the row of a command, and
 * keysOf(), keyText() and keyMeaning() each read their part of that row. withKey() puts the text
 * into a hint and addKeyAction() puts the sequences into a shortcut, so both follow a change to
 * the row. The rows hold untranslated texts, which are translated at the time they are asked for.
 */
#include "app/widgets/key_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>

namespace {

// A bare Qt::Key converts to QKeyCombination, so F1 and Ctrl+O both come through here. Each call
// makes a sequence of one chord: two calls inside a row's braces are alternatives, not keys to be
// pressed one after the other.
QKeySequence keys(QKeyCombination combination)
{
    return QKeySequence(combination);
}

// The numeric pad's Enter first: it is the one a keyboard names "Enter", and the main key is
// Return to Qt.
const QList<QKeySequence> EnterKeys{keys(Qt::Key_Enter), keys(Qt::Key_Return)};
const QList<QKeySequence> EscKeys{keys(Qt::Key_Escape)};

// A row that leaves out the last value keeps bound true; the rows ending in false are those whose
// keys the focused widget handles. Keys may repeat between places, as Esc does on the list, the
// card, the checks and the overview, since rows are looked up by command and not by key. The
// number after the keys limits only what is told: SaveCard carries Ctrl+Enter and Ctrl+Return with
// 1, so the text names Ctrl+Enter alone.
std::vector<KeyBinding> makeTable()
{
    using C = KeyCommand;
    using P = KeyPlace;
    return {
        {C::ShowKeys, P::Window, {keys(Qt::Key_F1)}, 1, QT_TRANSLATE_NOOP("KeyTable", "This list of keys")},
        {C::NextControl,
         P::Window,
         {keys(Qt::Key_Tab), keys(Qt::SHIFT | Qt::Key_Tab)},
         2,
         QT_TRANSLATE_NOOP("KeyTable", "The next or the previous control of the page"),
         false},
        {C::PressButton,
         P::Window,
         {keys(Qt::Key_Space), keys(Qt::Key_Enter), keys(Qt::Key_Return)},
         2,
         QT_TRANSLATE_NOOP("KeyTable", "Press the button or the link that has the focus"),
         false},

        {C::OpenWorkbook, P::List, {keys(Qt::CTRL | Qt::Key_O)}, 1, QT_TRANSLATE_NOOP("KeyTable", "Open a workbook")},
        {C::OpenStore,
         P::List,
         {keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Open a shared schedule")},
        {C::SaveWorkbook,
         P::List,
         {keys(Qt::CTRL | Qt::Key_S)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Save the schedule into a workbook")},
        {C::SaveWorkbookAs,
         P::List,
         {keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Save as…")},
        {C::Recalculate, P::List, {keys(Qt::Key_F9)}, 1, QT_TRANSLATE_NOOP("KeyTable", "Recalculate every period")},
        {C::Checks,
         P::List,
         {keys(Qt::Key_F7)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Check the schedule against the labour rules")},
        {C::Overview, P::List, {keys(Qt::CTRL | Qt::Key_G)}, 1, QT_TRANSLATE_NOOP("KeyTable", "Who is away when")},
        {C::PrintSchedule,
         P::List,
         {keys(Qt::CTRL | Qt::Key_P)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Print the schedule (form T-7)")},
        {C::NoticeRegister,
         P::List,
         {keys(Qt::CTRL | Qt::Key_J)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "The register of notices: who was handed over which notice, and when")},
        {C::Find,
         P::List,
         {keys(Qt::CTRL | Qt::Key_F)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Find an employee by name or personnel number on every worksheet")},
        {C::FindNext, P::List, {keys(Qt::Key_F3)}, 1, QT_TRANSLATE_NOOP("KeyTable", "The next employee found")},
        {C::FindPrevious,
         P::List,
         {keys(Qt::SHIFT | Qt::Key_F3)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "The previous employee found")},
        {C::LeaveFind, P::List, EscKeys, 1, QT_TRANSLATE_NOOP("KeyTable", "From the search field back to the list")},
        {C::OpenCard, P::List, EnterKeys, 1,
         QT_TRANSLATE_NOOP("KeyTable", "Open the card of the selected or the found employee")},
        {C::TypeToFind,
         P::List,
         {},
         0,
         QT_TRANSLATE_NOOP("KeyTable", "Letters or digits typed in the list start a search"),
         false},

        // The card's own save puts its changes into the schedule; Ctrl+S writes the workbook from
        // the card as it does from the list, the card's changes with it.
        {C::SaveCard,
         P::Card,
         {keys(Qt::CTRL | Qt::Key_Enter), keys(Qt::CTRL | Qt::Key_Return)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Save the card's changes into the schedule")},
        {C::ShowHistory,
         P::Card,
         {keys(Qt::CTRL | Qt::Key_H)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "The employee's history in the shared schedule")},
        {C::SaveWorkbookFromCard,
         P::Card,
         {keys(Qt::CTRL | Qt::Key_S)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Save the schedule into the workbook, the card's changes with it")},
        {C::CancelCard, P::Card, EscKeys, 1,
         QT_TRANSLATE_NOOP("KeyTable", "Cancel the changes, or back to the list when there are none")},
        {C::NextEmployee,
         P::Card,
         {keys(Qt::CTRL | Qt::Key_PageDown)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "The next employee")},
        {C::PreviousEmployee,
         P::Card,
         {keys(Qt::CTRL | Qt::Key_PageUp)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "The previous employee")},
        {C::AddPeriodRow,
         P::Card,
         {keys(Qt::Key_Insert)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Add a row to the periods (in their grid)")},
        {C::DeletePeriodRow,
         P::Card,
         {keys(Qt::Key_Delete)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Delete the row of the periods (in their grid)")},
        {C::MovePart,
         P::Card,
         {keys(Qt::CTRL | Qt::Key_M)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Move the current period to another start")},
        {C::RecordActualStart,
         P::Card,
         {keys(Qt::CTRL | Qt::Key_B)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Record the day the current period actually began")},
        {C::ChooseDay,
         P::Card,
         {keys(Qt::Key_Space), keys(Qt::Key_Enter), keys(Qt::Key_Return)},
         2,
         QT_TRANSLATE_NOOP("KeyTable", "The framed day of the calendar starts the current period"),
         false},

        {C::ChecksBack, P::Checks, EscKeys, 1, QT_TRANSLATE_NOOP("KeyTable", "Back to the list")},
        {C::OpenFindingCard, P::Checks, EnterKeys, 1,
         QT_TRANSLATE_NOOP("KeyTable", "Open the card of the finding's employee")},

        {C::OverviewBack, P::Overview, EscKeys, 1, QT_TRANSLATE_NOOP("KeyTable", "Back to the list")},
        {C::ZoomYear, P::Overview, {keys(Qt::CTRL | Qt::Key_1)}, 1, QT_TRANSLATE_NOOP("KeyTable", "A year across")},
        {C::ZoomHalfYear,
         P::Overview,
         {keys(Qt::CTRL | Qt::Key_2)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "Half a year across")},
        {C::ZoomQuarter,
         P::Overview,
         {keys(Qt::CTRL | Qt::Key_3)},
         1,
         QT_TRANSLATE_NOOP("KeyTable", "A quarter across")},
        {C::ZoomMonth, P::Overview, {keys(Qt::CTRL | Qt::Key_4)}, 1, QT_TRANSLATE_NOOP("KeyTable", "A month across")},
    };
}

} // namespace

const std::vector<KeyBinding> &keyBindings()
{
    // Built at the first call, which must come after this file's own static initialisation: a call
    // from another file's static initialiser could copy EnterKeys and EscKeys before they are
    // filled. The table is const, so references to its rows stay valid until the program's statics
    // are destroyed.
    static const std::vector<KeyBinding> table = makeTable();
    return table;
}

const KeyBinding &keyBinding(KeyCommand command)
{
    // A linear search in table order: if a command had two rows, the first would win and the
    // second would show only in the list of keys.
    const std::vector<KeyBinding> &table = keyBindings();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [command](const KeyBinding &binding) { return binding.command == command; });
    // Every command has its row: a missing one is a fault of this file, caught by the tests.
    Q_ASSERT(found != table.end());
    // Where Q_ASSERT is compiled out, a missing command gets the first row, the one of F1, rather
    // than a dereferenced end().
    return found != table.end() ? *found : table.front();
}

QList<QKeySequence> keysOf(KeyCommand command)
{
    return keyBinding(command).keys;
}

QString keyText(KeyCommand command)
{
    const KeyBinding &binding = keyBinding(command);
    // TypeToFind is the row without keys. It has no sequence to print, so a fixed text stands for
    // the characters typed; another row left empty would get the same text.
    if (binding.keys.isEmpty())
        return QCoreApplication::translate("KeyTable", "A…Z, 0…9");
    QStringList texts;
    // The smaller of the two numbers keeps at() inside the list when shown is larger than the
    // count of keys. For PressButton, shown is 2 and there are three keys, so i takes 0 and 1:
    // Space and Enter are joined by the slash, and Return is left out.
    for (int i = 0; i < std::min<int>(binding.shown, binding.keys.size()); ++i)
        texts.append(binding.keys.at(i).toString(QKeySequence::NativeText));
    return texts.join(QStringLiteral(" / "));
}

QString keyMeaning(KeyCommand command)
{
    // The context must be the one QT_TRANSLATE_NOOP names in the table, or the lookup fails and
    // the English source text comes back. Translating here, and not when the table is built, lets
    // a translator installed later take effect.
    return QCoreApplication::translate("KeyTable", keyBinding(command).what);
}

QString keyPlaceCaption(KeyPlace place)
{
    // There is no default label, so a compiler that warns of unhandled enumerators can point here
    // when a KeyPlace is added. A value without a case ends in the empty string below.
    switch (place) {
    case KeyPlace::Window:
        return QCoreApplication::translate("KeyTable", "Anywhere in the window");
    case KeyPlace::List:
        return QCoreApplication::translate("KeyTable", "The list of employees");
    case KeyPlace::Card:
        return QCoreApplication::translate("KeyTable", "The employee's card");
    case KeyPlace::Checks:
        return QCoreApplication::translate("KeyTable", "The check of the schedule");
    case KeyPlace::Overview:
        return QCoreApplication::translate("KeyTable", "The overview");
    }
    return {};
}

QString withKey(const QString &hint, KeyCommand command)
{
    // A row that shows two keys puts both inside the brackets, with the slash between them.
    return hint + QStringLiteral(" (") + keyText(command) + QChar(u')');
}

// The flag bound is not looked at here, so the caller must not ask for a command whose row has it
// false: the shortcut would compete with the widget that takes those keys itself. The action is a
// child of scope and is deleted with it.
QAction *addKeyAction(QWidget *scope, KeyCommand command, Qt::ShortcutContext context, const char *objectName)
{
    auto *action = new QAction(scope);
    action->setObjectName(QLatin1String(objectName));
    // All the sequences are set, also those beyond shown, so the main Return key triggers OpenCard
    // although its text names only Enter.
    action->setShortcuts(keysOf(command));
    action->setShortcutContext(context);
    // Being a child of the widget is not enough: a shortcut works only once its action is added to
    // a widget, and the context is judged from that widget.
    scope->addAction(action);
    return action;
}
