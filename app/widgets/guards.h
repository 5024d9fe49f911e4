// The guards of the window's commands: the text of an exception that ends a command, a handler run
// so that no exception leaves it, the one way a page connects a control to its handler, and the
// wait cursor shown while a long command runs (restored however the command ends).
#pragma once

#include "records/core_error.h"
#include "import/message_translation.h"

#include <QApplication>
#include <QCursor>
#include <QString>
#include <QObject>
#include <exception>
#include <type_traits>

// Runs one handler of `owner`: an exception ends it, and its text goes to owner->reportError; none
// leaves the handler (an exception must not unwind through Qt's event loop).
template <class Owner, class F>
void runGuarded(Owner *owner, F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        owner->reportError(errorText(e));
    } catch (...) {
        owner->reportError(QCoreApplication::translate("MainWindow", "Internal program error"));
    }
}

// Connects a signal to a handler of `owner` (a page or the window, which has a public
// reportError(const QString &)), run through runGuarded. The handler takes the signal's first
// arguments, as Qt allows; a callable's arguments are named explicitly:
//   connectGuarded(this, saveButton, &QToolButton::clicked, &ListPage::onSave);
//   connectGuarded<int>(this, box, &QComboBox::activated, [this](int item) { ... });
template <class Owner, class Sender, class Signal, class Class, class... Args>
QMetaObject::Connection connectGuarded(Owner *owner, const Sender *sender, Signal signal,
                                       void (Class::*handler)(Args...))
{
    static_assert(std::is_base_of_v<Class, Owner>);
    return QObject::connect(sender, signal, owner,
                            [owner, handler](Args... args) { runGuarded(owner, [&] { (owner->*handler)(args...); }); });
}

template <class... Args, class Owner, class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(Owner *owner, const Sender *sender, Signal signal, F handler)
{
    return QObject::connect(sender, signal, owner,
                            [owner, handler](Args... args) { runGuarded(owner, [&] { handler(args...); }); });
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
