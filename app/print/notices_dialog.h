// The dialog that prints the employees' notices of the vacations starting in a span (by default
// the next two months): the list of them with the late ones marked, and the preview, the printer
// or a PDF file.
#pragma once

#include "app/print/document_progress_dialog.h"
#include "app/print/print_source.h"

#include "documents/notice_document.h"
#include "documents/workbook_texts.h"

#include <QDialog>
#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct DocumentOutput;

class NoticesDialog : public QDialog {
    Q_OBJECT
public:
    NoticesDialog(const PrintSource &source, QWidget *parent = nullptr);

    NoticeDocument document() const;

    std::function<QString(const QString &proposed)> choosePdfFile;
    std::function<void(const QString &message)> showError;
    int progressDelayMs = DocumentProgressDialog::DefaultDelayMs;   // how long a PDF is written before its progress shows

    QDateEdit *fromEdit = nullptr;
    QDateEdit *toEdit = nullptr;
    QLineEdit *organisationEdit = nullptr;
    QLineEdit *personnelNameEdit = nullptr;
    QLineEdit *scheduleNumberEdit = nullptr;   // the schedule's number for worksheets whose heading names none
    QTreeWidget *noticeList = nullptr;   // one row per notice; the late ones in red
    QLabel *summaryLabel = nullptr;
    QPushButton *previewButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *pdfButton = nullptr;
    QPushButton *closeButton = nullptr;

private:
    void fillList();
    void output(const std::function<void(const DocumentOutput &)> &action);

    PrintSource m_source;
    WorkbookTexts m_texts;
    ScheduleHeader m_header;
    QList<VacationEntry> m_vacations;
    QList<Notice> m_notices;
};
