// The documents' own PDF writer: its pages read back word for word and place for place as Qt's
// PDF engine's of the same pages do, the whole document or nothing at the target when it is
// stopped, its progress page by page, and a file that readers take without complaint.
#include "document_fixture.h"

#include "documents/notice_document.h"
#include "documents/painter_canvas.h"
#include "documents/pdf_export.h"
#include "documents/t7_document.h"
#include "documents/text_layouter.h"
#include "import/workbook_loader.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

// Puts the T-7 and the notices through the program's PDF writer and judges the files with the
// poppler command-line tools. documents() gives each document as a pair of functions over the same
// data: one paints it on any canvas, the other writes it to a path and reports progress. The tests
// paint the same pages through Qt's engine for comparison, stop the writing midway, count the
// progress calls and look for messages on the tools' error output.
QString run(const QString &program, const QStringList &args, QString *errors = nullptr)
{
    QProcess process;
    process.start(program, args);
    // The limit is in milliseconds. A program that cannot start or runs longer than a minute gives
    // an empty text.
    if (!process.waitForFinished(60000))
        return {};
    // QProcess keeps the two output channels apart by default, so complaints can be looked at
    // without the program's ordinary output mixed in.
    if (errors != nullptr)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words pdftotext finds, each with its box, in reading order.
QString words(const QString &pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QStringList found;
    // The whole element is kept, with the coordinates in its attributes, so comparing two results
    // compares the places of the words as well as their spelling.
    static const QRegularExpression word(QStringLiteral("<word [^>]*>[^<]*</word>"));
    for (auto match = word.globalMatch(html); match.hasNext();)
        found.append(match.next().captured());
    return found.join(QLatin1Char('\n'));
}

// One case of the tests. The layout serves the comparison through Qt's engine only, as write takes
// none; write returns false when its progress function stopped it.
struct Document {
    const char *name;
    QPageLayout layout;
    std::function<void(PageCanvas &, TextLayouter &)> paint;
    std::function<bool(const QString &, const DocumentProgress &)> write;
};

std::vector<Document> documents()
{
    ensureGuiApplication();
    const BuiltSchedule schedule = builtSchedule();
    // Static because the functions returned below use it after this call has ended, and a static
    // needs no capture. It therefore still holds the rows of the previous call and is emptied
    // first; the notices are handled the same way.
    static T7Document t7;
    t7 = {};
    t7.header = prefilledHeader(schedule.texts, sheetIndicesOf(schedule.schedule), 2013, QDate(2012, 12, 1));
    t7.rows = collectVacations(schedule.schedule, calendar2013());
    // Rows enough for several pages, with what a schedule holds: wrapped positions, transfer
    // notes, Latin letters among the Cyrillic.
    for (int i = 0; i < 90; ++i) {
        // The list grows by one each turn, so its size is always above i and the index is i
        // itself. Once i passes the fixture's own rows the copies are made from earlier copies and
        // bring along the long position or transfer note set on those. The entry is a copy, so
        // appending to the list does not disturb it.
        VacationEntry entry = t7.rows.at(i % t7.rows.size());
        entry.fullName = QStringLiteral("Сотрудник %1 Иванович").arg(i);
        if (i % 7 == 0)
            entry.position = QStringLiteral("Инженер IT-отдела, заместитель начальника");
        if (i % 5 == 0)
            entry.transferBasis = QStringLiteral("Заявление работника № %1 от 05.06.2013").arg(i);
        t7.rows.append(entry);
    }
    static NoticeDocument notices;
    notices = {};
    notices.header = t7.header;
    // The whole year is asked for, so that the added rows give notices enough for several pages.
    notices.notices =
        selectNotices(t7.rows, QDate(2013, 1, 1), QDate(2013, 12, 31), QDate(2013, 1, 10), calendar2013());
    return {
        {"the T-7", t7PageLayout(), [](PageCanvas &canvas, TextLayouter &layouter) { paintT7(canvas, layouter, t7); },
         [](const QString &path, const DocumentProgress &progress) { return writeT7Pdf(path, t7, progress); }},
        {"the notices", noticePageLayout(),
         [](PageCanvas &canvas, TextLayouter &layouter) { paintNotices(canvas, layouter, notices); },
         [](const QString &path, const DocumentProgress &progress) {
             return writeNoticesPdf(path, notices, progress);
         }},
    };
}

TEST(PdfWriter, ItsPagesReadAsQtsEngineReadsTheSamePages)
{
    QTemporaryDir dir;
    for (const Document &document : documents()) {
        const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
        const QString qts = dir.filePath(QStringLiteral("qts.pdf"));
        ASSERT_TRUE(document.write(ours, {})) << document.name;
        {
            // The block ends the painter before the writer goes, and both before the file is read:
            // a PDF is complete only once painting has ended. The layout and resolution are set
            // before the painter begins, as that opens the first page.
            QPdfWriter writer(qts);
            writer.setPageLayout(document.layout);
            writer.setResolution(600);
            QPainter painter(&writer);
            PainterCanvas canvas(painter, writer);
            TextLayouter layouter;
            document.paint(canvas, layouter);
        }
        const QString ourWords = words(ours);
        // Two empty results would compare equal, so the text has to be there first.
        ASSERT_FALSE(ourWords.isEmpty()) << document.name;
        EXPECT_EQ(ourWords, words(qts)) << document.name;
        // The first mode follows the arrangement on the page, the second the order in which the
        // content was drawn.
        for (const QString &mode : {QStringLiteral("-layout"), QStringLiteral("-raw")})
            EXPECT_EQ(pdfText(ours, mode), pdfText(qts, mode)) << document.name << " " << mode.toStdString();
    }
}

TEST(PdfWriter, AStoppedDocumentLeavesNothingBehind)
{
    for (const Document &document : documents()) {
        for (const bool fileBefore : {false, true}) {
            QTemporaryDir dir;
            const QString target = dir.filePath(QStringLiteral("документ.pdf"));
            const QByteArray before("the document of last week");
            if (fileBefore) {
                // The inner block closes the file, so its bytes are on disk before the document is
                // written over it.
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(before);
            }
            int told = 0;
            // Pages 1 and 2 are let through and 3 is refused. Finding 3 afterwards shows that the
            // writer asked no further: a fourth call would have left 4.
            const bool written = document.write(target, [&told](int done, int) {
                told = done;
                return done < 3;
            });
            EXPECT_FALSE(written) << document.name;
            EXPECT_EQ(told, 3) << document.name;
            // Nothing beside it either: no temporary file stays.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), fileBefore ? 1 : 0)
                << document.name;
            if (fileBefore) {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                // Compared byte for byte, so a target opened and partly overwritten before the
                // stop would show.
                EXPECT_EQ(file.readAll(), before) << document.name;
            } else {
                EXPECT_FALSE(QFile::exists(target)) << document.name;
            }
        }
    }
}

TEST(PdfWriter, ProgressTellsEveryPageOfTheDocument)
{
    QTemporaryDir dir;
    for (const Document &document : documents()) {
        const QString pdf = dir.filePath(QStringLiteral("told.pdf"));
        std::vector<std::pair<int, int>> told;
        ASSERT_TRUE(document.write(pdf, [&told](int done, int total) {
            told.emplace_back(done, total);
            return true;
        }));
        QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        ASSERT_GT(pages.size(), 3) << document.name;
        // One call a page, counted from 1, with the full total known from the first call on.
        ASSERT_EQ(told.size(), size_t(pages.size())) << document.name;
        for (size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].first, int(i) + 1) << document.name;
            EXPECT_EQ(told[i].second, int(pages.size())) << document.name;
        }
    }
}

TEST(PdfWriter, TextsQtShapesReadBackFromThePdf)
{
    ensureGuiApplication();
    // Texts whose glyphs need not match their letters one to one: letter groups a font may join
    // into ligatures, a combining accent, a no-break space, two alphabets in one string. Each must
    // still come back as the characters it was written from.
    const QStringList names{QStringLiteral("Soft office affluent"), QStringLiteral("Инженер IT-отдела"),
                            QStringLiteral("Отпуск\u0301 ёлка"), QStringLiteral("№\u00a05 от 05.06.2013"),
                            QStringLiteral("Ёлкина Юлия Щукина")};
    T7Document document;
    for (const QString &name : names) {
        VacationEntry entry;
        entry.fullName = name;
        entry.dayCount = QStringLiteral("14");
        entry.start = QDate(2013, 2, 4);
        document.rows.append(entry);
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    ASSERT_TRUE(writeT7Pdf(pdf, document));
    // Left as it comes, without simplifying: a name broken over two lines would not be found.
    const QString text = pdfText(pdf, QStringLiteral("-raw"));
    for (QString name : names) {
        name.replace(QChar(0xA0), QLatin1Char(' ')); // pdftotext writes a no-break space as a space
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " in\n" << text.toStdString();
    }
}

TEST(PdfWriter, ReadersTakeItWithoutComplaint)
{
    QTemporaryDir dir;
    for (const Document &document : documents()) {
        const QString pdf = dir.filePath(QStringLiteral("read.pdf"));
        ASSERT_TRUE(document.write(pdf, {}));
        QString complaints;
        // Drawing every page makes the reader go through the page content and the fonts; 30 dots
        // an inch keeps the images small.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), pdf, dir.filePath(QStringLiteral("page"))}, &complaints);
        EXPECT_TRUE(complaints.isEmpty()) << document.name << ": " << complaints.toStdString();
        run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &complaints);
        EXPECT_TRUE(complaints.isEmpty()) << document.name << ": " << complaints.toStdString();
        const QString info = run(QStringLiteral("pdfinfo"), {pdf}, &complaints);
        EXPECT_TRUE(complaints.isEmpty()) << document.name << ": " << complaints.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Producer:\\s+otpusk")))) << info.toStdString();
    }
}

} // namespace
