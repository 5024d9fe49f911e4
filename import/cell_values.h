// The values of a worksheet cell that holds several of them separated by blanks (the days,
// periods and kinds columns), as the five fields a record line has room for.
#pragma once

#include <QString>
#include <QStringList>

struct CellValues {
    int count = 1;        // values found in the cell (at least 1: an empty cell is one empty value)
    QStringList fields;   // exactly five: the first five values, padded with empty ones
    QStringList excess;   // the values beyond the fifth, which a record line cannot hold
};

// Trims codes 0..32 at both ends, folds runs of blanks (three passes of pair folding, so up to
// eight blanks become one), turns " - " into "-" when joinHyphens (periods and kinds, so a period
// written with blanks around its hyphen stays one value), then cuts at the blanks. Values are made
// safe for a record line (see RecordSafeText); any other control character inside the cell counts
// as a blank, so a cell written on several lines gives the same values as one written on one line.
CellValues SplitCellValues(const QString &cellText, bool joinHyphens);
