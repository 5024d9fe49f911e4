#include "sep_rec.h"

void TSepRec::setField(int n, const QString &text)
{
    if (n < 1)
        return;
    while (Items.size() <= n)
        Items.append(QString());
    Items[n] = text;
    if (n > Count) {
        Count = n;
        Items[0] = QString::number(Count);
    }
}

void SplitRec(const QString &line, QChar separator, TSepRec &result)
{
    QStringList pieces;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QChar(u'"')) {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            pieces.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.append(line.mid(start));

    result.Count = int(pieces.size());
    pieces.prepend(QString::number(result.Count));
    result.Items = std::move(pieces);
}

TSepRec SplitRec(const QString &line, QChar separator)
{
    TSepRec rec;
    SplitRec(line, separator, rec);
    return rec;
}
