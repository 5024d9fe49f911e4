// The checks of the loaded workbook as the window keeps them: the settings of this workbook (the
// basic leave's norm, an away limit per worksheet, remembered under the workbook's name), the
// findings of the last run, and each employee's findings for the list's markers.
#pragma once

#include "check/schedule_check.h"

#include <QObject>
#include <QStringList>
#include <map>
#include <vector>

class ProductionCalendar;
class QSettings;

class WorkbookCheck : public QObject {
    Q_OBJECT
public:
    explicit WorkbookCheck(QObject *parent = nullptr) : QObject(parent) {}

    // Runs every check on the schedule; `changed` follows.
    void run(const Schedule &schedule, const ProductionCalendar &calendar);
    // Forgets the findings (no workbook, or one that could not be checked).
    void clear();
    // Two employees' rows changed places in the schedule (a move up or down): their findings go
    // with them. Nothing a check looks at depends on a row's place, so nothing is checked again.
    void swapRows(RowRef a, RowRef b);

    // The findings about one employee's row as it stands, a card's working copy say, with this
    // workbook's settings; the away limit, a matter of the whole worksheet, is not among them.
    std::vector<Finding> employeeFindings(const ScheduleRow &row, const ProductionCalendar &calendar) const;

    const std::vector<Finding> &findings() const { return m_findings; }
    // The sentences about the employee of this row, in the checks' order.
    QStringList textsOf(RowRef row) const;
    int employeesWithFindings() const { return int(m_texts.size()); }

    const CheckSettings &settings() const { return m_settings; }
    void setSettings(const CheckSettings &settings) { m_settings = settings; }

    // The settings remembered for the workbook at this path; the defaults for one never seen.
    static CheckSettings storedSettings(QSettings &store, const QString &workbookPath);
    static void storeSettings(QSettings &store, const QString &workbookPath, const CheckSettings &settings);

signals:
    void changed();

private:
    CheckSettings m_settings;
    std::vector<Finding> m_findings;
    std::map<RowRef, QStringList> m_texts;
};

// "Замечания: ...; ...": what the card's status line says about the open employee; empty when
// there is nothing to say.
QString findingsStatusText(const std::vector<Finding> &findings);
