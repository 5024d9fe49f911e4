#include "app/print/schedule_print_dialog.h"

#include "app/print/document_output.h"
#include "app/print/remembered_header.h"

#include "documents/pdf_export.h"
#include "import/schedule_export.h"
#include "import/message_translation.h"
#include "records/core_error.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace {

QString dateText(const QDate &date) { return date.isValid() ? formatDate(date) : QString(); }

// An empty field is a blank on the form; anything else has to be a date.
QDate dateField(const QLineEdit *edit, const QString &caption)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return {};
    QDate date;
    if (!tryParseDate(text, date))
        throw CoreError(QCoreApplication::translate("SchedulePrintDialog", "«%1»: %2")
                            .arg(caption, QCoreApplication::translate("TextConversions", "'%1' is not a valid date").arg(text)));
    return date;
}

QLineEdit *dateEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(QCoreApplication::translate("SchedulePrintDialog", "дд.мм.гггг"));
    edit->setMaximumWidth(110);
    return edit;
}

} // namespace

SchedulePrintDialog::SchedulePrintDialog(const PrintSource &source, QWidget *parent)
    : QDialog(parent), m_source(source)
{
    setWindowTitle(tr("График отпусков (форма Т-7)"));
    // The heading rows and columns 7..9 come from the workbook as it was loaded; one that cannot
    // be read again only costs the prefill and those columns.
    try {
        m_texts = workbookTextsOf(m_source.workbookBytes);
    } catch (const std::exception &) {
        m_texts = {};
    }

    auto *organisation = new QGroupBox(tr("Организация и документ"), this);
    auto *organisationForm = new QFormLayout(organisation);
    organisationForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    organisationEdit = new QLineEdit(organisation);
    okpoEdit = new QLineEdit(organisation);
    okpoEdit->setMaximumWidth(140);
    numberEdit = new QLineEdit(organisation);
    numberEdit->setMaximumWidth(140);
    drawnUpEdit = dateEdit(organisation);
    organisationForm->addRow(tr("Наименование:"), organisationEdit);
    organisationForm->addRow(tr("по ОКПО:"), okpoEdit);
    organisationForm->addRow(tr("Номер документа:"), numberEdit);
    organisationForm->addRow(tr("Дата составления:"), drawnUpEdit);
    // The program's planning year; the form only names it, so another can be typed.
    yearEdit = new QSpinBox(organisation);
    yearEdit->setRange(1990, 2100);
    yearEdit->setValue(m_source.planningYear > 0 ? m_source.planningYear : m_source.today.year() + 1);
    yearEdit->setMaximumWidth(90);
    organisationForm->addRow(tr("На год:"), yearEdit);

    auto *m_union = new QGroupBox(tr("Мнение профсоюзной организации учтено"), this);
    auto *unionForm = new QFormLayout(m_union);
    unionForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    unionDateEdit = dateEdit(m_union);
    unionNumberEdit = new QLineEdit(m_union);
    unionNumberEdit->setMaximumWidth(140);
    unionForm->addRow(tr("от:"), unionDateEdit);
    unionForm->addRow(tr("№:"), unionNumberEdit);

    auto *approval = new QGroupBox(tr("УТВЕРЖДАЮ"), this);
    auto *approvalForm = new QFormLayout(approval);
    approvalForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    approverPositionEdit = new QLineEdit(approval);
    approverNameEdit = new QLineEdit(approval);
    approvalDateEdit = dateEdit(approval);
    approvalForm->addRow(tr("Должность:"), approverPositionEdit);
    approvalForm->addRow(tr("Расшифровка подписи:"), approverNameEdit);
    approvalForm->addRow(tr("Дата:"), approvalDateEdit);

    auto *personnel = new QGroupBox(tr("Руководитель кадровой службы"), this);
    auto *personnelForm = new QFormLayout(personnel);
    personnelForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    personnelPositionEdit = new QLineEdit(personnel);
    personnelNameEdit = new QLineEdit(personnel);
    personnelForm->addRow(tr("Должность:"), personnelPositionEdit);
    personnelForm->addRow(tr("Расшифровка подписи:"), personnelNameEdit);

    auto *sheets = new QGroupBox(tr("Листы"), this);
    auto *sheetsLayout = new QVBoxLayout(sheets);
    allSheetsButton = new QRadioButton(tr("Все листы"), sheets);
    QString shownCaption;
    for (const SheetEntry &entry : m_source.sheets)
        if (entry.sheetIndex == m_source.shownSheetIndex)
            shownCaption = entry.caption;
    shownSheetButton = new QRadioButton(tr("Только лист «%1»").arg(shownCaption), sheets);
    shownSheetButton->setEnabled(!shownCaption.isEmpty());
    allSheetsButton->setChecked(true);
    rowCountLabel = new QLabel(sheets);
    sheetsLayout->addWidget(allSheetsButton);
    sheetsLayout->addWidget(shownSheetButton);
    sheetsLayout->addWidget(rowCountLabel);
    connect(allSheetsButton, &QRadioButton::toggled, this, &SchedulePrintDialog::updateRowCount);

    previewButton = new QPushButton(tr("Просмотр…"), this);
    printButton = new QPushButton(tr("Печать…"), this);
    pdfButton = new QPushButton(tr("Сохранить в PDF…"), this);
    closeButton = new QPushButton(tr("Закрыть"), this);
    previewButton->setDefault(true);
    connect(previewButton, &QPushButton::clicked, this, &SchedulePrintDialog::onPreview);
    connect(printButton, &QPushButton::clicked, this, &SchedulePrintDialog::onPrint);
    connect(pdfButton, &QPushButton::clicked, this, &SchedulePrintDialog::onPdf);
    connect(closeButton, &QPushButton::clicked, this, &SchedulePrintDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(previewButton);
    buttons->addWidget(printButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(organisation);
    left->addWidget(m_union);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(approval);
    right->addWidget(personnel);
    right->addWidget(sheets);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    setMinimumWidth(860);

    fillFields(rememberedHeader(m_source, m_texts, chosenSheets()));
    updateRowCount();
    // What the user typed is kept however the dialog closes.
    connect(this, &QDialog::finished, this, [this] {
        try {
            rememberHeader(m_source, header());
        } catch (const std::exception &) {
            // A date field left unreadable is not kept; the others were kept with the last output.
        }
    });

    choosePdfFile = [this](const QString &proposed) {
        return QFileDialog::getSaveFileName(this, tr("Сохранить график отпусков"), proposed,
                                            QStringLiteral("PDF (*.pdf)"));
    };
    showError = [this](const QString &message) { QMessageBox::critical(this, windowTitle(), message); };
}

void SchedulePrintDialog::fillFields(const ScheduleHeader &header)
{
    organisationEdit->setText(header.organisation);
    okpoEdit->setText(header.okpo);
    numberEdit->setText(header.documentNumber);
    drawnUpEdit->setText(dateText(header.drawnUp));
    unionDateEdit->setText(dateText(header.unionOpinionDate));
    unionNumberEdit->setText(header.unionOpinionNumber);
    approverPositionEdit->setText(header.approverPosition);
    approverNameEdit->setText(header.approverName);
    approvalDateEdit->setText(dateText(header.approvalDate));
    personnelPositionEdit->setText(header.personnelHeadPosition);
    personnelNameEdit->setText(header.personnelHeadName);
}

ScheduleHeader SchedulePrintDialog::header() const
{
    ScheduleHeader header;
    header.organisation = organisationEdit->text().trimmed();
    header.okpo = okpoEdit->text().trimmed();
    header.documentNumber = numberEdit->text().trimmed();
    header.drawnUp = dateField(drawnUpEdit, tr("Дата составления"));
    header.planningYear = yearEdit->value();
    header.unionOpinionDate = dateField(unionDateEdit, tr("Мнение профсоюзной организации от"));
    header.unionOpinionNumber = unionNumberEdit->text().trimmed();
    header.approverPosition = approverPositionEdit->text().trimmed();
    header.approverName = approverNameEdit->text().trimmed();
    header.approvalDate = dateField(approvalDateEdit, tr("Дата утверждения"));
    header.personnelHeadPosition = personnelPositionEdit->text().trimmed();
    header.personnelHeadName = personnelNameEdit->text().trimmed();
    return header;
}

QList<int> SchedulePrintDialog::chosenSheets() const
{
    if (shownSheetButton->isChecked())
        return {m_source.shownSheetIndex};
    QList<int> indices;
    for (const SheetEntry &entry : m_source.sheets)
        indices.append(entry.sheetIndex);
    return indices;
}

T7Document SchedulePrintDialog::document() const
{
    T7Document document;
    document.header = header();
    if (m_source.calendar != nullptr)
        document.rows = collectVacations(m_source.schedule, *m_source.calendar, chosenSheets());
    return document;
}

void SchedulePrintDialog::updateRowCount()
{
    const qsizetype rows = m_source.calendar != nullptr
                               ? collectVacations(m_source.schedule, *m_source.calendar, chosenSheets()).size()
                               : 0;
    rowCountLabel->setText(tr("Строк в графике: %1").arg(rows));
}

void SchedulePrintDialog::output(const std::function<void(const DocumentOutput &)> &action)
{
    try {
        const T7Document t7 = document();
        rememberHeader(m_source, t7.header);
        DocumentOutput out{t7PageLayout(), [t7](QPagedPaintDevice &device) { paintT7(device, t7); },
                           [t7, files = m_source.workbookFiles](const QString &path) {
                               checkSaveTarget(path, files);
                               writeT7Pdf(path, t7);
                           }};
        action(out);
    } catch (const std::exception &error) {
        showError(errorText(error));
    }
}

void SchedulePrintDialog::onPreview()
{
    output([this](const DocumentOutput &out) { showPreview(this, out, windowTitle()); });
}

void SchedulePrintDialog::onPrint()
{
    output([this](const DocumentOutput &out) { printDocument(this, out); });
}

void SchedulePrintDialog::onPdf()
{
    output([this](const DocumentOutput &out) {
        const QFileInfo workbook(m_source.workbookPath);
        const QString proposed =
            QDir(workbook.absolutePath()).filePath(QStringLiteral("График отпусков %1.pdf").arg(yearEdit->value()));
        const QString path = choosePdfFile(proposed);
        if (!path.isEmpty())
            out.writePdf(path);
    });
}
