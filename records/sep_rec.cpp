#include "sep_rec.h"

#include <array>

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
    // Element 0 is filled last, when the count is known; the list keeps its capacity between calls.
    QStringList &items = result.Items;
    items.resize(1);
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QChar(u'"')) {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            items.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    items.append(line.mid(start));
    result.Count = int(items.size() - 1);
    static const std::array<QString, 64> counts = [] {
        std::array<QString, 64> texts;
        for (int n = 0; n < 64; ++n)
            texts[n] = QString::number(n);
        return texts;
    }();
    items[0] = result.Count < int(counts.size()) ? counts[result.Count] : QString::number(result.Count);
}

TSepRec SplitRec(const QString &line, QChar separator)
{
    TSepRec rec;
    SplitRec(line, separator, rec);
    return rec;
}
