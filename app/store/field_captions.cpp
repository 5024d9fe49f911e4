/*
 * Turns column and event names into the translated words the user reads. A search through a fixed
 * table finds the source text, which is translated at each call. The form with a part number puts
 * that number before the caption the other form finds.
 */
#include "app/store/field_captions.h"

#include <QCoreApplication>

QString fieldCaption(const QString &column)
{
    // The macro only marks the texts for the translation tools, so the table holds source texts.
    // Its context must stay the same as in the translate() call below, or the translations are not
    // found.
    static const struct {
        const char *column;
        const char *caption;
    } captions[] = {
        {"sheet_index", QT_TRANSLATE_NOOP("StoreFields", "Worksheet")},
        {"source_row", QT_TRANSLATE_NOOP("StoreFields", "Row")},
        {"mark", QT_TRANSLATE_NOOP("StoreFields", "Mark")},
        {"order_number", QT_TRANSLATE_NOOP("StoreFields", "No.")},
        {"job_position", QT_TRANSLATE_NOOP("StoreFields", "Position")},
        {"full_name", QT_TRANSLATE_NOOP("StoreFields", "Full name")},
        {"personnel_number", QT_TRANSLATE_NOOP("StoreFields", "Personnel number")},
        {"line_count", QT_TRANSLATE_NOOP("StoreFields", "Lines")},
        {"spare", QT_TRANSLATE_NOOP("StoreFields", "Spare field")},
        {"days", QT_TRANSLATE_NOOP("StoreFields", "Days")},
        {"period", QT_TRANSLATE_NOOP("StoreFields", "Period")},
        {"kind", QT_TRANSLATE_NOOP("StoreFields", "Kind")},
        {"actual_start", QT_TRANSLATE_NOOP("StoreFields", "Actual start")},
        {"transfer_basis", QT_TRANSLATE_NOOP("StoreFields", "Basis of the move")},
        {"expected_start", QT_TRANSLATE_NOOP("StoreFields", "Moved to")},
        {"list_order", QT_TRANSLATE_NOOP("StoreFields", "Place in the list")},
        {"imported", QT_TRANSLATE_NOOP("StoreFields", "Imported")},
        {"replaced", QT_TRANSLATE_NOOP("StoreFields", "Imported anew")},
        {"approved", QT_TRANSLATE_NOOP("StoreFields", "Approved")},
        {"planning_year", QT_TRANSLATE_NOOP("StoreFields", "Planning year")},
    };
    for (const auto &entry : captions)
        if (column == QLatin1String(entry.column))
            return QCoreApplication::translate("StoreFields", entry.caption);
    // The comparison is case-sensitive, and a name without an entry is shown as it is instead of
    // as a blank.
    return column;
}

QString fieldCaption(int part, const QString &column)
{
    // Part 0 adds no prefix: untranslated, (0, "days") gives "Days" and (2, "days") gives "Part 2,
    // Days".
    return part == 0 ? fieldCaption(column)
                     : QCoreApplication::translate("StoreFields", "Part %1, %2").arg(part).arg(fieldCaption(column));
}
