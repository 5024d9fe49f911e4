// Every setting the program keeps between runs (~/.config/otpusk/otpusk.conf), named here in groups
// by what it belongs to: the window, the schedule, each workbook. What an earlier version kept
// under other keys is taken over once: read where the new key is absent, written anew, removed.
#pragma once

#include <QSettings>
#include <QString>

// A workbook's settings of one kind: kept below workbooks/<the workbook>/<name>/ (see
// workbook_settings.h), and by an earlier version in <former>/<the workbook>/.
struct WorkbookSection {
    QString name;
    QString former;
};

namespace SettingsKey {

// The window's place and size, as QWidget::saveGeometry writes them.
inline const QString WindowGeometry = QStringLiteral("window/geometry");
// The planning year chosen last.
inline const QString PlanningYear = QStringLiteral("schedule/planningYear");

// The shared schedules opened last, newest first, each "STORE#NAME" as StoreAddress writes it
// (an address never holds a password).
inline const QString RecentStores = QStringLiteral("stores/recent");

// The group of the workbooks' own settings, one subgroup a workbook.
inline const QString Workbooks = QStringLiteral("workbooks");

// The checks' rules: the norm of basic leave, and below AwayLimit one key a worksheet (its name,
// percent-encoded) with its limit, "3" or "25%".
inline const WorkbookSection Checks{QStringLiteral("checks"), QStringLiteral("check")};
inline const QString BasicNorm = QStringLiteral("basicNorm");
inline const QString AwayLimit = QStringLiteral("awayLimit");

// The T-7's header as it was last printed; its dates as dd.mm.yyyy.
inline const WorkbookSection T7Header{QStringLiteral("t7Header"), QStringLiteral("print")};
namespace T7 {
inline const QString Organisation = QStringLiteral("organisation");
inline const QString Okpo = QStringLiteral("okpo");
inline const QString DocumentNumber = QStringLiteral("documentNumber");
inline const QString DrawnUp = QStringLiteral("drawnUp");
inline const QString UnionOpinionDate = QStringLiteral("unionOpinionDate");
inline const QString UnionOpinionNumber = QStringLiteral("unionOpinionNumber");
inline const QString ApproverPosition = QStringLiteral("approverPosition");
inline const QString ApproverName = QStringLiteral("approverName");
inline const QString ApprovalDate = QStringLiteral("approvalDate");
inline const QString PersonnelHeadPosition = QStringLiteral("personnelHeadPosition");
inline const QString PersonnelHeadName = QStringLiteral("personnelHeadName");
} // namespace T7

} // namespace SettingsKey

// Where an earlier version kept the window's and the schedule's.
namespace FormerSettingsKey {
inline const QString WindowGeometry = QStringLiteral("TMF/Geometry");
inline const QString PlanningYear = QStringLiteral("TMF/PlanningYear");
} // namespace FormerSettingsKey

// The program's settings, opened, with the window's and the schedule's keys of earlier versions
// taken over; a workbook's are taken over when it asks for them (workbookSettingsGroup).
QSettings programSettings();
