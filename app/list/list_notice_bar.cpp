#include "app/list/list_notice_bar.h"

#include "app/widgets/enter_presses.h"
#include "app/widgets/look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

NoticeBar::NoticeBar(QWidget *parent, const QString &dismissHint) : QFrame(parent)
{
    const QFont font = fontOf(QStringLiteral("Verdana"), 11);
    setStyleSheet(
        QStringLiteral("NoticeBar { background: rgb(255, 248, 214); border: 1px solid rgb(222, 200, 120);"
                       " border-radius: 3px; } QLabel#noticeText { border: none; background: transparent; }"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 2, 0);
    row->setSpacing(6);
    // Named in the style sheet: a rule for any QLabel would style the tooltips shown over the bar too.
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("noticeText"));
    m_text->setFont(font);
    m_action = new QPushButton(this);
    m_action->setObjectName(QStringLiteral("noticeAction"));
    m_action->setFont(font);
    m_action->setCursor(Qt::PointingHandCursor);
    // The focus frame is drawn by the style sheet: the bar's button is reached with Tab like the
    // page's other controls and must show it.
    m_action->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid rgb(40, 83, 172); border-radius: 3px; padding: 0 8px;"
        " background: white; color: rgb(40, 83, 172); } QPushButton:hover { background: rgb(230, 240, 255); }"
        " QPushButton:focus { border: 2px solid rgb(0, 0, 128); }"));
    m_dismiss = new QToolButton(this);
    m_dismiss->setObjectName(QStringLiteral("noticeDismiss"));
    m_dismiss->setText(QStringLiteral("×"));
    m_dismiss->setAutoRaise(true);
    m_dismiss->setToolTip(dismissHint);
    m_dismiss->setFocusPolicy(Qt::TabFocus);
    m_dismiss->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; } QToolButton:focus { border: 2px solid rgb(0, 0, 128); border-radius: 3px; }"));
    pressWithEnter(m_action);
    pressWithEnter(m_dismiss);
    row->addWidget(m_text, 1);
    row->addWidget(m_action);
    row->addWidget(m_dismiss);
    hide();
    connect(m_action, &QPushButton::clicked, this, &NoticeBar::accepted);
    connect(m_dismiss, &QToolButton::clicked, this, [this] {
        hide();
        emit dismissed();
    });
}

void NoticeBar::offer(const QString &text, const QString &action)
{
    m_text->setText(text);
    m_action->setText(action);
    show();
    raise();
}
