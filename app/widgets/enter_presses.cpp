/*
 * Lets Enter and Return click a button through one shared event filter, which the first call
 * creates and each call installs on the button it is given. A press that is acted on is consumed;
 * other events go on to the button.
 */
#include "app/widgets/enter_presses.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>

namespace {

class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The numeric pad's Enter arrives with KeypadModifier set, so that bit is masked out.
        // Ctrl+Enter still has a modifier left, gives false here and passes through.
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!enter || !button || !button->isEnabled() || !button->isVisible())
            return false;
        // A button whose menu opens at a press opens it, as Space and a click do.
        auto *tool = qobject_cast<QToolButton *>(button);
        if (tool && tool->menu() && tool->popupMode() == QToolButton::InstantPopup)
            tool->showMenu();
        else
            button->click();
        return true;
    }
};

} // namespace

void pressWithEnter(QAbstractButton *button)
{
    // One for every button, the application's.
    static EnterPresses *const filter = new EnterPresses(QCoreApplication::instance());
    button->installEventFilter(filter);
}
