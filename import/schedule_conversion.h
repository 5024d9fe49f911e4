// The save of a workbook that is not an Excel 97-2003 one (BIFF2 to BIFF5, Excel 2007, or an
// Excel 97-2003 file whose records the rewrite cannot keep): every sheet and every cell value the reader finds,
// with their number formats, bold fonts and column widths, written as an Excel 97-2003 workbook
// with the schedule's rows placed and changed as for a rewrite.
#pragma once

#include "sheets/workbook_rewriter.h"

#include <QByteArray>
#include <vector>

struct ConvertedWorkbook {
    QByteArray bytes;
    int worksheets = 0;
};

// A worksheet the conversion adds after the workbook's own, with its rows.
struct AddedSheet {
    std::u16string name;
    std::vector<RowPlacement> rows;
};

// Throws SheetsError with the reader's or the writer's message.
ConvertedWorkbook convertWorkbook(const QByteArray &source, const std::vector<SheetRows> &rows,
                                  const std::vector<AddedSheet> &added = {});
