#include "app/register/register_print_dialog.h"

#include "documents/painter_canvas.h"
#include "documents/pdf_export.h"
#include "documents/register_document.h"
#include "documents/text_layouter.h"
#include "records/text_conversions.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

RegisterPrintDialog::RegisterPrintDialog(const PrintSource &source, const NoticeRegister &reg, QWidget *parent)
    : PrintDialog(source, tr("Register of notices"), tr("Save the register of notices"), parent), m_register(reg)
{
    setObjectName(QStringLiteral("registerPrintDialog"));
    QList<int> sheets;
    for (const SheetEntry &entry : this->source().sheets)
        sheets.append(entry.sheetIndex);
    m_header = rememberedHeaderOf(sheets);
    showCommonFields(m_header);
    personnelNameEdit->hide();

    auto *form = new QFormLayout;
    form->addRow(tr("Organisation:"), organisationEdit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Notices in the register: %1").arg(m_register.entries.size()), this));
    layout->addLayout(form);
    layout->addLayout(outputRow());
    setOutputsEnabled(!m_register.entries.empty());
    setMinimumWidth(560);
}

DocumentOutput RegisterPrintDialog::documentOutput()
{
    ScheduleHeader header = m_header;
    readCommonFields(header);
    const RegisterDocument document = registerDocumentOf(m_register, header.organisation, source().today);
    return {registerPageLayout(),
            [document](QPagedPaintDevice &device) {
                QPainter painter(&device);
                PainterCanvas canvas(painter, device);
                TextLayouter layouter;
                paintRegister(canvas, layouter, document);
            },
            [document](const QString &path, const DocumentProgress &progress) {
                return writeRegisterPdf(path, document, progress);
            }};
}

QString RegisterPrintDialog::pdfFileName() const
{
    return QStringLiteral("Журнал уведомлений.pdf");
}
