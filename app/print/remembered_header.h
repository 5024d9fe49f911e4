// The T-7 header's fields kept between runs for each workbook, under its path, so the officer types
// them once per schedule; what was never typed comes from the workbook's heading rows.
#pragma once

#include "documents/schedule_header.h"

#include <QList>

struct PrintSource;
struct WorkbookTexts;

// The stored fields of this workbook when there are any, else those the workbook's heading rows
// give; the planning year is always the program's.
ScheduleHeader rememberedHeader(const PrintSource &source, const WorkbookTexts &texts, const QList<int> &sheetIndices);

void rememberHeader(const PrintSource &source, const ScheduleHeader &header);
