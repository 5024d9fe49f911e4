// The print dialogs' common part: the workbook's texts, the shared header fields, the ways out.
#include "app/print/print_dialog.h"

#include "app/print/remembered_header.h"
#include "app/widgets/guards.h"
#include "check/document_findings.h"
#include "check/schedule_check.h"
#include "import/schedule_export.h"
#include "records/text_conversions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <utility>

// Creates the widgets the print dialogs share and connects them, but sets no layout: a derived
// dialog places the fields, the panel and the row of buttons itself. Its constructor may use the
// texts and widgets at once, as they exist when this one returns.
PrintDialog::PrintDialog(const PrintSource &source, const QString &title, const QString &pdfCaption, QWidget *parent)
    : QDialog(parent), m_source(source)
{
    setWindowTitle(title);
    // The heading rows and columns 7..9 come from the workbook as it was loaded; one that cannot
    // be read again only costs the prefill and those columns, which the user can type. The dialog
    // opens all the same and says so once it shows.
    try {
        m_texts = workbookTextsOf(m_source.workbookBytes);
    } catch (const std::exception &e) {
        // Continues with empty texts; the message waits in m_textsFailure until showEvent() can
        // tell the user.
        m_texts = {};
        m_textsFailure = errorText(e);
    }

    organisationEdit = new QLineEdit(this);
    personnelNameEdit = new QLineEdit(this);

    previewButton = new QPushButton(tr("Preview…"), this);
    printButton = new QPushButton(tr("Print…"), this);
    pdfButton = new QPushButton(tr("Save as PDF…"), this);
    closeButton = new QPushButton(tr("Close"), this);
    // Enter pressed in a field opens the preview, not the printer.
    previewButton->setDefault(true);
    m_outputRow = new QHBoxLayout;
    m_outputRow->addWidget(previewButton);
    m_outputRow->addWidget(printButton);
    m_outputRow->addWidget(pdfButton);
    m_outputRow->addStretch();
    m_outputRow->addWidget(closeButton);
    connectGuarded(this, previewButton, &QPushButton::clicked, &PrintDialog::onPreview);
    connectGuarded(this, printButton, &QPushButton::clicked, &PrintDialog::onPrint);
    connectGuarded(this, pdfButton, &QPushButton::clicked, &PrintDialog::onPdf);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    spoilingLines = new SpoilingLinesPanel(this);
    // When the panel starts or stops blocking, the buttons are worked out again without the
    // derived dialog taking part.
    connect(spoilingLines, &SpoilingLinesPanel::blockingChanged, this, &PrintDialog::applyOutputsEnabled);
    // Choosing a line closes the dialog as rejected, after the row has been stored for whoever
    // opened it. The Close button ends with accept instead.
    connect(spoilingLines, &SpoilingLinesPanel::lineChosen, this, [this](RowRef row) {
        m_chosenLine = row;
        reject();
    });

    // Both questions to the user are function members, so they can be replaced, for instance to
    // run without a native dialog. The caption is captured by value because the constructor's
    // argument does not outlive it.
    choosePdfFile = [this, pdfCaption](const QString &proposed) {
        return QFileDialog::getSaveFileName(this, pdfCaption, proposed, QStringLiteral("PDF (*.pdf)"));
    };
    showError = [this](const QString &message) { QMessageBox::critical(this, windowTitle(), message); };
}

void PrintDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_textsFailure.isEmpty())
        return;
    // Taking the message out empties the member, so hiding the dialog and showing it again does
    // not repeat it.
    const QString failure = std::exchange(m_textsFailure, QString());
    // After the dialog is up, so that the message stands over it.
    QTimer::singleShot(0, this, [this, failure] {
        reportError(tr("The workbook's heading rows and its columns 7 to 9 could not be read again: %1\nThe fields "
                       "they fill are left empty: type what the document needs.")
                        .arg(failure));
    });
}

void PrintDialog::reportError(const QString &message)
{
    if (showError)
        showError(message);
}

// Remembers what the derived dialog wants apart from what the panel allows. If the panel blocks
// now and stops later, the wish is still known and the buttons come back.
void PrintDialog::setOutputsEnabled(bool enabled)
{
    m_outputsWanted = enabled;
    applyOutputsEnabled();
}

void PrintDialog::applyOutputsEnabled()
{
    // Both conditions must hold: with five notices in the list but a blocking line in the panel,
    // all three buttons stay disabled. Close is not among them, so the dialog can be left at any
    // time.
    const bool enabled = m_outputsWanted && !spoilingLines->blocksOutput();
    for (QPushButton *button : {previewButton, printButton, pdfButton})
        button->setEnabled(enabled);
}

// Shows the lines that spoil this document. The check of the whole schedule runs on the first call
// only, and later calls let `pick` choose from the kept result, so the findings describe the
// schedule as it was at that first call.
void PrintDialog::checkLines(const QList<int> &sheetIndices,
                             const std::function<std::vector<Finding>(const std::vector<Finding> &)> &pick)
{
    // Without a calendar no check can run, and the panel is left as it is.
    if (m_source.calendar == nullptr)
        return;
    if (!m_findings) {
        CheckSettings settings;
        // The check uses the same day as the rest of the dialog, not the clock at the moment it
        // runs.
        settings.today = m_source.today;
        ScheduleCheck check(*m_source.calendar, settings);
        m_findings = check.scheduleFindings(m_source.schedule);
    }
    spoilingLines->showLines(pick(*m_findings), sheetIndices);
}

// An invalid date gives an empty text, so a missing date leaves its cell blank.
QString PrintDialog::dateText(const QDate &date)
{
    return date.isValid() ? formatDate(date) : QString();
}

ScheduleHeader PrintDialog::rememberedHeaderOf(const QList<int> &sheetIndices) const
{
    return rememberedHeader(m_source, m_texts, sheetIndices);
}

void PrintDialog::rememberHeader(const ScheduleHeader &header) const
{
    ::rememberHeader(m_source, header);
}

void PrintDialog::showCommonFields(const ScheduleHeader &header)
{
    organisationEdit->setText(header.organisation);
    personnelNameEdit->setText(header.personnelHeadName);
}

// The counterpart of showCommonFields(): it overwrites only these two fields, so the caller fills
// in the rest of the header beforehand. Spaces around the text are dropped.
void PrintDialog::readCommonFields(ScheduleHeader &header) const
{
    header.organisation = organisationEdit->text().trimmed();
    header.personnelHeadName = personnelNameEdit->text().trimmed();
}

void PrintDialog::onPreview()
{
    // The condition that disables the button is tested again here, so no document is built or
    // header remembered while a line blocks the output.
    if (spoilingLines->blocksOutput())
        return;
    showPreview(this, documentOutput(), windowTitle());
}

void PrintDialog::onPrint()
{
    if (spoilingLines->blocksOutput())
        return;
    printDocument(this, documentOutput());
}

// Takes the document from the fields first and asks for the path afterwards, so the file holds
// what was typed when the button was pressed.
void PrintDialog::onPdf()
{
    if (spoilingLines->blocksOutput())
        return;
    const DocumentOutput out = documentOutput();
    // Proposes the derived dialog's file name in the folder of the workbook, made absolute so that
    // it does not depend on the current directory.
    const QString proposed = QDir(QFileInfo(m_source.workbookPath).absolutePath()).filePath(pdfFileName());
    const QString path = choosePdfFile(proposed);
    if (path.isEmpty())
        return;
    // No PDF replaces the workbook it was printed from, under whatever name it is chosen.
    checkSaveTarget(path, m_source.workbookFiles);
    // The result needs no answer: false means the user cancelled the writing, and then there is no
    // file.
    writePdfWithProgress(this, out, path, progressDelayMs);
}
