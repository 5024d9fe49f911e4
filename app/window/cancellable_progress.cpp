// The delayed progress dialog of a load or save, and its «Отмена».
#include "app/window/cancellable_progress.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QPushButton>

#include <limits>

CancellableProgress::CancellableProgress(QWidget *window, const QString &caption, int delayMs)
    : m_window(window), m_caption(caption), m_delay(delayMs)
{
    m_started.start();
}

CancellableProgress::~CancellableProgress()
{
    if (!m_dialog)
        return;
    delete m_dialog;
    QGuiApplication::restoreOverrideCursor();
}

void CancellableProgress::show()
{
    m_dialog = new QProgressDialog(m_window);
    m_dialog->setObjectName(QStringLiteral("operationProgress"));
    m_dialog->setWindowTitle(QGuiApplication::applicationDisplayName());
    m_dialog->setLabelText(m_caption);
    auto *cancel = new QPushButton(QCoreApplication::translate("WorkbookController", "Cancel"), m_dialog);
    cancel->setObjectName(QStringLiteral("cancelProgressButton"));
    m_dialog->setCancelButton(cancel);
    m_dialog->setRange(0, 1000);
    // Shown here, when the delay is ours, never by the dialog's own guess of the time left.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->show();
    // The work's wait cursor would say the button cannot be pressed.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_handled = m_started.elapsed();
    QCoreApplication::processEvents();
}

bool CancellableProgress::step(int permille)
{
    if (!m_dialog) {
        if (m_started.elapsed() < m_delay)
            return true;
        show();
    }
    if (m_dialog->wasCanceled())
        return false;
    m_dialog->setValue(permille);
    // Handling the events costs time of its own: a few dozen times a second paints the bar and
    // hears the button.
    if (m_started.elapsed() - m_handled >= 30) {
        m_handled = m_started.elapsed();
        QCoreApplication::processEvents();
    }
    return !m_dialog->wasCanceled();
}
