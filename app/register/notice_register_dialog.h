// «Журнал уведомлений» in the window: every notice of the register brought up to the schedule, those
// overdue first, and the date each was handed over typed by the officer when the employee signed it.
// A date entered goes into the schedule's register, which the workbook's save writes with it.
#pragma once

#include "app/print/print_source.h"
#include "check/notice_register.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class Session;

class NoticeRegisterDialog : public QDialog {
    Q_OBJECT
public:
    enum Column {
        NumberColumn,
        EmployeeColumn,
        SheetColumn,
        PartColumn,
        StartColumn,
        DaysColumn,
        KindColumn,
        DeadlineColumn,
        HandedColumn,
        StateColumn,
        ColumnCount
    };

    explicit NoticeRegisterDialog(Session &session, QWidget *parent = nullptr);

    // The schedule as the print dialogs take it from the window; "Печать…" prints the register
    // through them while it is set.
    std::function<PrintSource()> printSource;

    // True once a date entered here changed the schedule's register.
    bool changedSchedule() const { return m_changed; }
    // Where the guarded print sends what ended it: the dialog's error line.
    void reportError(const QString &message);

private:
    void fillTable();
    void onItemChanged(QTableWidgetItem *item);
    void onPrint();

    Session &m_session;
    NoticeRegister m_register;
    QTableWidget *m_table = nullptr;
    QLabel *m_summaryLine = nullptr;
    QLabel *m_errorLine = nullptr;
    bool m_filling = false;
    bool m_changed = false;
};
