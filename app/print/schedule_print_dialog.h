// The dialog that prints the schedule in the form T-7: the header's fields (prefilled from the
// workbook, remembered under its name), all worksheets or the shown one, and the preview, the
// printer or a PDF file.
#pragma once

#include "app/print/document_progress_dialog.h"
#include "app/print/print_source.h"

#include "documents/t7_document.h"
#include "documents/workbook_texts.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct DocumentOutput;

class SchedulePrintDialog : public QDialog {
    Q_OBJECT
public:
    SchedulePrintDialog(const PrintSource &source, QWidget *parent = nullptr);

    // The document as the fields now say. Throws CoreError naming a date field that holds no date.
    T7Document document() const;

    // Seams for the tests: the file the PDF goes to (empty: cancelled), where an error is shown.
    std::function<QString(const QString &proposed)> choosePdfFile;
    std::function<void(const QString &message)> showError;
    int progressDelayMs = DocumentProgressDialog::DefaultDelayMs;   // how long a PDF is written before its progress shows

    QLineEdit *organisationEdit = nullptr;
    QLineEdit *okpoEdit = nullptr;
    QLineEdit *numberEdit = nullptr;
    QLineEdit *drawnUpEdit = nullptr;
    QSpinBox *yearEdit = nullptr;
    QLineEdit *unionDateEdit = nullptr;
    QLineEdit *unionNumberEdit = nullptr;
    QLineEdit *approverPositionEdit = nullptr;
    QLineEdit *approverNameEdit = nullptr;
    QLineEdit *approvalDateEdit = nullptr;
    QLineEdit *personnelPositionEdit = nullptr;
    QLineEdit *personnelNameEdit = nullptr;
    QRadioButton *allSheetsButton = nullptr;
    QRadioButton *shownSheetButton = nullptr;
    QLabel *rowCountLabel = nullptr;
    QPushButton *previewButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *closeButton = nullptr;

private:
    ScheduleHeader header() const;
    QList<int> chosenSheets() const;
    void fillFields(const ScheduleHeader &header);
    void updateRowCount();
    // Runs one of the ways out with the fields remembered first; an error is shown, not thrown.
    void output(const std::function<void(const DocumentOutput &)> &action);
    void onPreview();
    void onPrint();
    void onPdf();

    PrintSource m_source;
    WorkbookTexts m_texts;
};
