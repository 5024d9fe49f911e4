// The workbook file as a schedule source: loaded through its working copy, saved into itself
// (its backup kept at the first save) or into a copy the window then goes on with, and watched
// for being written by someone else since.
#pragma once

#include "import/schedule_source.h"
#include "import/workbook_loader.h"

#include <memory>
#include <optional>

class WorkbookFile : public ScheduleSource {
public:
    // A loaded workbook: its schedule as loaded becomes the one the file holds.
    explicit WorkbookFile(const LoadResult &loaded);

    // The workbook at path loaded (loadWorkbook), with what the load said. `progress` hears how
    // far the reading is and may cancel it (OperationCancelled): nothing loaded is then kept.
    struct Loaded {
        std::unique_ptr<WorkbookFile> file;
        Schedule schedule;
        QStringList warnings;
    };
    static Loaded load(const QString &path, const OperationProgress &progress = {});

    QString name() const override;
    QString location() const override { return m_path; }
    QStringList protectedFiles() const override { return {m_path, m_workPath}; }
    const std::vector<SheetEntry> &sheets() const override { return m_sheets; }
    const Schedule &stored() const override { return m_source.stored; }
    const QByteArray &bytes() const override { return m_source.bytes; }
    bool changedSinceLoad() const override;
    void acceptChangesOnDisk() override;
    SaveReport save(const Schedule &schedule, int planningYear, const OperationProgress &progress = {}) override;
    SaveReport saveAs(const QString &target, const Schedule &schedule, int planningYear,
                      const OperationProgress &progress = {}) override;
    QString copySuffix() const override;

    // An Excel 2007 workbook (a zip package), which a save keeps as one.
    bool isXlsx() const { return isXlsxWorkbook(m_source); }
    // Its working copy.
    const QString &workPath() const { return m_workPath; }

private:
    QString m_path;
    QString m_workPath;
    std::vector<SheetEntry> m_sheets;
    WorkbookSource m_source;
    // The file as it stood when the user agreed to write over someone else's changes: the next
    // save in place replaces that one instead of the one loaded or last saved.
    std::optional<FileFingerprint> m_accepted;
    bool m_keptBackup = false; // a save in place since the load has kept the workbook's backup
};
