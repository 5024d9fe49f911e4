// The "Проверка" page: every finding of the workbook's checks in a table sortable by worksheet,
// employee and code, the norm of basic leave and each worksheet's away limit to set, and a double
// click that asks for the employee's card. Its controls are its own, named for the tests and
// tools that find them as the user does; the window hears only what the user decided.
#pragma once

#include "check/schedule_check.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class QToolButton;
class FindingsModel;

class CheckPanel : public QWidget {
    Q_OBJECT
public:
    explicit CheckPanel(QWidget *parent = nullptr);

    // The worksheets whose away limit can be set, in the workbook's order.
    void setSheets(const QStringList &names);
    // Shows these settings; nothing is emitted.
    void setSettings(const CheckSettings &settings);
    const CheckSettings &settings() const { return m_settings; }
    // The findings to list, in the workbook's order; the user's sort order stays. A hidden page
    // takes them into its table when it is shown.
    void setFindings(std::vector<Finding> findings, int employees);

signals:
    // The norm or a worksheet's limit was changed to a valid value.
    void settingsChanged();
    // A finding about the employee of this row was double-clicked.
    void employeeChosen(RowRef row);
    void backRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showSheetLimit();
    // The card of the finding's employee asked for; nothing for a worksheet's own finding.
    void chooseEmployeeOf(const QModelIndex &index);
    void showDetail();
    void onAwayLimitEdited(const QString &text);
    // The employee's column takes its share of what a larger window gives the table; the
    // finding's text, the last, stretches over the rest.
    void fitColumns();

    CheckSettings m_settings;
    QLabel *m_summary = nullptr;     // how many findings, about how many employees
    QSpinBox *m_normBox = nullptr;   // the norm of basic leave
    QComboBox *m_sheetBox = nullptr; // the worksheet whose away limit is edited
    QLineEdit *m_awayLimitEdit = nullptr;
    QTableView *m_findingsTable = nullptr;
    QLabel *m_detail = nullptr; // the chosen finding, whole
    QToolButton *m_backButton = nullptr;
    FindingsModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr; // the user's sort order over the workbook's
    // Findings given while the page was hidden, for its model when it is shown.
    std::vector<Finding> m_waitingFindings;
    bool m_findingsWaiting = false;
};
