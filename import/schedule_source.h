// Where a schedule comes from and goes back to, as the window needs it: the workbook file is the
// first such source; a schedule store can be another without the pages knowing which they have.
#pragma once

#include "import/workbook_loader.h"
#include "import/workbook_save.h"
#include "records/schedule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class ScheduleSource {
public:
    virtual ~ScheduleSource() = default;

    // The name the user knows it by ("график.xls"), and where it is: the settings of the
    // schedule (the checks', the T-7 header's) are kept by it, and the dialogs start from it.
    virtual QString name() const = 0;
    virtual QString location() const = 0;
    // What no output of the program may replace: the source and whatever it reads from.
    virtual QStringList protectedFiles() const = 0;
    // The worksheets of the schedule as the selector lists them.
    virtual const std::vector<SheetEntry> &sheets() const = 0;
    // The schedule as the source holds it now: as loaded, or as the last save wrote it.
    virtual const Schedule &stored() const = 0;
    // The source as loaded or last saved, for what the schedule does not hold (the headings a T-7
    // is prefilled from).
    virtual const QByteArray &bytes() const = 0;

    // True when someone else (another program, another officer, a second window) has written
    // the source since it was loaded or saved.
    virtual bool changedSinceLoad() const = 0;
    // The user would have the source as it stands now written over: a save replaces it.
    virtual void acceptChangesOnDisk() = 0;
    // The schedule written into the source itself; stored() is then the schedule as written.
    // Refused (CoreError) when the source was written by someone else meanwhile and the user did
    // not accept that.
    // `progress` as for scheduleIntoWorkbook: a cancelled save leaves the source as it was.
    virtual SaveReport save(const Schedule &schedule, int planningYear, const OperationProgress &progress = {}) = 0;
    // The schedule written elsewhere, into a copy named `target` (never the source itself); the
    // source is then that copy.
    virtual SaveReport saveAs(const QString &target, const Schedule &schedule, int planningYear,
                              const OperationProgress &progress = {}) = 0;
    // The extension a copy is written with ("xls", "xlsx").
    virtual QString copySuffix() const = 0;
};
