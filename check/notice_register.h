// The register of notices («Журнал уведомлений»): every notice of a vacation's start the officer
// hands over against signature (art. 123), with its number, the employee, the start, the day by
// which it is due and the day it was handed over. A part moved after its notice gets a new one for
// its new start, and the old one stays in the register as void, as an inspector expects to see it.
// The register lives in the workbook, on a service worksheet of its own (notice_register_sheet.h).
#pragma once

#include "calendar/working_days.h"
#include "records/schedule.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct NoticeEntry {
    int number = 0;    // from 1, in the order the notices were made; never given twice
    QString worksheet; // the employee's department, by name
    QString personnelNumber;
    QString fullName;
    int period = 0; // the part it is about, 1..5, where the row holds it now
    QDate start;    // the first day of the vacation that counts, as the notice gives it
    int days = 0;
    QString kind;
    QDate deadline;      // by when it is to be handed over (noticeDeadline)
    QDate handedOver;    // when the employee signed it; invalid until then
    bool isVoid = false; // its vacation was moved or is gone: the notice announces nothing now
    int replacedBy = 0;  // the notice of the part's new start, 0 when none replaced it

    bool operator==(const NoticeEntry &) const = default;
};

enum class NoticeState { Due, Overdue, Handed, Late, Void };

// Void before anything else; handed over by its deadline or after it; not handed over while its
// deadline has not passed (`today` from the program's clock) or after it.
NoticeState noticeState(const NoticeEntry &entry, const QDate &today);
// "due", "overdue", "handed", "late", "void": the TSV's words.
QString noticeStateName(NoticeState state);
// The state in the user's words, for the window's page and the register's PDF.
QString noticeStateWords(NoticeState state);

// A vacation that needs a notice now: a part of an employee row, of the planning year or
// announced to start in it, with a whole number of days and a start (see noticeSubjects).
struct NoticeSubject {
    RowRef row;
    QString worksheet;
    QString personnelNumber;
    QString fullName;
    int period = 0;
    QDate start; // the first day that counts of the start its notice announces
    int days = 0;
    QString kind;
};

// The parts of every employee row of the schedule that need a notice, in the schedule's order: of
// the planning year of `days` (or moved into it), with a whole number of days above zero and an
// announced start (the latest move's, else the planned one; the actual start is no new notice).
std::vector<NoticeSubject> noticeSubjects(const Schedule &schedule, const WorkingDays &days);

struct NoticeRegister {
    // The largest number a register's worksheet may give a notice; a larger one is no notice the
    // program wrote, and numbering on from it could not go far.
    static constexpr int MaxNumber = 99'999'999;

    std::vector<NoticeEntry> entries; // by number
    // Rows of the register's worksheet that are no notice, kept as they stand for the save.
    std::vector<QStringList> unreadableRows;

    int nextNumber() const;
    const NoticeEntry *entry(int number) const;

    // Brings the register up to the schedule: a subject whose notice is in it (the same employee,
    // start, days and kind) keeps it, its deadline computed anew; one whose part had another notice
    // gets a new one, and the other is void, replaced by it; the others get new notices, numbered
    // on in the order of their starts; a notice no subject keeps is void.
    void reconcile(const std::vector<NoticeSubject> &subjects, const WorkingDays &days);

    // The employee signed notice `number` on `date`. Refused (CoreError): no such notice, a void
    // one, a date that is none or comes after `today`.
    void recordHandedOver(int number, const QDate &date, const QDate &today);

    // The notices as the window lists them: those overdue first, then those due, then those handed
    // over late, those handed over in time and the void ones; each group by its deadline.
    std::vector<NoticeEntry> inDisplayOrder(const QDate &today) const;
    // The notices by number, as the register's worksheet, its PDF and its TSV keep them.
    std::vector<NoticeEntry> byNumber() const;

    bool operator==(const NoticeRegister &) const = default;
};

// Whether a notice and a subject (or a row) are about one employee: on one worksheet, by personnel
// number where both give one, else by full name.
bool isSameEmployee(const NoticeEntry &entry, const QString &worksheet, const QString &personnelNumber,
                    const QString &fullName);
