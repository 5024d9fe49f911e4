// Saving over the workbook the user opened: the new bytes are written beside it and renamed over
// it, so that at every moment the file is either the old workbook or the new one, and before the
// first such save after a load the workbook as it stood is kept beside it as its backup.
#pragma once

#include "import/file_fingerprint.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

// "график.xls" → "график.bak.xls": it sorts beside the workbook, and its extension is still the
// one Excel opens it by. A name without an extension gets ".bak".
QString backupPathOf(const QString &workbookPath);

// Writes bytes over the workbook at path. What path names is written (through a link: its target,
// the link stays a link), with the workbook's rights, into a temporary file beside it that is
// synced and then renamed over it. Just before the rename the workbook must still be the one
// `expected` describes, or nothing is written: CoreError "The workbook ... was changed on disk ...".
// With a backup path, the workbook as it then stands is first kept there, replacing what an
// earlier session kept. Throws CoreError "Cannot create file ..." when a step fails (a folder we
// may not write in, a workbook we may not write, something not a regular file at either path);
// the workbook is then as it was.
// `written` as for writeFileAtomically: what it throws leaves the workbook and its backup as they were.
void replaceWorkbookFile(const QString &path, QByteArrayView bytes, const FileFingerprint &expected,
                         const QString &backup, const std::function<void(qint64 written, qint64 total)> &written = {});

// The message of that refusal, for the window's question before it.
QString changedOnDiskMessage(const QString &path);
