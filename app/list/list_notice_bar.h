// A bar below the list that tells the user something about the list and offers one action: switch
// to the year a workbook plans, recalculate for a new year, open the folder of a saved file. It
// asks, never acts by itself; the cross sends it away.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QToolButton;

class NoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit NoticeBar(QWidget *parent, const QString &dismissHint);

    // Shows the bar with this text and action caption.
    void offer(const QString &text, const QString &action);

    QLabel *text() const { return m_text; }
    QPushButton *action() const { return m_action; }
    QToolButton *dismiss() const { return m_dismiss; }

signals:
    void accepted();
    void dismissed();

private:
    QLabel *m_text;
    QPushButton *m_action;
    QToolButton *m_dismiss;
};
