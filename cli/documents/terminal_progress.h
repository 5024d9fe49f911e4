// How far a document has come, on standard error while that is a terminal: one line that
// rewrites itself ("t7: page 1200 of 12278"), cleared when the document is done or fails; nothing
// at all when standard error is a file or a pipe, so that scripts and logs get the messages only.
#pragma once

#include "documents/document_progress.h"

#include <QElapsedTimer>
#include <QString>

namespace Cli {

class TerminalProgress {
public:
    // what names the document on the line; the line goes to the descriptor fd.
    explicit TerminalProgress(const QString &what, int fd = 2);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress &) = delete;
    TerminalProgress &operator=(const TerminalProgress &) = delete;

    // What the document is handed; it never asks the document to stop.
    DocumentProgress callback();

private:
    void show(int done, int total);
    void put(const QByteArray &bytes) const;

    QString m_what;
    int m_fd;
    bool m_terminal;
    QElapsedTimer m_sinceShown;
    int m_shownWidth = 0; // characters on the line now
};

} // namespace Cli
