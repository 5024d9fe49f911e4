// The schedule as a workbook to save: one worksheet per loaded worksheet, headings in rows 1 to
// 4, and from row 5 one row per schedule row, laid out so that loading the saved file gives the
// same employees with the same days, periods and kinds back.
#pragma once

#include "import/schedule_conversion.h"
#include "import/workbook_loader.h"
#include "records/schedule.h"
#include "sheets/xls_writer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The text of a days, periods or kinds cell holding these values (at most five, in period
// order) so that the load's split gives each value back in its position: neighbours are joined
// by one blank, an empty value between two others by nine blanks more than the one (each empty
// value adds eight: the load folds up to eight blanks into one), empty values at the end are
// left out, and empty values at the start are written as "~", which the load takes as a
// separator because blanks at the start are trimmed away.
QString joinCellValues(const QStringList &values);

// True for a whole number exactly as the load writes a number back (up to 15 digits, no sign,
// no leading zero), with its value: writing it as a number changes nothing on the way back,
// while "007" or "1.0" stay text.
bool plainWholeNumber(const QString &text, double &value);

// The workbook of the schedule: a worksheet for each entry of sheets, in order and under its
// caption, holding the rows whose sheet index is the entry's, in the list's order. Single whole
// numbers (order and personnel numbers, one day count) are written as numbers, everything else
// as text.
xls::Workbook scheduleWorkbook(const Schedule &schedule, const std::vector<SheetEntry> &sheets, int planningYear);

// scheduleWorkbook as the bytes of an Excel 97-2003 file. Throws CoreError for a worksheet with
// more employees than it holds, and the writer's SheetsError for a workbook it refuses (a name
// Excel refuses, no worksheet at all), which the window and the command line translate where
// they report it.
QByteArray scheduleXls(const Schedule &schedule, const std::vector<SheetEntry> &sheets, int planningYear,
                       const std::vector<AddedSheet> &added = {});

// Throws CoreError when target is one of the protected files (the loaded workbook, its working
// copy), also when reached under another name, or is there as anything but a regular file.
void checkSaveTarget(const QString &target, const QStringList &protectedFiles);

// Writes scheduleXls to target atomically, after checkSaveTarget; nothing is written when it
// refuses.
void saveSchedule(const QString &target, const QStringList &protectedFiles, const Schedule &schedule,
                  const std::vector<SheetEntry> &sheets, int planningYear);

// The name the save dialog proposes: the loaded workbook's name with "_расчет" before its
// extension, in the same folder.
QString proposedSaveName(const QString &srcPath);
