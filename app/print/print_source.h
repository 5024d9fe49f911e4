// What the print dialogs take from the window: the loaded schedule as it stands, where its workbook
// is, the planning year's calendar and the day taken as today.
#pragma once

#include "import/workbook_loader.h"
#include "records/schedule.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class ProductionCalendar;

struct PrintSource {
    Schedule schedule;
    std::vector<SheetEntry> sheets; // the worksheet selector's entries
    int shownSheetIndex = -1;       // field 1 of the worksheet on the list page; -1 for none
    QString workbookPath;           // as the user chose it: its name keeps the header's fields
    QStringList workbookFiles;      // the workbook and its working copy, which no PDF replaces
    QByteArray workbookBytes;       // the workbook as loaded: its heading rows
    int planningYear = 0;
    const ProductionCalendar *calendar = nullptr;
    QDate today;
};
