// The "Проверка" page as a test meets it, in the window or on its own: its controls found by their
// names, the findings as the table shows them (in the user's sort order) and as the checks gave
// them (in the workbook's order), and what the user does there: set the norm or a worksheet's away
// limit, double click a finding, go back to the list.
#pragma once

#include "gui_test_support.h"

#include "app/check/check_panel.h"
#include "app/check/findings_model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <vector>

class CheckPageObject {
public:
    // `scope`: the window holding the page, or the page itself.
    explicit CheckPageObject(QWidget *scope) : m_scope(scope) {}
    explicit CheckPageObject(const gui::Window &window) : m_scope(window.w.get()) {}

    CheckPanel *page() const
    {
        if (auto *itself = qobject_cast<CheckPanel *>(m_scope))
            return itself;
        return gui::control<CheckPanel>(m_scope, "checkPage");
    }
    template <class T = QWidget>
    T *control(const char *name) const
    {
        return gui::control<T>(page(), name);
    }

    // ---- the controls ----
    QLabel *summary() const { return control<QLabel>("checkSummary"); }
    QSpinBox *normBox() const { return control<QSpinBox>("basicNormBox"); }
    QComboBox *sheetBox() const { return control<QComboBox>("limitSheetBox"); }
    QLineEdit *awayLimitEdit() const { return control<QLineEdit>("awayLimitEdit"); }
    QTableView *findingsTable() const { return control<QTableView>("findingsTable"); }
    QToolButton *backButton() const { return control<QToolButton>("checkBackButton"); }
    // The table's rows as sorted by the user, and the findings under them in the workbook's order.
    QSortFilterProxyModel *shownFindings() const
    {
        return qobject_cast<QSortFilterProxyModel *>(findingsTable()->model());
    }
    FindingsModel *findingsModel() const { return qobject_cast<FindingsModel *>(shownFindings()->sourceModel()); }

    // ---- what the user sees ----
    // The settings as the page holds them: those the checks run with.
    const CheckSettings &settings() const { return page()->settings(); }
    // The listed findings, in the workbook's order.
    std::vector<Finding> findings() const
    {
        std::vector<Finding> all;
        for (int row = 0; row < findingsModel()->rowCount(); ++row)
            all.push_back(findingsModel()->findingAt(row));
        return all;
    }
    // "Лист строка ФИО код" of each shown row, from the top: the code the command line prints
    // for the words the row shows.
    QStringList keys() const
    {
        QStringList keys;
        const QAbstractItemModel *shown = shownFindings();
        for (int row = 0; row < shown->rowCount(); ++row) {
            QStringList cells;
            for (int column : {FindingsModel::ColSheet, FindingsModel::ColRow, FindingsModel::ColEmployee})
                cells << shown->index(row, column).data().toString();
            cells << shown->index(row, FindingsModel::ColCode).data(FindingsModel::CodeRole).toString();
            keys << cells.join(' ');
        }
        return keys;
    }
    QLabel *detail() const { return control<QLabel>("findingDetail"); }
    // The text cell of the first shown finding about this employee (invalid: none).
    QModelIndex rowOf(const QString &employee) const
    {
        const QAbstractItemModel *shown = shownFindings();
        for (int row = 0; row < shown->rowCount(); ++row)
            if (shown->index(row, FindingsModel::ColEmployee).data().toString() == employee)
                return shown->index(row, FindingsModel::ColText);
        return {};
    }

    // ---- what the user does ----
    void doubleClickFinding(const QString &employee) const { gui::doubleClickCell(findingsTable(), rowOf(employee)); }
    void back() const { gui::click(backButton()); }
    // The away limit of the worksheet shown in the selector, typed into its field.
    void typeAwayLimit(const QString &text) const
    {
        gui::click(awayLimitEdit());
        gui::type(awayLimitEdit(), text);
    }
    // The norm of basic leave typed over the one shown.
    void typeNorm(const QString &text) const
    {
        gui::click(normBox());
        normBox()->selectAll();
        gui::type(normBox(), text);
    }

private:
    QWidget *m_scope;
};
