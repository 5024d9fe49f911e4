// The dialog that prints the employees' notices of the vacations starting in a span (by default
// the next two months): the list of them with the late ones marked, and the preview, the printer
// or a PDF file.
#pragma once

#include "app/print/print_dialog.h"

#include "documents/notice_document.h"

class QDateEdit;
class QLabel;
class QTreeWidget;

class NoticesDialog : public PrintDialog {
    Q_OBJECT
public:
    NoticesDialog(const PrintSource &source, QWidget *parent = nullptr);

    NoticeDocument document() const;

    QDateEdit *fromEdit = nullptr;
    QDateEdit *toEdit = nullptr;
    QLineEdit *scheduleNumberEdit = nullptr; // the schedule's number for worksheets whose heading names none
    QTreeWidget *noticeList = nullptr;       // one row per notice; the late ones in red
    QLabel *summaryLabel = nullptr;

protected:
    DocumentOutput documentOutput() override;
    QString pdfFileName() const override;

private:
    void fillList();

    ScheduleHeader m_header;
    QList<VacationEntry> m_vacations;
    QList<int> m_sheets; // every worksheet: the notices are of all of them
    QList<Notice> m_notices;
};
