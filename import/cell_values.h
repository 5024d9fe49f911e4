// The values of a worksheet cell that holds several of them separated by blanks (the days,
// periods and kinds columns), as the five fields a record line has room for.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

// Trims codes 0..32 at both ends, folds runs of blanks (three passes of pair folding, so up to
// eight blanks become one), turns " - " into "-" when joinHyphens (periods and kinds, so a period
// written with blanks around its hyphen stays one value), then cuts at the blanks and at "~". Any
// other control character inside the cell counts as a blank, so a cell written on several lines
// gives the same values as one written on one line.
class CellValueSplitter {
public:
    void split(QStringView cellText, bool joinHyphens);

    // At least 1: an empty cell is one empty value.
    int count() const { return int(m_bounds.size()); }
    // Valid until the next split.
    QStringView value(int i) const
    {
        return QStringView(m_buffer).mid(m_bounds[size_t(i)].first, m_bounds[size_t(i)].second);
    }

private:
    QString m_buffer;
    std::vector<std::pair<qsizetype, qsizetype>> m_bounds; // start and length of each value
};

struct CellValues {
    int count = 1;      // values found in the cell
    QStringList fields; // exactly five: the first five values (made record-safe), padded
    QStringList excess; // the values beyond the fifth, which a record line cannot hold
};

CellValues splitCellValues(const QString &cellText, bool joinHyphens);
