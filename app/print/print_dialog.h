// What the print dialogs of the T-7 and of the notices share: the schedule they print from, the
// workbook's heading rows read once, the header's fields both forms have (the organisation and the
// head of personnel) with the header remembered for the workbook, and the three ways out (the
// print preview, the printer, a PDF file the user chooses, refused when it is the workbook or its
// working copy). Each way out runs through the guard, which shows what ended it over the dialog.
#pragma once

#include "app/print/document_output.h"
#include "app/print/document_progress_dialog.h"
#include "app/print/print_source.h"
#include "app/print/spoiling_lines_panel.h"

#include "documents/schedule_header.h"
#include "documents/workbook_texts.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

class QDate;
class QShowEvent;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // Seams for the tests: the file the PDF goes to (empty: cancelled), where an error is shown.
    std::function<QString(const QString &proposed)> choosePdfFile;
    std::function<void(const QString &message)> showError;
    int progressDelayMs = DocumentProgressDialog::DefaultDelayMs; // how long a PDF is written before its progress shows

    QLineEdit *organisationEdit = nullptr;
    QLineEdit *personnelNameEdit = nullptr;
    QPushButton *previewButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *closeButton = nullptr;
    // The lines the document would be wrong about, over the ways out, which they keep closed.
    SpoilingLinesPanel *spoilingLines = nullptr;

    // The row whose card the user asked for with "Go to the line" (the dialog closed then);
    // invalid when the dialog closed otherwise.
    RowRef chosenLine() const { return m_chosenLine; }

    // Where the dialog's guarded handlers send what ended them: showError.
    void reportError(const QString &message);

protected:
    // `pdfCaption` is the caption of the dialog that asks for the PDF's file.
    PrintDialog(const PrintSource &source, const QString &title, const QString &pdfCaption, QWidget *parent);

    // The document as the fields now say, painted or written by the way out the user chose, the
    // header remembered for the workbook on the way; what makes it impossible (a date field that
    // holds no date) is thrown.
    virtual DocumentOutput documentOutput() = 0;
    // The PDF's file name offered in the workbook's folder.
    virtual QString pdfFileName() const = 0;

    // The row of the ways out, "Закрыть" apart at its end, for the dialog's layout.
    QHBoxLayout *outputRow() const { return m_outputRow; }
    // The ways out open when the document has something to show and no line spoils it (or the
    // user prints anyway).
    void setOutputsEnabled(bool enabled);
    // What the dialog could not read of the workbook is said once it shows.
    void showEvent(QShowEvent *event) override;
    // The findings of these worksheets that would spoil the document, listed anew; `pick` chooses
    // those of the schedule's findings the document prints (documentFindings for the T-7,
    // noticeDocumentFindings for the notices of a span).
    void checkLines(const QList<int> &sheetIndices,
                    const std::function<std::vector<Finding>(const std::vector<Finding> &)> &pick);

    const PrintSource &source() const { return m_source; }
    const WorkbookTexts &texts() const { return m_texts; }
    // The header's fields kept for the workbook, or those its heading rows give, for these worksheets.
    ScheduleHeader rememberedHeaderOf(const QList<int> &sheetIndices) const;
    void rememberHeader(const ScheduleHeader &header) const;
    // The fields both forms have, shown in the dialog and read back from it.
    void showCommonFields(const ScheduleHeader &header);
    void readCommonFields(ScheduleHeader &header) const;

    static QString dateText(const QDate &date);

private:
    void onPreview();
    void onPrint();
    void onPdf();

    void applyOutputsEnabled();

    PrintSource m_source;
    WorkbookTexts m_texts;
    QString m_textsFailure; // why the workbook's texts could not be read, until the dialog has said it
    QHBoxLayout *m_outputRow = nullptr;
    bool m_outputsWanted = true;
    // The schedule's findings, checked once when the first document asks for them.
    std::optional<std::vector<Finding>> m_findings;
    RowRef m_chosenLine;
};
