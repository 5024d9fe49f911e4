// TSepRec and SplitRec: a record line cut into its fields. Element 0 holds the count as text,
// elements 1..Count the pieces; double-quoted stretches keep their separators.
#pragma once

#include <QString>
#include <QStringList>

struct TSepRec {
    QStringList Items{QStringLiteral("1"), QString()};
    int Count = 1;

    // Field n, or an empty text when the line has fewer fields: every writer of the program
    // reads up to field 24, and a short line (a header line, a hand-made one) must not crash it.
    QString field(int n) const { return n >= 0 && n < Items.size() ? Items.at(n) : QString(); }
    void setField(int n, const QString &text);
};

void SplitRec(const QString &line, QChar separator, TSepRec &result);
TSepRec SplitRec(const QString &line, QChar separator = QChar(u'~'));
