#include "app/print/document_output.h"

#include "app/print/document_progress_dialog.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

void preparePrinter(QPrinter &printer, const DocumentOutput &output)
{
    printer.setPageLayout(output.layout);
    printer.setFullPage(false);
}

} // namespace

void showPreview(QWidget *parent, const DocumentOutput &output, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, output);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    preview.resize(1100, 800);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&output](QPrinter *target) { output.paint(*target); });
    preview.exec();
}

void printDocument(QWidget *parent, const DocumentOutput &output)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, output);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        output.paint(printer);
}

bool writePdfWithProgress(QWidget *parent, const DocumentOutput &output, const QString &path, int delayMs)
{
    DocumentProgressDialog progress(parent, delayMs);
    return output.writePdf(path, progress.callback());
}
