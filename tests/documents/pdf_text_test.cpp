// The documents as PDF, read back with pdftotext: the sample's T-7 and notices, expected from the
// record lines its load gives, whatever the sample holds; and a long schedule, page by page.
#include "document_fixture.h"

#include "documents/notice_document.h"
#include "import/workbook_loader.h"
#include "documents/pdf_export.h"
#include "documents/t7_document.h"
#include "records/text_conversions.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace {

struct ExpectedRow {
    QString name;
    QString number;
    QString days;
    QString start;
};

// Every period of every employee, in the list's order, read from the schedule's rows themselves.
QList<ExpectedRow> expectedRows(const Schedule &schedule)
{
    QList<ExpectedRow> rows;
    schedule.forEachRow([&](RowRef, const ScheduleRow &row) {
        if (row.fullName.trimmed().isEmpty())
            return;
        for (const VacationPart &part : row.parts) {
            const QString days = part.days.trimmed();
            const QString period = part.period.trimmed();
            if (!days.isEmpty() || !period.isEmpty())
                rows.append({row.fullName.trimmed(), row.personnelNumber.trimmed(), days, period.left(10)});
        }
    });
    return rows;
}

struct Sample {
    Schedule schedule;
    WorkbookTexts texts;
    ScheduleHeader header;
};

Sample loadSample(int year)
{
    ensureGuiApplication();
    const LoadResult loaded = loadWorkbook(QStringLiteral(OTPUSK_SAMPLE));
    Sample sample{loaded.schedule, readWorkbookTexts(loaded.workPath), {}};
    sample.header = prefilledHeader(sample.texts, sheetIndicesOf(sample.schedule), year, QDate(2012, 12, 1));
    return sample;
}

// The calendar of the year most of the sample's periods start in, as the window offers it.
const ProductionCalendar &calendarOf(int year)
{
    static std::map<int, ProductionCalendar> built;
    ProductionCalendar &calendar = built[year];
    if (calendar.calendarYear != year) {
        const CalendarDocuments documents;
        calendar.build(year, documents.has(year) ? documents.document(year) : CalendarDocuments::builtIn2013());
    }
    return calendar;
}

TEST(DocumentsPdf, TheSamplesT7HoldsTheFormAndEveryPeriodInTheListsOrder)
{
    const Sample sample = loadSample(2013);
    T7Document document;
    document.header = sample.header;
    document.rows = collectVacations(sample.schedule, calendarOf(2013));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    writeT7Pdf(pdf, document);
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";

    EXPECT_TRUE(text.contains(QStringLiteral("0301020")));
    EXPECT_TRUE(text.contains(QStringLiteral("ГРАФИК ОТПУСКОВ")));
    // The titles are wrapped inside their cells; in the content's order each reads whole.
    const QString raw = pdfText(pdf, QStringLiteral("-raw")).simplified();
    for (const QString &title : t7ColumnTitles())
        EXPECT_TRUE(raw.contains(title)) << title.toStdString();

    const QList<ExpectedRow> rows = expectedRows(sample.schedule);
    ASSERT_FALSE(rows.isEmpty());
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype at = 0;
    for (const ExpectedRow &row : rows) {
        const qsizetype before = at;
        while (at < lines.size()
               && !(lines.at(at).contains(row.name) && lines.at(at).contains(row.number)
                    && lines.at(at).contains(row.start)))
            ++at;
        ASSERT_LT(at, lines.size()) << "no row, after line " << before << ", for " << row.name.toStdString() << " "
                                    << row.start.toStdString();
        if (!row.days.isEmpty()) {
            const QRegularExpression days(QStringLiteral("\\s%1\\s").arg(QRegularExpression::escape(row.days)));
            EXPECT_TRUE(lines.at(at).contains(days)) << lines.at(at).toStdString();
        }
        ++at;
    }
}

TEST(DocumentsPdf, NoticesForAMonthAreExactlyTheVacationsStartingInIt)
{
    const Sample sample = loadSample(2013);
    const QList<ExpectedRow> rows = expectedRows(sample.schedule);
    // The month of the list's first dated vacation, whatever year the sample plans.
    QDate first;
    for (const ExpectedRow &row : rows) {
        if (tryParseDate(row.start, first))
            break;
    }
    ASSERT_TRUE(first.isValid());
    const QDate from(first.year(), first.month(), 1);
    const QDate to = from.addMonths(1).addDays(-1);
    QList<ExpectedRow> expected;
    for (const ExpectedRow &row : rows) {
        QDate start;
        if (tryParseDate(row.start, start) && start >= from && start <= to)
            expected.append(row);
    }
    std::stable_sort(expected.begin(), expected.end(), [](const ExpectedRow &a, const ExpectedRow &b) {
        return parseDate(a.start) < parseDate(b.start);
    });

    const ProductionCalendar &calendar = calendarOf(from.year());
    NoticeDocument document;
    document.header = sample.header;
    document.notices = selectNotices(collectVacations(sample.schedule, calendar), from, to, from, calendar);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("notices.pdf"));
    writeNoticesPdf(pdf, document);
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_EQ(pages.size(), expected.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString page = pages.at(i).simplified();
        const ExpectedRow &row = expected.at(i);
        EXPECT_TRUE(page.contains(QStringLiteral("УВЕДОМЛЕНИЕ"))) << i;
        EXPECT_TRUE(page.contains(row.name)) << row.name.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("с %1 по").arg(row.start))) << row.name.toStdString();
        // Handed over by the start less 14 days, or the last working day before it when that is
        // a day off: a working day with only days off between it and the start less 14 days.
        const QRegularExpressionMatch handOver =
            QRegularExpression(QStringLiteral("не позднее (\\d\\d\\.\\d\\d\\.\\d{4})")).match(page);
        ASSERT_TRUE(handOver.hasMatch()) << row.name.toStdString();
        const QDate deadline = parseDate(handOver.captured(1));
        const QDate twoWeeks = parseDate(row.start).addDays(-14);
        const auto kindOf = [&](const QDate &day) { return calendar.dayKinds[size_t(calendar.dayNumber(day))]; };
        ASSERT_LE(deadline, twoWeeks) << row.name.toStdString();
        EXPECT_LE(kindOf(deadline), DayKind::Shortened) << row.name.toStdString();
        for (QDate day = deadline.addDays(1); day <= twoWeeks; day = day.addDays(1))
            EXPECT_GT(kindOf(day), DayKind::Shortened)
                << row.name.toStdString() << " " << formatDate(day).toStdString();
    }
}

TEST(DocumentsPdf, ALongScheduleRepeatsTheHeadingAndNumbersItsPages)
{
    ensureGuiApplication();
    T7Document document;
    document.header.organisation = QStringLiteral("ООО «Север»");
    for (int i = 0; i < 120; ++i) {
        VacationEntry entry;
        entry.department = QStringLiteral("Цех");
        entry.fullName = QStringLiteral("Работник %1").arg(i + 1, 3, 10, QLatin1Char('0'));
        entry.personnelNumber = QString::number(1000 + i);
        entry.dayCount = QStringLiteral("14");
        entry.start = QDate(2013, 1, 9).addDays(i);
        entry.kind = QStringLiteral("Основной");
        document.rows.append(entry);
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    writeT7Pdf(pdf, document);

    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_GE(pages.size(), 4);
    int rowsSeen = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString &page = pages.at(p);
        EXPECT_TRUE(page.contains(QStringLiteral("Табельный"))) << "heading missing on page " << p + 1;
        EXPECT_TRUE(page.contains(QStringLiteral("Страница %1 из %2").arg(p + 1).arg(pages.size()))) << p + 1;
        rowsSeen += int(page.count(QStringLiteral("Работник ")));
    }
    EXPECT_EQ(rowsSeen, 120);
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Руководитель кадровой службы")));
    EXPECT_FALSE(pages.first().contains(QStringLiteral("Руководитель кадровой службы")));
}

TEST(DocumentsPdf, TheFontsAreEmbedded)
{
    ensureGuiApplication();
    NoticeDocument document;
    document.header.organisation = QStringLiteral("ООО «Север»");
    Notice notice;
    notice.vacation.fullName = QStringLiteral("Ёлкина Юлия Щукина");
    notice.vacation.start = QDate(2013, 2, 4);
    document.notices.append(notice);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("notice.pdf"));
    writeNoticesPdf(pdf, document);

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QStringList lines =
        QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3); // two heading lines, then a line per font
    for (qsizetype i = 2; i < lines.size(); ++i) {
        EXPECT_TRUE(lines.at(i).startsWith(QStringLiteral("DejaVu"))) << lines.at(i).toStdString();
        EXPECT_TRUE(lines.at(i).contains(QRegularExpression(QStringLiteral("\\syes\\s")))) << lines.at(i).toStdString();
    }
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Ёлкина Юлия Щукина")));
}

TEST(DocumentsPdf, AFileThatCannotBeWrittenIsAnErrorAndTheOldOneStays)
{
    ensureGuiApplication();
    QTemporaryDir dir;
    EXPECT_THROW(writeT7Pdf(dir.filePath(QStringLiteral("missing/t7.pdf")), T7Document{}), std::exception);

    // A folder where the file should be: nothing is written, nothing is lost.
    const QString busy = dir.filePath(QStringLiteral("busy.pdf"));
    ASSERT_TRUE(QDir().mkpath(busy + QStringLiteral("/kept")));
    EXPECT_THROW(writeT7Pdf(busy, T7Document{}), std::exception);
    EXPECT_TRUE(QFileInfo(busy + QStringLiteral("/kept")).isDir());
}

} // namespace
