// The text of a cell value as it goes into a record line: Null empty, a text as it stands, a number
// in its decimal form, a date-time as "dd.mm.yyyy" followed by its time of day when not midnight.
#pragma once

#include "sheets/cell_value.h"

#include <QString>

QString cellValueText(const CellValue &value);

// "dd.mm.yyyy", then " h:mm:ss" when the time of day (to the second) is not midnight.
QString dateValueText(double days);
