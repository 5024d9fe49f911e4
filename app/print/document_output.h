// The three ways out of a print dialog, shared by both documents: the print preview, the printer
// and a PDF file, each painting through the same function.
#pragma once

#include "documents/document_progress.h"

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

struct DocumentOutput {
    QPageLayout layout;
    std::function<void(QPagedPaintDevice &)> paint;
    // Writes the PDF, telling progress; false when progress stopped it (nothing is written then).
    std::function<bool(const QString &path, const DocumentProgress &progress)> writePdf;
};

// QPrintPreviewDialog, modal over parent; the user may print from it.
void showPreview(QWidget *parent, const DocumentOutput &output, const QString &title);
// The system's print dialog, then the printer.
void printDocument(QWidget *parent, const DocumentOutput &output);
// The PDF written at path with its progress in a dialog over parent (shown after delayMs) and
// «Отмена»; false when the user cancelled, and then nothing was written.
bool writePdfWithProgress(QWidget *parent, const DocumentOutput &output, const QString &path, int delayMs);
