// Where a workbook's own settings live between runs (the checks' norm and away limits, the T-7
// header's fields): below workbooks/ under the workbook's canonical path, so that two workbooks of
// the same name in different folders keep theirs apart. What an earlier version kept in a section
// of its own (check/, print/) is taken over once, by the workbook it belongs to; what one before it
// kept there under the bare file name, by the first workbook of that name to ask for it.
#pragma once

#include "records/program_settings.h"

#include <QString>

class QSettings;

// The workbook's canonical path (links resolved; its clean absolute path while it is not there)
// as one settings key: percent-encoded, so that a "/" opens no subgroup.
QString workbookSettingsKey(const QString &workbookPath);

// "workbooks/KEY/SECTION" for the workbook. When that group holds nothing and the section's former
// group under the workbook's key, or else under its bare file name, does, its entries move into
// it first (the old ones removed).
QString workbookSettingsGroup(QSettings &store, const WorkbookSection &section, const QString &workbookPath);

// Every section's settings of the workbook at `from` copied to the workbook at `to`, replacing
// what `to` had: a workbook saved under another name goes on with the settings it had.
void copyWorkbookSettings(QSettings &store, const QString &from, const QString &to);
