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

// The loaded form is the 23-field form with one more separator: fields 24 and 25 split back empty.
QString JoinLoaded(const TSepRec &rec) { return joinFieldsEachFollowed(rec, 23) + RecordSeparator; }

QString Join24(const TSepRec &rec) { return joinFieldsEachFollowed(rec, Field::LastField); }

QString Join23(const TSepRec &rec) { return joinFieldsEachFollowed(rec, 23); }

bool IsHeaderLine(const TSepRec &rec) { return rec.field(Field::HeaderMarker) == QStringLiteral("0"); }
