// A record line cut into its fields the way splitRecord cuts it, but as views into the line instead
// of copies: for the loops that visit every line of a large record list (recalculation, the list's
// row heights, the worksheet selection), where a copy of every field would cost more than the work.
#pragma once

#include "records/field_numbers.h"

#include <QString>
#include <QStringView>
#include <array>

class LineFields {
public:
    // Fields after the last one an employee line has are counted but not kept.
    static constexpr int Kept = Field::LastField;

    LineFields() = default;
    explicit LineFields(QStringView line, int upTo = Kept) { split(line, upTo); }

    // The views stay valid as long as the text `line` views does. With upTo, the cut stops after
    // that field: the later fields read empty and count() is at most upTo.
    void split(QStringView line, int upTo = Kept);

    // How many fields the line has (splitRecord's element 0), when it was cut whole.
    int count() const { return m_count; }
    // Field n (1..Kept), or an empty view when the line has fewer fields.
    QStringView field(int n) const { return n >= 1 && n <= m_count && n <= Kept ? m_fields[size_t(n)] : QStringView(); }

    bool isHeaderLine() const { return field(Field::HeaderMarker) == u"0"; }

private:
    std::array<QStringView, Kept + 1> m_fields{};
    int m_count = 0;
};

// Field 8 of an employee line as the list sizes its row: the whole number it holds, or 2 when it
// is empty, not a number or below 2.
int shownLineCount(QStringView lineCountField);
