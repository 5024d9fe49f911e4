#include "import/workbook_file.h"

#include "import/schedule_export.h"

#include <QFile>
#include <QFileInfo>

WorkbookFile::WorkbookFile(const LoadResult &loaded)
    : m_path(loaded.sourcePath), m_workPath(loaded.workPath),
      m_sheets(loaded.sheets), m_source{loaded.source.bytes, loaded.schedule, loaded.source.onDisk}
{}

WorkbookFile::Loaded WorkbookFile::load(const QString &path, const OperationProgress &progress)
{
    // Reading is the most of a load; the rows made of the cells take the last tenth.
    LoadProgress reading;
    if (progress)
        reading = [&progress](qint64 position, qint64 total) { reportProgress(progress, 0, 900, position, total); };
    LoadResult result = loadWorkbook(path, reading);
    try {
        reportProgress(progress, 0, 950, 1, 1);
    } catch (const OperationCancelled &) {
        // As a cancelled reading leaves it: no working copy of a workbook that was not loaded.
        QFile::remove(result.workPath);
        throw;
    }
    Loaded loaded;
    loaded.file = std::make_unique<WorkbookFile>(result);
    loaded.schedule = std::move(result.schedule);
    loaded.warnings = std::move(result.warnings);
    return loaded;
}

QString WorkbookFile::name() const
{
    return QFileInfo(m_path).fileName();
}

bool WorkbookFile::changedSinceLoad() const
{
    return changedSince(m_source.onDisk, m_path);
}

void WorkbookFile::acceptChangesOnDisk()
{
    m_accepted = fingerprintOf(m_path);
}

SaveReport WorkbookFile::save(const Schedule &schedule, int planningYear, const OperationProgress &progress)
{
    // Nothing written after the user's answer is replaced unasked either.
    const FileFingerprint expected = m_accepted ? *m_accepted : m_source.onDisk;
    m_accepted.reset();
    WorkbookSource written;
    const SaveReport report = saveWorkbookInPlace(m_path, {m_workPath}, expected, !m_keptBackup, m_source, schedule,
                                                  m_sheets, planningYear, &written, progress);
    m_keptBackup = true;
    m_source = std::move(written);
    return report;
}

SaveReport WorkbookFile::saveAs(const QString &target, const Schedule &schedule, int planningYear,
                                const OperationProgress &progress)
{
    WorkbookSource written;
    const SaveReport report =
        saveWorkbook(target, protectedFiles(), m_source, schedule, m_sheets, planningYear, &written, progress);
    // The file written is the workbook from now on; its first save in place keeps its backup.
    m_path = QFileInfo(target).absoluteFilePath();
    m_keptBackup = false;
    m_accepted.reset();
    m_source = std::move(written);
    return report;
}

QString WorkbookFile::copySuffix() const
{
    return isXlsx() ? QStringLiteral("xlsx") : QStringLiteral("xls");
}
