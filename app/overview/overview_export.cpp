#include "app/overview/overview_export.h"

#include "app/overview/absence_chart_painter.h"
#include "import/atomic_file.h"
#include "import/file_errors.h"
#include "records/core_error.h"
#include "app/widgets/look.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

namespace {

constexpr int TitleHeight = 48;
constexpr int FooterHeight = 20;
// Past this height a PNG is more than viewers and mail comfortably take.
constexpr int MaxPictureHeight = 30000;

void paintTitle(QPainter &painter, const QRect &area, const OverviewDocument &document)
{
    painter.setPen(Qt::black);
    painter.setFont(fontOf(QStringLiteral("Tahoma"), 15, true));
    painter.drawText(QRect(area.left(), area.top(), area.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
                     document.title);
    painter.setFont(fontOf(QStringLiteral("Tahoma"), 11));
    painter.drawText(QRect(area.left(), area.top() + 26, area.width(), area.height() - 26),
                     Qt::AlignLeft | Qt::AlignVCenter, document.summary);
}

} // namespace

void writeOverviewPng(const OverviewDocument &document, const QString &path)
{
    AbsenceChartGeometry geometry;
    geometry.dayWidth = 3;
    const int rows = int(document.absences.employees().size());
    const int width = geometry.nameWidth + geometry.daysWidth(document.absences.dayCount());
    const qint64 height = TitleHeight + geometry.headerHeight() + qint64(rows) * geometry.rowHeight + 6
                          + AbsenceChartPainter::LegendHeight;
    if (height > MaxPictureHeight)
        throw CoreError(QCoreApplication::translate("OverviewExport",
                                                    "The department has %1 employees, too many for one picture. Save "
                                                    "the overview as PDF.")
                            .arg(rows));

    QImage image(width, int(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintTitle(painter, QRect(8, 0, width - 16, TitleHeight), document);
        AbsenceChartPainter chart(document.absences, document.calendar, geometry, document.awayLimit);
        chart.setGhosts(document.ghosts);
        const int chartHeight = geometry.headerHeight() + rows * geometry.rowHeight;
        chart.paintRows(painter, QRect(0, TitleHeight, width, chartHeight), 0, rows);
        AbsenceChartPainter::paintLegend(
            painter, QRect(8, TitleHeight + chartHeight + 6, width - 16, AbsenceChartPainter::LegendHeight));
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!image.save(&bytes, "PNG"))
        throw CoreError(QCoreApplication::translate("OverviewExport", "Could not draw the picture of the overview"));
    writeFileAtomically(path, bytes.data());
}

bool writeOverviewPdf(const OverviewDocument &document, const QString &path, const DocumentProgress &progress)
{
    requireRegularFileOrNone(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throwCannotCreate(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("otpusk"));
        writer.setResolution(96);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        const QRect page = writer.pageLayout()
                               .paintRectPixels(writer.resolution())
                               .translated(-writer.pageLayout().paintRectPixels(writer.resolution()).topLeft());

        AbsenceChartGeometry geometry;
        geometry.dayWidth = double(page.width() - geometry.nameWidth) / document.absences.dayCount();
        AbsenceChartPainter chart(document.absences, document.calendar, geometry, document.awayLimit);
        chart.setGhosts(document.ghosts);
        const int rows = int(document.absences.employees().size());
        const int perPage =
            std::max(1, (page.height() - TitleHeight - FooterHeight - geometry.headerHeight()) / geometry.rowHeight);
        const int pages = std::max(1, (rows + perPage - 1) / perPage);
        for (int p = 0; p < pages; ++p) {
            if (p > 0)
                writer.newPage();
            paintTitle(painter, QRect(page.left(), page.top(), page.width(), TitleHeight), document);
            const int shown = std::min(perPage, rows - p * perPage);
            const QRect chartArea(page.left(), page.top() + TitleHeight, page.width(),
                                  geometry.headerHeight() + std::max(0, shown) * geometry.rowHeight);
            chart.paintRows(painter, chartArea, p * perPage, std::max(0, shown));
            AbsenceChartPainter::paintLegend(
                painter, QRect(page.left(), page.bottom() - FooterHeight, page.width() - 120, FooterHeight));
            painter.setPen(Qt::black);
            painter.setFont(fontOf(QStringLiteral("Tahoma"), 10));
            painter.drawText(QRect(page.left(), page.bottom() - FooterHeight, page.width(), FooterHeight),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QCoreApplication::translate("OverviewExport", "p. %1 of %2").arg(p + 1).arg(pages));
            if (progress && !progress(p + 1, pages)) {
                // Uncommitted, the file beside the target goes with the QSaveFile.
                painter.end();
                file.cancelWriting();
                return false;
            }
        }
    }
    // The writer has put the document's end into the file as it went.
    if (!file.commit())
        throwCannotCreate(path, file.errorString());
    return true;
}
