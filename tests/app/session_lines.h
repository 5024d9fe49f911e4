// The session's schedule as the window's tests state it: its record lines, a line of them
// replaced, where the shown worksheet's lines stand among them, and a workbook put into the session
// as a load would (without a file behind it).
#pragma once

#include "app/session.h"
#include "import/workbook_file.h"
#include "support/record_lines.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline QStringList linesOf(const Session &session)
{
    return RecordLine::linesOf(session.schedule());
}

// Line `index` of the session's lines replaced by `line`: the row it stands for stored as the
// workbook would have given it (a worksheet's header line is no row and cannot be replaced).
inline void setLine(Session &session, qsizetype index, const QString &line)
{
    qsizetype at = 0;
    const std::vector<Worksheet> &sheets = session.schedule().worksheets;
    for (size_t s = 0; s < sheets.size(); ++s) {
        if (sheets[s].hasHeader && at++ == index)
            break;
        for (size_t r = 0; r < sheets[s].rows.size(); ++r, ++at)
            if (at == index) {
                session.storeRow(RowRef{int(s), int(r)}, RecordLine::rowOf(line));
                return;
            }
    }
    ADD_FAILURE() << "line " << index << " is no row of the schedule";
}

// The index among the session's lines of the shown worksheet's first row (its header line's
// plus one), and of its last (0 for a worksheet without rows).
inline qsizetype firstLineOf(const Session &session)
{
    qsizetype line = 0;
    for (int s = 0; s < session.shownSheet() && size_t(s) < session.schedule().worksheets.size(); ++s)
        line += (session.schedule().worksheets[size_t(s)].hasHeader ? 1 : 0)
                + qsizetype(session.schedule().worksheets[size_t(s)].rows.size());
    return session.shownSheet() >= 0 ? line + 1 : 0;
}

inline qsizetype lastLineOf(const Session &session)
{
    const int rows = session.rowCount();
    return rows > 0 ? firstLineOf(session) + rows - 1 : 0;
}

// The index among the session's lines of the shown worksheet's row `row` (from 1).
inline qsizetype lineOfRow(const Session &session, int row)
{
    return firstLineOf(session) + row - 1;
}

// The working copy of the workbook the session holds.
inline QString workPathOf(const Session &session)
{
    const auto *file = dynamic_cast<const WorkbookFile *>(session.source());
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
