// The three ways out of a print dialog, shared by both documents: the print preview, the printer
// and a PDF file, each painting through the same function.
#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

struct DocumentOutput {
    QPageLayout layout;
    std::function<void(QPagedPaintDevice &)> paint;
    std::function<void(const QString &path)> writePdf;
};

// QPrintPreviewDialog, modal over parent; the user may print from it.
void showPreview(QWidget *parent, const DocumentOutput &output, const QString &title);
// The system's print dialog, then the printer.
void printDocument(QWidget *parent, const DocumentOutput &output);
