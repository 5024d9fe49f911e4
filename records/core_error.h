// The one exception type of the program's own rules: it carries the message text the user sees,
// is thrown where a fault is found and caught once, at the window's guard or the command line's edge.
// The spreadsheet reader, which knows no Qt, has its own (SheetsError, a UTF-8 message), which
// passes through the layers above it as it is: the edges translate it (errorText in import/).
#pragma once

#include <QString>
#include <stdexcept>

class CoreError : public std::runtime_error {
public:
    explicit CoreError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};
