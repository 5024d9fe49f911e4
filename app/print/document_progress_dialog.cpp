#include "app/print/document_progress_dialog.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// The dialog is told this often at most: it answers the user's clicks as often, and a document
// of tens of thousands of pages does not wait on it.
constexpr qint64 UpdateEveryMs = 50;

} // namespace

DocumentProgressDialog::DocumentProgressDialog(QWidget *parent, int delayMs)
    : m_dialog(std::make_unique<QProgressDialog>(parent))
{
    m_dialog->setObjectName(QStringLiteral("documentProgress"));
    m_dialog->setWindowTitle(QCoreApplication::translate("DocumentProgressDialog", "Writing the PDF"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(delayMs);
    m_dialog->setAutoReset(false);
    auto *cancel = new QPushButton(QCoreApplication::translate("DocumentProgressDialog", "Cancel"), m_dialog.get());
    cancel->setObjectName(QStringLiteral("cancelDocumentButton"));
    m_dialog->setCancelButton(cancel);
    m_dialog->setRange(0, 1);
    m_dialog->setLabelText(QCoreApplication::translate("DocumentProgressDialog", "Writing the PDF…"));
    // Its clock starts here: it shows once the writing has taken delayMs.
    m_dialog->setValue(0);
}

DocumentProgressDialog::~DocumentProgressDialog() = default;

bool DocumentProgressDialog::cancelled() const
{
    return m_dialog->wasCanceled();
}

DocumentProgress DocumentProgressDialog::callback()
{
    return [this](int done, int total) {
        if (m_sinceUpdate.isValid() && m_sinceUpdate.elapsed() < UpdateEveryMs && done < total)
            return !m_dialog->wasCanceled();
        m_sinceUpdate.start();
        if (m_dialog->maximum() != total)
            m_dialog->setRange(0, total);
        m_dialog->setLabelText(QCoreApplication::translate("DocumentProgressDialog", "Writing the PDF: page %1 of %2")
                                   .arg(done)
                                   .arg(total));
        m_dialog->setValue(done);
        // The events of the window go through here, the click on «Отмена» among them: also at
        // the update that has just shown the dialog, which QProgressDialog itself lets pass.
        QCoreApplication::processEvents();
        return !m_dialog->wasCanceled();
    };
}
