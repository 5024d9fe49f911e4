#include "documents/pdf_export.h"

#include "documents/notice_document.h"
#include "documents/t7_document.h"
#include "import/atomic_file.h"

#include <QBuffer>
#include <QPdfWriter>

#include <functional>

namespace {

// The PDF is made in memory and written in one go, so a failed write leaves what was at the path.
void writePdf(const QString &path, const QPageLayout &layout, const QString &title,
              const std::function<void(QPagedPaintDevice &)> &paint)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("otpusk"));
        writer.setResolution(600);
        paint(writer);
    }
    writeFileAtomically(path, bytes);
}

} // namespace

void writeT7Pdf(const QString &path, const T7Document &document)
{
    writePdf(path, t7PageLayout(), QStringLiteral("График отпусков"),
             [&document](QPagedPaintDevice &device) { paintT7(device, document); });
}

void writeNoticesPdf(const QString &path, const NoticeDocument &document)
{
    writePdf(path, noticePageLayout(), QStringLiteral("Уведомления о начале отпуска"),
             [&document](QPagedPaintDevice &device) { paintNotices(device, document); });
}
