// Record lines as the tests state and read them: a field of a line by its number, and a line with
// some fields replaced, written in the 24-field form the program's rewrites use.
#pragma once

#include "records/record_line.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace Field = RecordLine::Field;

inline QString fieldOf(const QString &line, int n)
{
    return RecordLine::Fields(line).field(n).toString();
}

inline QString withFields(const QString &line, std::initializer_list<std::pair<int, QString>> changes)
{
    const RecordLine::Fields fields(line);
    QStringList texts;
    for (int n = 1; n <= Field::Last; ++n)
        texts.append(fields.field(n).toString());
    for (const auto &[n, text] : changes)
        texts[n - 1] = text;
    return texts.join(RecordLine::Separator) + RecordLine::Separator;
}
