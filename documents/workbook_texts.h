// What the printed schedule needs of a workbook beyond the schedule: the texts of each worksheet's
// heading rows and signature lines, to prefill the T-7's header.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <map>

class CellStore;

struct SheetTexts {
    QString caption;
    // Rows 1..4 as the worksheet holds them, each the texts of its columns from 1 (empty where
    // no value is stored).
    std::array<QStringList, 4> headingRows;
    // Every text of the worksheet, beyond the heading rows, that carries a signature line (a run
    // of underscores), in row then column order: "Руководитель кадровой службы ______ Л.П. Гусева".
    QStringList signatureTexts;
};

struct WorkbookTexts {
    // By sheet index (the worksheet's place in the workbook).
    std::map<int, SheetTexts> sheets;

    const SheetTexts *sheet(int sheetIndex) const;
};

WorkbookTexts collectWorkbookTexts(const CellStore &sheets);

// Reads a workbook as the loader does (the reader chosen by its content; a working copy, whose name
// the reader accepts) and collects its texts. A workbook the reader refuses throws its SheetsError.
WorkbookTexts readWorkbookTexts(const QString &path);
// The same of a workbook's bytes as the load read them: a file on disk can have been replaced since
// (the next load starts by removing the working copy, even when that load then fails).
WorkbookTexts workbookTextsOf(const QByteArray &bytes);
