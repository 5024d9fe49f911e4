#include "cell_values.h"
#include "record_fields.h"
#include "record_text.h"
#include "text_conversions.h"

CellValues SplitCellValues(const QString &cellText, bool joinHyphens)
{
    QString text = TrimBlanks(cellText);
    for (QChar &c : text) {
        if (c.unicode() < 32)
            c = QChar(u' ');
    }
    // Each pass turns a run of k blanks into ceil(k/2): three passes reduce up to eight blanks to
    // one, and a longer run leaves an empty value between its neighbours, as the schedule has
    // always been read.
    const QString pair = QStringLiteral("  ");
    const QString blank = QStringLiteral(" ");
    for (int pass = 0; pass < 3; ++pass)
        text.replace(pair, blank);
    if (joinHyphens)
        text.replace(QStringLiteral(" - "), QStringLiteral("-"));

    // A "~" in the cell separates values just as a blank does.
    text.replace(QChar(u' '), QChar(RecordSeparator));
    const QStringList values = text.split(QChar(RecordSeparator));

    CellValues result;
    result.count = int(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString value = RecordSafeText(values.at(i));
        if (i < Field::MaxPeriods)
            result.fields.append(value);
        else
            result.excess.append(value);
    }
    while (result.fields.size() < Field::MaxPeriods)
        result.fields.append(QString());
    return result;
}
