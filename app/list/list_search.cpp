// The list page's search: a name or a personnel number typed into the field finds the employee on
// whatever worksheet they are, the selector following; F3 goes on to the next one found, Enter opens
// the card, Esc goes back to the list. A letter typed in the list begins a search with it.
#include "app/list/list_page.h"

#include "app/session.h"
#include "app/widgets/background_picture.h"
#include "app/widgets/guards.h"
#include "app/widgets/key_table.h"
#include "app/widgets/look.h"
#include "records/employee_search.h"
#include "records/text_conversions.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

namespace {

// The selector's item of the worksheet that `row` names; -1 when the selector does not offer it.
int sheetItemOf(const Session &session, RowRef row)
{
    int sheet = -1;
    if (!tryParseInteger(session.schedule().row(row).sheetIndex, sheet))
        return -1;
    const std::vector<SheetEntry> &sheets = session.sheets();
    for (size_t item = 0; item < sheets.size(); ++item)
        if (sheets[item].sheetIndex == sheet)
            return int(item);
    return -1;
}

const QString NotFoundStyle = QStringLiteral("QLineEdit { background: rgb(255, 224, 224); }");

} // namespace

void ListPage::buildSearch()
{
    const QFont font = fontOf(QStringLiteral("Verdana"), 11);
    m_searchStatus = new QLabel(m_picture);
    m_searchStatus->setObjectName(QStringLiteral("searchStatus"));
    m_searchStatus->setFont(font);
    m_searchStatus->setAttribute(Qt::WA_TranslucentBackground);
    m_searchStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_searchStatus->setFixedSize(130, 21);

    m_searchField = new QLineEdit(m_picture);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setFont(font);
    m_searchField->setFixedSize(273, 21);
    m_searchField->setClearButtonEnabled(true);
    m_searchField->setPlaceholderText(withKey(tr("Name or personnel number"), KeyCommand::Find));
    m_searchField->setToolTip(withKey(keyMeaning(KeyCommand::Find), KeyCommand::Find) + QChar(u'\n')
                              + withKey(keyMeaning(KeyCommand::FindNext), KeyCommand::FindNext) + QChar(u'\n')
                              + withKey(keyMeaning(KeyCommand::FindPrevious), KeyCommand::FindPrevious) + QChar(u'\n')
                              + withKey(keyMeaning(KeyCommand::OpenCard), KeyCommand::OpenCard));
    connectGuarded(this, m_searchField, &QLineEdit::textChanged, &ListPage::onSearchEdited);

    // Enter and Esc belong to the field while it has the focus; the others work on the whole page.
    QAction *open = addKeyAction(m_searchField, KeyCommand::OpenCard, Qt::WidgetShortcut, "searchOpenCardKey");
    connectGuarded(this, open, &QAction::triggered, &ListPage::onSearchEntered);
    QAction *leave = addKeyAction(m_searchField, KeyCommand::LeaveFind, Qt::WidgetShortcut, "leaveSearchKey");
    connectGuarded(this, leave, &QAction::triggered, &ListPage::onLeaveSearch);
    // The frameless window may hold the focus nowhere after a dialog: the page's keys work anyway.
    QAction *find = addKeyAction(this, KeyCommand::Find, Qt::WindowShortcut, "findKey");
    connectGuarded(this, find, &QAction::triggered, &ListPage::onFind);
    QAction *next = addKeyAction(this, KeyCommand::FindNext, Qt::WindowShortcut, "findNextKey");
    connectGuarded(this, next, &QAction::triggered, [this] { findNext(+1); });
    QAction *previous = addKeyAction(this, KeyCommand::FindPrevious, Qt::WindowShortcut, "findPreviousKey");
    connectGuarded(this, previous, &QAction::triggered, [this] { findNext(-1); });

    m_searchField->hide();
    m_searchStatus->hide();
}

void ListPage::onFind()
{
    if (m_searchField->isHidden())
        return;
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    m_searchField->selectAll();
}

void ListPage::onSearchEdited()
{
    searchFrom(+1, true);
}

void ListPage::findNext(int step)
{
    if (m_searchField->isHidden())
        return;
    searchFrom(step, false);
}

void ListPage::searchFrom(int step, bool including)
{
    const EmployeeSearch search(m_searchField->text());
    if (search.isEmpty()) {
        showSearchStatus(0, 0);
        return;
    }
    std::vector<RowRef> found = search.matchingRows(m_session.schedule());
    // A row of a worksheet the selector does not offer cannot be shown.
    std::erase_if(found, [this](RowRef row) { return sheetItemOf(m_session, row) < 0; });
    if (found.empty()) {
        showSearchStatus(0, -1);
        return;
    }
    // From the selected employee on, or from the head of a worksheet that has none.
    const RowRef current = employeeCount() > 0 ? m_session.rowRef(selectedRow()) : RowRef{m_session.shownSheet(), -1};
    const RowRef row = nextMatch(found, current, step, including);
    showFoundRow(row);
    const auto position = std::lower_bound(found.begin(), found.end(), row) - found.begin();
    showSearchStatus(int(position) + 1, int(found.size()));
}

void ListPage::showFoundRow(RowRef row)
{
    const int item = sheetItemOf(m_session, row);
    if (item < 0)
        return;
    if (item != m_sheetSelector->currentIndex() || row.sheet != m_session.shownSheet())
        showSheet(item);
    if (row.sheet == m_session.shownSheet())
        selectRow(row.row + 1);
}

void ListPage::showSearchStatus(int position, int count)
{
    // count -1: nothing found; 0: nothing asked.
    m_searchField->setStyleSheet(count < 0 ? NotFoundStyle : QString());
    if (count < 0)
        m_searchStatus->setText(tr("not found"));
    else if (count == 0)
        m_searchStatus->clear();
    else
        m_searchStatus->setText(tr("%1 of %2").arg(position).arg(count));
}

void ListPage::onSearchEntered()
{
    // Only a found employee: Enter on a text that finds no one must not open whoever is selected.
    const EmployeeSearch search(m_searchField->text());
    const RowRef row = m_session.rowRef(selectedRow());
    if (employeeCount() > 0 && row.isValid() && search.matches(m_session.schedule().row(row)))
        onOpenCard();
}

void ListPage::onLeaveSearch()
{
    m_grid->setFocus(Qt::ShortcutFocusReason);
}

bool ListPage::startSearchWith(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if (m_searchField->isHidden() || (event->modifiers() & commands) || text.size() != 1
        || !text.at(0).isLetterOrNumber())
        return false;
    m_searchField->setFocus(Qt::OtherFocusReason);
    m_searchField->setText(text);
    return true;
}
