// Which page the window shows and the way between them: the list, the card, the overview and
// "Проверка" in the window's stack, where the card shown was opened from (the list, the overview or
// "Проверка") and so where its "Список" and Esc lead back to. The window owns it and routes the
// pages' requests to it; the pages know nothing of each other.
#pragma once

#include <QObject>

class CardPage;
class CheckPanel;
class ListPage;
class OverviewPage;
class QStackedWidget;
class Session;

class Navigator : public QObject {
    Q_OBJECT
public:
    enum class Page { List, Card, Overview, Checks };

    Navigator(Session &session, QStackedWidget *pages, ListPage *list, CardPage *card, OverviewPage *overview,
              CheckPanel *checks, QObject *parent);

    // The page in front.
    Page shown() const;
    // The page the card in front was opened from, the one its "Список" returns to; List while no
    // card shows.
    Page cardOrigin() const { return m_cardOrigin; }

    void showList();
    // The overview in front, its chart taking the keys.
    void showOverview();
    void showChecks();

    // The card of the list's selected employee, opened from `origin`. A row that holds no employee
    // opens none.
    void openCard(Page origin = Page::List);
    // The card of employee `row` (from 1) of the worksheet the list shows, selected there first.
    // When the row holds no employee, a card asked for from "Проверка" leaves the list in front
    // with the row selected, where the user sees what the finding is about; the overview stays.
    void openCardOfRow(int row, Page origin);
    // "Список", or Esc on an unchanged card: back to the page the card was opened from.
    void leaveCard();

signals:
    // The card is about to give way to `page`: what that page shows may have changed with the
    // card (a card saved into the schedule), and is due again before it shows.
    void leavingCard(Navigator::Page page);

private:
    void show(Page page);
    void onPageChanged();

    Session &m_session;
    QStackedWidget *m_pages;
    ListPage *m_list;
    CardPage *m_card;
    OverviewPage *m_overview;
    CheckPanel *m_checks;
    Page m_cardOrigin = Page::List;
};
