// The register of notices printed for the inspector: every notice by number with the columns in
// which an employee signs and dates the hand-over, through the print dialogs' preview, printer
// and PDF.
#pragma once

#include "app/print/print_dialog.h"
#include "check/notice_register.h"

class RegisterPrintDialog : public PrintDialog {
    Q_OBJECT
public:
    RegisterPrintDialog(const PrintSource &source, const NoticeRegister &reg, QWidget *parent = nullptr);

protected:
    DocumentOutput documentOutput() override;
    QString pdfFileName() const override;

private:
    NoticeRegister m_register;
    ScheduleHeader m_header;
};
