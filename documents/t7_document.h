// The vacation schedule in the unified form T-7 (ОКУД 0301020): the form's header, its ten-column
// table with one row per vacation period and the heading repeated on every page, the signature of
// the head of the personnel service, page numbers. Landscape A4.
#pragma once

#include "documents/document_progress.h"
#include "documents/schedule_header.h"
#include "documents/vacation_entries.h"

#include <QPageLayout>

class PageCanvas;
class QPagedPaintDevice;
class TextLayouter;

struct T7Document {
    ScheduleHeader header;
    QList<VacationEntry> rows;
};

// Landscape A4 with the margins of a filed document (wider on the left, for the binding).
QPageLayout t7PageLayout();

// Paints the document onto a device whose page layout is already set (t7PageLayout, or what the
// user chose in a print dialog): the columns share the page's width. Returns the page count.
int paintT7(QPagedPaintDevice &device, const T7Document &document);
// The same onto any canvas, telling progress after each page (DocumentCancelled when it says stop).
int paintT7(PageCanvas &canvas, TextLayouter &layouter, const T7Document &document,
            const DocumentProgress &progress = {});

// The column titles in the form's wording, columns 1 to 10.
const QStringList &t7ColumnTitles();
