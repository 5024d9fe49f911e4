// The T-7's dialog: the header's fields of the form, the worksheets it covers, the T-7 document.
#include "app/print/schedule_print_dialog.h"

#include "app/widgets/guards.h"
#include "check/document_findings.h"

#include "documents/part_order.h"
#include "documents/pdf_export.h"
#include "records/core_error.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>

namespace {

// An empty field is a blank on the form; anything else has to be a date.
QDate dateField(const QLineEdit *edit, const QString &caption)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return {};
    QDate date;
    if (!tryParseDate(text, date))
        throw CoreError(
            QCoreApplication::translate("SchedulePrintDialog", "«%1»: %2")
                .arg(caption, QCoreApplication::translate("TextConversions", "'%1' is not a valid date").arg(text)));
    return date;
}

QLineEdit *dateEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(QCoreApplication::translate("SchedulePrintDialog", "dd.mm.yyyy"));
    edit->setMaximumWidth(110);
    return edit;
}

} // namespace

SchedulePrintDialog::SchedulePrintDialog(const PrintSource &source, QWidget *parent)
    : PrintDialog(source, tr("Vacation schedule (form T-7)"), tr("Save the vacation schedule"), parent)
{
    auto *organisation = new QGroupBox(tr("Organisation and document"), this);
    auto *organisationForm = new QFormLayout(organisation);
    organisationForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    okpoEdit = new QLineEdit(organisation);
    okpoEdit->setMaximumWidth(140);
    numberEdit = new QLineEdit(organisation);
    numberEdit->setMaximumWidth(140);
    drawnUpEdit = dateEdit(organisation);
    organisationForm->addRow(tr("Name:"), organisationEdit);
    organisationForm->addRow(tr("OKPO code:"), okpoEdit);
    organisationForm->addRow(tr("Document number:"), numberEdit);
    organisationForm->addRow(tr("Date of drawing up:"), drawnUpEdit);
    // The program's planning year; the form only names it, so another can be typed.
    yearEdit = new QSpinBox(organisation);
    yearEdit->setRange(1990, 2100);
    yearEdit->setValue(this->source().planningYear > 0 ? this->source().planningYear : this->source().today.year() + 1);
    yearEdit->setMaximumWidth(90);
    organisationForm->addRow(tr("For the year:"), yearEdit);

    auto *m_union = new QGroupBox(tr("The trade union's opinion was taken into account"), this);
    auto *unionForm = new QFormLayout(m_union);
    unionForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    unionDateEdit = dateEdit(m_union);
    unionNumberEdit = new QLineEdit(m_union);
    unionNumberEdit->setMaximumWidth(140);
    unionForm->addRow(tr("dated:"), unionDateEdit);
    unionForm->addRow(tr("No.:"), unionNumberEdit);

    auto *approval = new QGroupBox(tr("APPROVED"), this);
    auto *approvalForm = new QFormLayout(approval);
    approvalForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    approverPositionEdit = new QLineEdit(approval);
    approverNameEdit = new QLineEdit(approval);
    approvalDateEdit = dateEdit(approval);
    approvalForm->addRow(tr("Position:"), approverPositionEdit);
    approvalForm->addRow(tr("Name of the signatory:"), approverNameEdit);
    approvalForm->addRow(tr("Date:"), approvalDateEdit);

    auto *personnel = new QGroupBox(tr("Head of personnel"), this);
    auto *personnelForm = new QFormLayout(personnel);
    personnelForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    personnelPositionEdit = new QLineEdit(personnel);
    personnelForm->addRow(tr("Position:"), personnelPositionEdit);
    personnelForm->addRow(tr("Name of the signatory:"), personnelNameEdit);

    auto *sheets = new QGroupBox(tr("Worksheets"), this);
    auto *sheetsLayout = new QVBoxLayout(sheets);
    allSheetsButton = new QRadioButton(tr("All worksheets"), sheets);
    QString shownCaption;
    for (const SheetEntry &entry : this->source().sheets)
        if (entry.sheetIndex == this->source().shownSheetIndex)
            shownCaption = entry.caption;
    shownSheetButton = new QRadioButton(tr("Only the worksheet \"%1\"").arg(shownCaption), sheets);
    shownSheetButton->setEnabled(!shownCaption.isEmpty());
    allSheetsButton->setChecked(true);
    rowCountLabel = new QLabel(sheets);
    sheetsLayout->addWidget(allSheetsButton);
    sheetsLayout->addWidget(shownSheetButton);
    sheetsLayout->addWidget(rowCountLabel);
    connect(allSheetsButton, &QRadioButton::toggled, this, &SchedulePrintDialog::updateRowCount);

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
    layout->addWidget(spoilingLines);
    layout->addLayout(outputRow());
    setMinimumWidth(860);
    // Tab walks the form's fields in reading order, then the ways out.
    const QList<QWidget *> order{
        organisationEdit,      okpoEdit,          numberEdit,           drawnUpEdit,      yearEdit,
        unionDateEdit,         unionNumberEdit,   approverPositionEdit, approverNameEdit, approvalDateEdit,
        personnelPositionEdit, personnelNameEdit, allSheetsButton,      shownSheetButton, previewButton,
        printButton,           pdfButton,         closeButton};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    fillFields(rememberedHeaderOf(chosenSheets()));
    updateRowCount();
    // What the user typed is kept however the dialog closes.
    // A date field left unreadable keeps the date remembered before it; the other fields are kept
    // as typed.
    connect(this, &QDialog::finished, this, [this] {
        runGuarded(this, [this] {
            const ScheduleHeader remembered = rememberedHeaderOf(chosenSheets());
            rememberHeader(readHeader(&remembered));
        });
    });
}

void SchedulePrintDialog::fillFields(const ScheduleHeader &header)
{
    showCommonFields(header);
    okpoEdit->setText(header.okpo);
    numberEdit->setText(header.documentNumber);
    drawnUpEdit->setText(dateText(header.drawnUp));
    unionDateEdit->setText(dateText(header.unionOpinionDate));
    unionNumberEdit->setText(header.unionOpinionNumber);
    approverPositionEdit->setText(header.approverPosition);
    approverNameEdit->setText(header.approverName);
    approvalDateEdit->setText(dateText(header.approvalDate));
    personnelPositionEdit->setText(header.personnelHeadPosition);
}

ScheduleHeader SchedulePrintDialog::header() const
{
    return readHeader(nullptr);
}

ScheduleHeader SchedulePrintDialog::readHeader(const ScheduleHeader *kept) const
{
    // Without `kept` a field that holds no date ends the reading with its caption; with it, the
    // field's date is the kept one.
    const auto date = [kept](const QLineEdit *edit, const QString &caption, QDate ScheduleHeader::*field) {
        QDate typed;
        if (kept != nullptr && !edit->text().trimmed().isEmpty() && !tryParseDate(edit->text().trimmed(), typed))
            return kept->*field;
        return dateField(edit, caption);
    };
    ScheduleHeader header;
    readCommonFields(header);
    header.okpo = okpoEdit->text().trimmed();
    header.documentNumber = numberEdit->text().trimmed();
    header.drawnUp = date(drawnUpEdit, tr("Date of drawing up"), &ScheduleHeader::drawnUp);
    header.planningYear = yearEdit->value();
    header.unionOpinionDate =
        date(unionDateEdit, tr("The trade union's opinion dated"), &ScheduleHeader::unionOpinionDate);
    header.unionOpinionNumber = unionNumberEdit->text().trimmed();
    header.approverPosition = approverPositionEdit->text().trimmed();
    header.approverName = approverNameEdit->text().trimmed();
    header.approvalDate = date(approvalDateEdit, tr("Date of approval"), &ScheduleHeader::approvalDate);
    header.personnelHeadPosition = personnelPositionEdit->text().trimmed();
    return header;
}

QList<int> SchedulePrintDialog::chosenSheets() const
{
    if (shownSheetButton->isChecked())
        return {source().shownSheetIndex};
    QList<int> indices;
    for (const SheetEntry &entry : source().sheets)
        indices.append(entry.sheetIndex);
    return indices;
}

T7Document SchedulePrintDialog::document() const
{
    T7Document document;
    document.header = header();
    if (source().calendar != nullptr) {
        document.rows = collectVacations(source().schedule, *source().calendar, chosenSheets());
        orderPartsByStart(document.rows);
    }
    return document;
}

void SchedulePrintDialog::updateRowCount()
{
    const qsizetype rows = source().calendar != nullptr
                               ? collectVacations(source().schedule, *source().calendar, chosenSheets()).size()
                               : 0;
    rowCountLabel->setText(tr("Rows in the schedule: %1").arg(rows));
    checkLines(chosenSheets(), [](const std::vector<Finding> &findings) { return documentFindings(findings); });
}

DocumentOutput SchedulePrintDialog::documentOutput()
{
    const T7Document t7 = document();
    rememberHeader(t7.header);
    return {t7PageLayout(), [t7](QPagedPaintDevice &device) { paintT7(device, t7); },
            [t7](const QString &path, const DocumentProgress &progress) { return writeT7Pdf(path, t7, progress); }};
}

QString SchedulePrintDialog::pdfFileName() const
{
    return QStringLiteral("График отпусков %1.pdf").arg(yearEdit->value());
}
