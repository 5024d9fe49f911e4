// The navigator's moves between the pages of the window's stack.
#include "app/window/navigator.h"

#include "app/card/card_page.h"
#include "app/check/check_panel.h"
#include "app/list/list_page.h"
#include "app/overview/absence_chart.h"
#include "app/overview/overview_page.h"
#include "app/session.h"

#include <QStackedWidget>

Navigator::Navigator(Session &session, QStackedWidget *pages, ListPage *list, CardPage *card, OverviewPage *overview,
                     CheckPanel *checks, QObject *parent)
    : QObject(parent), m_session(session), m_pages(pages), m_list(list), m_card(card), m_overview(overview),
      m_checks(checks)
{
    connect(m_pages, &QStackedWidget::currentChanged, this, &Navigator::onPageChanged);
    connect(m_card, &CardPage::showRequested, this, [this] { show(Page::Card); });
    // The card's next and previous employee are the list's too, so "Список" finds the list there.
    connect(m_card, &CardPage::employeeChanged, m_list, &ListPage::selectRow);
}

Navigator::Page Navigator::shown() const
{
    const QWidget *page = m_pages->currentWidget();
    return page == m_card       ? Page::Card
           : page == m_overview ? Page::Overview
           : page == m_checks   ? Page::Checks
                                : Page::List;
}

void Navigator::show(Page page)
{
    QWidget *widget = page == Page::Card       ? static_cast<QWidget *>(m_card)
                      : page == Page::Overview ? static_cast<QWidget *>(m_overview)
                      : page == Page::Checks   ? static_cast<QWidget *>(m_checks)
                                               : static_cast<QWidget *>(m_list);
    m_pages->setCurrentWidget(widget);
}

void Navigator::onPageChanged()
{
    // Where a card came from matters only while it shows.
    if (shown() != Page::Card)
        m_cardOrigin = Page::List;
    // Back on the list, a line changed by a card commit shows with its new text and height.
    if (shown() == Page::List)
        m_list->showChangedLines();
}

void Navigator::showList()
{
    show(Page::List);
}

void Navigator::showOverview()
{
    show(Page::Overview);
    m_overview->chart()->setFocus();
}

void Navigator::showChecks()
{
    show(Page::Checks);
}

void Navigator::openCard(Page origin)
{
    if (m_list->employeeCount() == 0)
        return;
    m_card->openEmployee(m_list->selectedRow(), m_list->sheetCaption());
    if (shown() == Page::Card)
        m_cardOrigin = origin;
}

void Navigator::openCardOfRow(int row, Page origin)
{
    m_list->selectRow(row);
    openCard(origin);
    if (shown() != Page::Card && origin == Page::Checks)
        showList();
}

void Navigator::leaveCard()
{
    m_session.closeCard();
    const Page back = m_cardOrigin;
    emit leavingCard(back);
    // The card may have been saved: the overview is drawn again from the record list.
    if (back == Page::Overview)
        m_overview->refresh();
    show(back);
}
