#include "documents/pdf_export.h"

#include "documents/notice_document.h"
#include "documents/pdf_canvas.h"
#include "documents/pdf_file.h"
#include "documents/register_document.h"
#include "documents/t7_document.h"
#include "documents/text_layouter.h"
#include "import/atomic_file.h"
#include "import/file_errors.h"

#include <QSaveFile>

#include <functional>

namespace {

bool writePdf(const QString &path, const QPageLayout &layout, const QString &title,
              const std::function<void(PageCanvas &, TextLayouter &)> &paint)
{
    requireRegularFileOrNone(path);
    // QSaveFile writes beside the target under a name of its own making and renames at commit;
    // destroyed uncommitted (an error, a cancel) it removes what it wrote.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throwCannotCreate(path, file.errorString());
    // The layouter outlives the canvas: the fonts written after the last page are its faces.
    TextLayouter layouter;
    PdfFile pdf(file, path);
    PdfCanvas canvas(pdf, layout);
    try {
        paint(canvas, layouter);
    } catch (const DocumentCancelled &) {
        // Not committed, the file goes with the QSaveFile, once the PDF's threads have stopped
        // writing into it.
        return false;
    }
    canvas.finish(title);
    if (!file.commit())
        throwCannotCreate(path, file.errorString());
    return true;
}

} // namespace

bool writeT7Pdf(const QString &path, const T7Document &document, const DocumentProgress &progress)
{
    return writePdf(path, t7PageLayout(), QStringLiteral("График отпусков"),
                    [&](PageCanvas &canvas, TextLayouter &layouter) { paintT7(canvas, layouter, document, progress); });
}

bool writeNoticesPdf(const QString &path, const NoticeDocument &document, const DocumentProgress &progress)
{
    return writePdf(
        path, noticePageLayout(), QStringLiteral("Уведомления о начале отпуска"),
        [&](PageCanvas &canvas, TextLayouter &layouter) { paintNotices(canvas, layouter, document, progress); });
}

bool writeRegisterPdf(const QString &path, const RegisterDocument &document, const DocumentProgress &progress)
{
    return writePdf(
        path, registerPageLayout(), QStringLiteral("Журнал уведомлений"),
        [&](PageCanvas &canvas, TextLayouter &layouter) { paintRegister(canvas, layouter, document, progress); });
}
