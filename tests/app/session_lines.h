// The session's schedule as the window's tests state it: its record lines, a line of them
// replaced, where the shown worksheet's lines stand among them, and a workbook put into the session
// as a load would (without a file behind it).
#pragma once

#include "app/session.h"
#include "import/workbook_file.h"
#include "support/record_lines.h"

#include <QStringList>
#include <memory>

inline QStringList linesOf(const Session &session) { return RecordLine::linesOf(session.schedule); }

// Line `index` of the session's lines replaced by `line`.
inline void setLine(Session &session, qsizetype index, const QString &line)
{
    QStringList lines = linesOf(session);
    lines[index] = line;
    session.schedule = RecordLine::scheduleOf(lines);
}

// The index among the session's lines of the shown worksheet's first row (its header line's
// plus one), and of its last (0 for a worksheet without rows).
inline qsizetype firstLineOf(const Session &session)
{
    qsizetype line = 0;
    for (int s = 0; s < session.shownSheet && size_t(s) < session.schedule.worksheets.size(); ++s)
        line += (session.schedule.worksheets[size_t(s)].hasHeader ? 1 : 0)
            + qsizetype(session.schedule.worksheets[size_t(s)].rows.size());
    return session.shownSheet >= 0 ? line + 1 : 0;
}

inline qsizetype lastLineOf(const Session &session)
{
    const int rows = session.rowCount();
    return rows > 0 ? firstLineOf(session) + rows - 1 : 0;
}

// The index among the session's lines of the shown worksheet's row `row` (from 1).
inline qsizetype lineOfRow(const Session &session, int row) { return firstLineOf(session) + row - 1; }

// The working copy of the workbook the session holds.
inline QString workPathOf(const Session &session)
{
    const auto *file = dynamic_cast<const WorkbookFile *>(session.source.get());
    return file ? file->workPath() : QString();
}

// A workbook of these lines at `path` (no file need be there), as a load leaves it in the session.
inline std::unique_ptr<WorkbookFile> workbookOf(const QString &path, const Schedule &schedule,
                                                std::vector<SheetEntry> sheets)
{
    LoadResult loaded;
    loaded.sourcePath = path;
    loaded.schedule = schedule;
    loaded.sheets = std::move(sheets);
    return std::make_unique<WorkbookFile>(loaded);
}
