// The header of the unified form T-7: what the form asks for above and below the table, typed
// once by the personnel officer and prefilled from what a workbook's heading rows say.
#pragma once

#include "records/schedule.h"

#include <QDate>
#include <QList>
#include <QString>

#include <map>

struct SheetTexts;

struct ScheduleHeader {
    QString organisation;
    QString okpo;
    QString documentNumber;
    QDate drawnUp; // date of drawing up
    int planningYear = 0;
    QDate unionOpinionDate; // the union's opinion noted on this date, under this number
    QString unionOpinionNumber;
    QString approverPosition; // "УТВЕРЖДАЮ": the head of the organisation
    QString approverName;
    QDate approvalDate;
    QString personnelHeadPosition;
    QString personnelHeadName;
};

// The fields a worksheet's heading rows and signature lines give: "ООО «Тальвиса»" in the first row,
// "ГРАФИК ОТПУСКОВ № 11 на 2013 год", "УТВЕРЖДАЮ: Генеральный директор ______ А.В. Корнилов" with a
// date beside it, "Мнение ... от 01.12.2012 № 5 учтено", "Руководитель кадровой службы ______ Л.П.
// Гусева" (the position being what stands before the line: what follows the form's own caption, or
// the caption when nothing does). Fields it does not recognise stay as they are in `header`.
void prefillHeader(ScheduleHeader &header, const SheetTexts &texts);

// The date of drawing up a worksheet's heading gives: beside «Дата составления» in the same cell
// or the first date to its right; invalid when it gives none.
QDate drawnUpDateOf(const SheetTexts &texts);

// The position of the signatory («Л.П. Гусева») as the employee row of that name gives it
// («Начальник отдела кадров»); empty when no row, or rows of different positions, bear the name.
QString signatoryPosition(const Schedule &schedule, const QString &signatory);
// The same over employees kept without their schedule: each employee row's full name and
// position as the row holds them.
struct StaffMember {
    QString fullName;
    QString position;
};
QString signatoryPosition(const QList<StaffMember> &staff, const QString &signatory);

struct WorkbookTexts;

// The header a schedule starts from: prefilled from the first of the chosen worksheets that says
// anything, the planning year the one the schedule is computed for (0: the one the workbook's title
// names, 0 when it names none), the date of drawing up the approval's date when the workbook gives
// one, else today.
ScheduleHeader prefilledHeader(const WorkbookTexts &texts, const QList<int> &sheetIndices, int planningYear,
                               const QDate &today);

// The schedule a notice names, as its worksheet's heading gives it: the title's number («ГРАФИК
// ОТПУСКОВ № 13 …») and the approval's date; empty where the heading names none.
struct ScheduleCitation {
    QString number;
    QDate date;
};
ScheduleCitation citationOf(const SheetTexts &texts);
// Those of the worksheets given, by sheet index, numberWhereNone standing for the number of those
// whose heading names none (and never over one that does).
std::map<int, ScheduleCitation> scheduleCitations(const WorkbookTexts &texts, const QList<int> &sheetIndices,
                                                  const QString &numberWhereNone);
