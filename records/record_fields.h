// RecordFields and splitRecord: a record line cut into its fields. Element 0 holds the count as text,
// elements 1..count the pieces; double-quoted stretches keep their separators.
#pragma once

#include <QString>
#include <QStringList>

struct RecordFields {
    QStringList items{QStringLiteral("1"), QString()};
    int count = 1;

    // Field n, or an empty text when the line has fewer fields: every writer of the program
    // reads up to field 24, and a short line (a header line, a hand-made one) must not crash it.
    QString field(int n) const { return n >= 0 && n < items.size() ? items.at(n) : QString(); }
    void setField(int n, const QString &text);
};

void splitRecord(const QString &line, QChar separator, RecordFields &result);
RecordFields splitRecord(const QString &line, QChar separator = QChar(u'~'));
