// The vacations of a schedule as the printed documents list them: one entry per period of every
// employee, in the list's order, with the end recomputed against the production calendar.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class ProductionCalendar;
struct WorkbookTexts;

struct VacationEntry {
    int sheetIndex = 0;
    QString department;        // the worksheet's name
    int row = 0;               // the worksheet row
    QString position;
    QString fullName;
    QString personnelNumber;
    int period = 1;            // 1..5
    QString dayCount;          // as the line holds it, trimmed
    QDate start;               // invalid when the period has no start date
    QDate end;                 // computed, else as the line holds it; invalid when neither gives one
    QString kind;
    QString actualDate;        // worksheet columns 7..9, on the employee's first period
    QString transferBasis;
    QString expectedDate;
};

// The periods of the employee lines of the chosen worksheets (all when sheetIndices is empty) in
// record-list order. An employee is a line isEmployeeLine takes (a full name or a personnel
// number); a period is one whose day count or dates are not blank. A period's end is computed from
// its start and day count when the calendar covers them, so the documents agree with the
// recalculated schedule even when "Расчёт" was not pressed; a day count that is not a number or a
// start outside the calendar keep the end the line holds. Nothing throws on a bad field: a document prints what the schedule says.
QList<VacationEntry> collectVacations(const QStringList &records, const ProductionCalendar &calendar,
                                      const WorkbookTexts &texts, const QList<int> &sheetIndices = {});

// The Russian wording of a kind for the notices: "ежегодный основной оплачиваемый отпуск"
// for "Основной" and so on; a kind the program does not know is given as it stands.
QString kindWording(const QString &kind);
// The same wording of a known kind for the T-7's column 10; any other kind, or none, as it stands.
QString kindFullName(const QString &kind);

// The sheet indices of the worksheets a record list holds (its header lines), in order.
QList<int> sheetIndicesOf(const QStringList &records);
