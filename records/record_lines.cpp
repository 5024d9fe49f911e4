#include "records/record_lines.h"
#include "records/field_numbers.h"

namespace {

QString joinFieldsEachFollowed(const RecordFields &rec, int last)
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
QString joinLoaded(const RecordFields &rec) { return joinFieldsEachFollowed(rec, 23) + RecordSeparator; }

QString joinFields24(const RecordFields &rec) { return joinFieldsEachFollowed(rec, Field::LastField); }

QString joinFields23(const RecordFields &rec) { return joinFieldsEachFollowed(rec, 23); }

bool isHeaderLine(const RecordFields &rec) { return rec.field(Field::HeaderMarker) == QStringLiteral("0"); }
