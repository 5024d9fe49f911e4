// The save's proof that it wrote what it was given: the written bytes are read back with the
// program's own reader and loader, and every worksheet's lines are compared with the lines the
// save meant to write, before the file replaces anything.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// One worksheet as a load of the written workbook must give it: its caption and, by worksheet row
// from 5, the loaded form of the line there. A row with nothing in it is the same as no row (the
// load makes one for every row up to the last): it is kept as an empty text.
struct IntendedSheet {
    static constexpr int FirstRow = 5;
    int sheetIndex = 0;  // field 1 of the lines a load of the written file gives
    QString caption;     // field 3 of its header line
    std::vector<QString> rows;  // rows[0] is row 5

    void setRow(int row, QString line);
    QString row(int row) const;
};

// The loaded form of `line` written at worksheet row `row` of the sheet `sheetIndex`. `kept` is the
// loaded line of the source row whose cells the written row keeps, or empty when every cell is
// written anew: a column the line leaves as it was loaded then reads back as it was loaded, and
// any other as the line's values (the days, periods and kinds as the load splits a cell of them).
QString intendedLine(const QString &line, int sheetIndex, int row, const QString &kept);

// True when the line (loaded form) holds anything beyond its sheet, row, mark and line count.
bool lineHoldsAnything(const QString &line);

// Reads `written` back from memory and throws CoreError naming the worksheet and the rows (and
// their employees) where it differs from `intended`, also when it cannot be read back at all.
void checkReadBack(const QByteArray &written, const std::vector<IntendedSheet> &intended);
