#include "records/record_fields.h"

#include <array>

void RecordFields::setField(int n, const QString &text)
{
    if (n < 1)
        return;
    while (items.size() <= n)
        items.append(QString());
    items[n] = text;
    if (n > count) {
        count = n;
        items[0] = QString::number(count);
    }
}

void splitRecord(const QString &line, QChar separator, RecordFields &result)
{
    // Element 0 is filled last, when the count is known; the list keeps its capacity between calls.
    QStringList &items = result.items;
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
    result.count = int(items.size() - 1);
    static const std::array<QString, 64> counts = [] {
        std::array<QString, 64> texts;
        for (int n = 0; n < 64; ++n)
            texts[n] = QString::number(n);
        return texts;
    }();
    items[0] = result.count < int(counts.size()) ? counts[result.count] : QString::number(result.count);
}

RecordFields splitRecord(const QString &line, QChar separator)
{
    RecordFields rec;
    splitRecord(line, separator, rec);
    return rec;
}
