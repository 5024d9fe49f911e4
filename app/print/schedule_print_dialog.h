// The dialog that prints the schedule in the form T-7: the header's fields (prefilled from the
// workbook, remembered under its name), all worksheets or the shown one, and the preview, the
// printer or a PDF file.
#pragma once

#include "app/print/print_dialog.h"

#include "documents/t7_document.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class SchedulePrintDialog : public PrintDialog {
    Q_OBJECT
public:
    SchedulePrintDialog(const PrintSource &source, QWidget *parent = nullptr);

    // The document as the fields now say. Throws CoreError naming a date field that holds no date.
    T7Document document() const;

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
    QRadioButton *allSheetsButton = nullptr;
    QRadioButton *shownSheetButton = nullptr;
    QLabel *rowCountLabel = nullptr;

protected:
    DocumentOutput documentOutput() override;
    QString pdfFileName() const override;

private:
    ScheduleHeader header() const;
    // The fields as typed; a date field that holds no date gives `kept`'s date, or throws when
    // there is none to keep.
    ScheduleHeader readHeader(const ScheduleHeader *kept) const;
    QList<int> chosenSheets() const;
    void fillFields(const ScheduleHeader &header);
    void updateRowCount();
};
