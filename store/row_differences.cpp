/*
 * Compares and merges two versions of a row field by field, walking the same column tables that
 * the store uses. fieldOf turns a RowField into a pointer to the text inside a given row, and both
 * fieldText and combinedRow go through it.
 */
#include "store/row_differences.h"

#include "store/row_columns.h"

#include <cstring>

namespace {

// The field's text in `row`, const or not as the row is; null for a field the tables do not have.
template <class Row>
auto fieldOf(Row &row, const RowField &field) -> decltype(&row.fullName)
{
    // Names are compared as text, so a RowField may carry any string equal to a column's name, not
    // just the table's own pointer.
    if (field.part == 0) {
        for (const RowColumn &column : RowColumns)
            if (std::strcmp(column.name, field.column) == 0)
                return &(row.*column.member);
        return nullptr;
    }
    if (field.part < 1 || field.part > ScheduleRow::MaxParts)
        return nullptr;
    for (const PartColumn &column : PartColumns)
        if (std::strcmp(column.name, field.column) == 0)
            return &(row.part(field.part).*column.member);
    return nullptr;
}

} // namespace

std::vector<RowField> differingFields(const ScheduleRow &a, const ScheduleRow &b)
{
    std::vector<RowField> fields;
    for (const RowColumn &column : RowColumns)
        if (a.*column.member != b.*column.member)
            fields.push_back(RowField{0, column.name});
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
        for (const PartColumn &column : PartColumns)
            if (a.part(k).*column.member != b.part(k).*column.member)
                fields.push_back(RowField{k, column.name});
    return fields;
}

QString fieldText(const ScheduleRow &row, const RowField &field)
{
    const QString *text = fieldOf(row, field);
    return text ? *text : QString();
}

ScheduleRow combinedRow(const ScheduleRow &base, const ScheduleRow &from, const std::vector<RowField> &taken)
{
    // Works on a copy. With `taken` holding {2, "days"} only the days of part 2 come from `from`;
    // the line form stays that of `base`.
    ScheduleRow row = base;
    for (const RowField &field : taken) {
        QString *into = fieldOf(row, field);
        if (into)
            *into = fieldText(from, field);
    }
    return row;
}
