// The overview page: the chosen worksheet's employees against the days of the planning year, who
// is away when, and how many at once; opened from the list page, and back.
#pragma once

#include "check/away_limit.h"
#include "app/overview/planned_ghosts.h"
#include "check/department_absences.h"
#include "records/schedule.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class AbsenceChart;
class QComboBox;
class QLabel;

class QToolButton;

class OverviewPage : public QWidget {
    Q_OBJECT
public:
    explicit OverviewPage(QWidget *parent = nullptr);

    // Shows the employees of the schedule's worksheet `sheet` (its place among the schedule's
    // worksheets), named `sheetName`; the page keeps reading the same schedule and calendar at
    // every refresh(). awayLimit: the schedule check's limit of this worksheet, as a number or a
    // share of its employees (unset: none).
    void showDepartment(const Schedule &schedule, int sheet, const ProductionCalendar &calendar,
                        const QString &sheetName, const AwayLimit &awayLimit);
    // Rebuilt from the schedule: after a card is saved, a recalculation or a reordering.
    void refresh();

    AbsenceChart *chart() const { return m_chart; }
    const DepartmentAbsences &absences() const { return m_absences; }
    const PlannedGhosts &ghosts() const { return m_ghosts; }
    // The line under the title naming the busiest day.
    QString summaryText() const;

    // The save dialog for an export, given the proposed path and the filter; empty: cancelled.
    std::function<QString(const QString &proposed, const QString &filter)> chooseExportFile;
    // A failed export, said to the window through failed().
    void reportError(const QString &message) { emit failed(message); }
    QString proposedExportPath; // the workbook's folder and name, without suffix
    QStringList workbookFiles;  // the workbook and its working copy, which no export replaces
    int progressDelayMs = 400;  // how long a PDF is written before its progress shows

    // The zoom steps of the selector, from the whole year to a month across.
    static constexpr int ZoomDays[] = {365, 182, 91, 31};

signals:
    void backRequested();
    // The employee of this row of the worksheet (from 0).
    void employeeActivated(int row);
    void failed(const QString &message);

private:
    void exportAs(const QString &suffix);
    QString title() const;

    const Schedule *m_schedule = nullptr;
    int m_sheet = -1;
    const ProductionCalendar *m_calendar = nullptr;
    QString m_sheetName;
    AwayLimit m_awayLimit;
    std::optional<int> m_allowedAway; // the limit in employees of the worksheet as it stands
    DepartmentAbsences m_absences;
    PlannedGhosts m_ghosts;

    QLabel *m_title = nullptr;
    QLabel *m_summary = nullptr;
    QComboBox *m_zoom = nullptr;
    QToolButton *m_pngButton = nullptr;
    QToolButton *m_pdfButton = nullptr;
    QToolButton *m_backButton = nullptr;
    AbsenceChart *m_chart = nullptr;
};
