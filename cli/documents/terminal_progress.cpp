#include "cli/documents/terminal_progress.h"

#include <QCoreApplication>

#include <unistd.h>

namespace Cli {

namespace {

// A terminal is rewritten this often at most: a line per page would cost more than the page.
constexpr qint64 ShowEveryMs = 100;

} // namespace

TerminalProgress::TerminalProgress(const QString &what, int fd) : m_what(what), m_fd(fd), m_terminal(::isatty(fd) == 1)
{}

TerminalProgress::~TerminalProgress()
{
    if (m_shownWidth > 0)
        put('\r' + QByteArray(m_shownWidth, ' ') + '\r');
}

DocumentProgress TerminalProgress::callback()
{
    if (!m_terminal)
        return {};
    return [this](int done, int total) {
        if (!m_sinceShown.isValid() || m_sinceShown.elapsed() >= ShowEveryMs)
            show(done, total);
        return true;
    };
}

void TerminalProgress::show(int done, int total)
{
    const QString text = QCoreApplication::translate("Cli", "%1: page %2 of %3").arg(m_what).arg(done).arg(total);
    QByteArray line = '\r' + text.toUtf8();
    // What is left of a longer line before is blanked out.
    const int width = int(text.size());
    if (width < m_shownWidth)
        line += QByteArray(m_shownWidth - width, ' ');
    put(line);
    m_shownWidth = std::max(m_shownWidth, width);
    m_sinceShown.start();
}

void TerminalProgress::put(const QByteArray &bytes) const
{
    // A terminal that takes no more is no reason to fail the document: the line is dropped.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            return;
        written += n;
    }
}

} // namespace Cli
