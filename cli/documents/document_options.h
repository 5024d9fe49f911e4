// What the two document subcommands share: their valued options and the schedule they load.
#pragma once

#include "documents/schedule_header.h"
#include "documents/vacation_entries.h"
#include "documents/workbook_texts.h"
#include "records/schedule.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class ProductionCalendar;

namespace Cli {

// Removes "NAME VALUE" or "NAME=VALUE" from args and returns VALUE; a null text when absent.
// Throws UsageError(usage) when the value is missing.
QString takeValueOption(QStringList &args, const QString &name, const QString &usage);
// The same for a date "dd.mm.yyyy"; an invalid date when absent. Throws UsageError
// "'TEXT' is not a valid date".
QDate takeDateOption(QStringList &args, const QString &name, const QString &usage);
// Throws UsageError(usage) when an option is left that the subcommand does not know.
void requireNoOtherOption(const QStringList &args, const QString &usage);

struct LoadedSchedule {
    Schedule schedule;
    WorkbookTexts texts;
    ScheduleHeader header;     // prefilled from the workbook, the organisation from --org if given
    QStringList workbookFiles; // the workbook and its working copy, which no document replaces
};

// Removes every "NAME" from args; whether there was one.
bool takeFlag(QStringList &args, const QString &name);

// The check of the schedule's lines that a document prints: throws CoreError naming each line whose
// finding would make the document wrong (check/document_findings.h), "give --force" to make it
// all the same. `from` and `to` given: the notices of that span's vacations, else the T-7.
void refuseSpoilingLines(const QString &command, const Schedule &schedule, const ProductionCalendar &calendar,
                         const QDate &from = {}, const QDate &to = {});

// True when args hold "NAME VALUE" or "NAME=VALUE".
bool hasOption(const QStringList &args, const QString &name);

// Loads FILE as the window does and reads its heading rows again from the bytes loaded.
// The form names planningYear when it was given (yearGiven), else the year the workbook's title
// names, else planningYear all the same.
LoadedSchedule loadSchedule(const QString &path, int planningYear, bool yearGiven, const QString &organisation);

// What a document of the schedule's vacations needs of the workbook, without the schedule.
struct LoadedVacations {
    QList<VacationEntry> vacations; // collectVacations of the whole schedule
    QList<int> sheetIndices;        // sheetIndicesOf the schedule
    WorkbookTexts texts;
    ScheduleHeader header; // as loadSchedule prefills it
};

// Loads FILE as loadSchedule does for a document written to OUT: the save's refusal when OUT is
// the workbook (requireNoWorkbookAt), then, unless force, refuseSpoilingLines(command, ..., from,
// to). Forced, the vacations are collected row by row as the load makes them and the schedule is
// never held whole; else it goes as soon as they are collected. With taker, each vacation goes to
// it instead of into the vacations.
LoadedVacations loadVacations(const QString &path, const QString &out, const QString &command, bool force,
                              const ProductionCalendar &calendar, int planningYear, bool yearGiven,
                              const QString &organisation, const QDate &from = {}, const QDate &to = {},
                              const std::function<void(VacationEntry &&)> &taker = {});

// Throws the save's refusal when OUT is the loaded workbook or its working copy, under any name.
void requireNoWorkbookAt(const QString &out, const LoadedSchedule &schedule);

} // namespace Cli
