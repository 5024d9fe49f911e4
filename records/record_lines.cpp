#include "record_lines.h"
#include "record_fields.h"

namespace {

QString joinFieldsEachFollowed(const TSepRec &rec, int last)
{
    QString line;
    line.reserve(256);
    for (int n = 1; n <= last; ++n) {
        line += rec.field(n);
        line += RecordSeparator;
    }
    return line;
}

} // namespace

QString JoinLoaded(const TSepRec &rec)
{
    QString line;
    line.reserve(256);
    for (int n = 1; n <= 23; ++n) {
        if (n > 1)
            line += RecordSeparator;
        line += rec.field(n);
    }
    line += QStringLiteral("~~");
    return line;
}

QString Join24(const TSepRec &rec) { return joinFieldsEachFollowed(rec, 24); }

QString Join23(const TSepRec &rec) { return joinFieldsEachFollowed(rec, 23); }

bool IsHeaderLine(const TSepRec &rec) { return rec.field(Field::HeaderMarker) == QStringLiteral("0"); }
