// The window's two guards: the text of an exception that ends a command, and the wait cursor shown
// while a long command runs (restored however the command ends).
#pragma once

#include "records/core_error.h"
#include "import/message_translation.h"

#include <QApplication>
#include <QCursor>
#include <QString>
#include <exception>

inline QString errorText(const std::exception &e)
{
    if (const auto *core = dynamic_cast<const CoreError *>(&e))
        return core->message();
    return translatedReaderMessage(e);
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
