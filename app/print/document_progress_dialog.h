// The progress of a document being written, in a dialog over the window it was asked from, with
// «Отмена»: it shows once the writing takes a moment, and a cancel stops the document, which then
// leaves no file behind.
#pragma once

#include "documents/document_progress.h"

#include <QElapsedTimer>

#include <memory>

class QProgressDialog;
class QWidget;

class DocumentProgressDialog {
public:
    // The dialog shows once the document has been written for delayMs (0: at its first page).
    explicit DocumentProgressDialog(QWidget *parent, int delayMs = DefaultDelayMs);
    ~DocumentProgressDialog();
    DocumentProgressDialog(const DocumentProgressDialog &) = delete;
    DocumentProgressDialog &operator=(const DocumentProgressDialog &) = delete;

    // What the document is handed; valid while the dialog lives.
    DocumentProgress callback();
    bool cancelled() const;

    static constexpr int DefaultDelayMs = 400;

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceUpdate;
};
