// The T-7 as an inspector reads it, through pdftotext: the kinds in their full wording, each
// employee's parts by date, the personnel head's position and name from the worksheet, the
// signature never alone on a page and one employee's rows on one page.
#include "document_fixture.h"

#include "documents/part_order.h"
#include "documents/pdf_export.h"
#include "documents/t7_document.h"
#include "import/workbook_loader.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <numeric>

namespace {

QStringList pagesOf(const QString &pdf, const QString &mode = QStringLiteral("-layout"))
{
    QStringList pages = pdfText(pdf, mode).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList t7Pages(const T7Document &document, const QString &mode = QStringLiteral("-layout"))
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    writeT7Pdf(pdf, document);
    return pagesOf(pdf, mode);
}

T7Document fixtureT7()
{
    ensureGuiApplication();
    const BuiltSchedule schedule = builtSchedule();
    T7Document document;
    document.header = prefilledHeader(schedule.texts, sheetIndicesOf(schedule.schedule), 2013, QDate(2012, 12, 1));
    document.rows = collectVacations(schedule.schedule, calendar2013());
    orderPartsByStart(document.rows);
    return document;
}

TEST(T7Pages, KindsInFullAndPartsByDate)
{
    T7Document document = fixtureT7();
    VacationEntry unknown = document.rows.last();
    unknown.kind = QStringLiteral("Учебный");
    unknown.start = QDate(2013, 10, 1);
    unknown.noticeStart = QDate();
    unknown.begunBeforeYear = false;
    document.rows.append(unknown);
    const QString raw = t7Pages(document, QStringLiteral("-raw")).join(QLatin1Char(' ')).simplified();
    for (const char *wording :
         {"ежегодный основной оплачиваемый отпуск", "ежегодный дополнительный оплачиваемый отпуск"})
        EXPECT_TRUE(raw.contains(QString::fromUtf8(wording))) << wording;
    EXPECT_FALSE(raw.contains(QStringLiteral("Дополн "))) << raw.toStdString();
    // A kind the program does not know, as the workbook writes it.
    EXPECT_TRUE(raw.contains(QStringLiteral(" Учебный"))) << raw.toStdString();
    EXPECT_FALSE(raw.contains(QStringLiteral("отпуск (Учебный)")));

    // Иванов's parts are stored 02.05 then 08.03: printed 08.03 first, the actual date of the
    // May part (column 7) on its row.
    const QStringList lines = t7Pages(document).join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    qsizetype march = -1;
    qsizetype may = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(QStringLiteral("Иванов")) && lines.at(i).contains(QStringLiteral("08.03.2013")))
            march = i;
        if (lines.at(i).contains(QStringLiteral("Иванов")) && lines.at(i).contains(QStringLiteral("02.05.2013"))) {
            may = i;
            EXPECT_TRUE(lines.at(i).contains(QStringLiteral("03.05.2013"))) << lines.at(i).toStdString();
        }
    }
    ASSERT_GE(march, 0);
    EXPECT_GT(may, march);
}

TEST(T7Pages, ThePersonnelHeadsPositionAndNameFromTheWorksheet)
{
    // The sample signs «Руководитель кадровой службы ____ Л.П. Гусева» under its first table:
    // the form's caption, then her position as her own row gives it, then the name.
    ensureGuiApplication();
    const LoadResult loaded = loadWorkbook(QStringLiteral(OTPUSK_SAMPLE));
    const WorkbookTexts texts = readWorkbookTexts(loaded.workPath);
    T7Document document;
    document.header = prefilledHeader(texts, sheetIndicesOf(loaded.schedule), 2027, QDate(2026, 12, 1));
    document.header.personnelHeadPosition = signatoryPosition(loaded.schedule, document.header.personnelHeadName);
    EXPECT_EQ(document.header.personnelHeadPosition, "Начальник отдела кадров");
    document.rows = collectVacations(loaded.schedule, calendar2013());
    const QString last = t7Pages(document).last();
    EXPECT_EQ(last.count(QStringLiteral("Руководитель кадровой службы")), 1) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("Начальник отдела кадров"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("Л.П. Гусева")));

    // A position of its own stands in the position's blank.
    const QString fixture = t7Pages(fixtureT7()).last();
    EXPECT_TRUE(fixture.contains(
        QRegularExpression(QStringLiteral("Руководитель кадровой службы\\s+Начальник отдела кадров\\s+Л.П. Гусева"))))
        << fixture.toStdString();
}

TEST(T7Pages, TheOkpoInItsBox)
{
    T7Document document = fixtureT7();
    document.header.okpo = QStringLiteral("98765432");
    const QString first = t7Pages(document).first();
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("по ОКПО\\s+98765432")))) << first.toStdString();
}

// A schedule of employees with `parts` periods each, one line a row.
T7Document schedule(int employees, int parts)
{
    ensureGuiApplication();
    T7Document document;
    document.header.personnelHeadName = QStringLiteral("Л.П. Гусева");
    for (int e = 0; e < employees; ++e) {
        for (int p = 0; p < parts; ++p) {
            VacationEntry entry;
            entry.department = QStringLiteral("Цех");
            entry.row = 5 + e;
            entry.fullName = QStringLiteral("Работник %1").arg(e + 1, 3, 10, QLatin1Char('0'));
            entry.personnelNumber = QString::number(1000 + e);
            entry.period = p + 1;
            entry.dayCount = QStringLiteral("7");
            entry.start = QDate(2013, 2, 1).addDays(40 * p + e);
            document.rows.append(entry);
        }
    }
    return document;
}

TEST(T7Pages, TheSignatureNeverStandsAloneOnAPage)
{
    // Every length from a page to well into the second: somewhere the rows fill a page so that
    // the signature has no room left under them.
    std::vector<std::vector<int>> rowsByPage; // of each length, the rows on each page
    for (int rows = 1; rows <= 60; ++rows) {
        const QStringList pages = t7Pages(schedule(rows, 1));
        ASSERT_FALSE(pages.isEmpty()) << rows;
        ASSERT_TRUE(pages.last().contains(QStringLiteral("Руководитель кадровой службы"))) << rows;
        std::vector<int> counts;
        for (const QString &page : pages)
            counts.push_back(int(page.count(QStringLiteral("Работник "))));
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), rows);
        rowsByPage.push_back(counts);
    }
    // What a page holds when rows go on past it.
    std::vector<int> full(8, 0);
    for (const std::vector<int> &counts : rowsByPage) {
        for (size_t p = 0; p + 1 < counts.size(); ++p)
            full[p] = std::max(full[p], counts[p]);
    }
    int movedOver = 0;
    for (size_t n = 0; n < rowsByPage.size(); ++n) {
        const std::vector<int> &counts = rowsByPage[n];
        const int withSignature = counts.back();
        EXPECT_GE(withSignature, 1) << n + 1 << " rows: the signature alone";
        if (counts.size() < 2)
            continue;
        // A page left short of full gave its last rows to the signature: two of them at least.
        if (counts[counts.size() - 2] < full[counts.size() - 2]) {
            ++movedOver;
            EXPECT_GE(withSignature, 2) << n + 1 << " rows";
        }
    }
    EXPECT_GT(movedOver, 0);
}

TEST(T7Pages, OneEmployeesRowsStayOnOnePage)
{
    for (int employees = 1; employees <= 25; ++employees) {
        const QStringList pages = t7Pages(schedule(employees, 3));
        for (int e = 0; e < employees; ++e) {
            const QString name = QStringLiteral("Работник %1").arg(e + 1, 3, 10, QLatin1Char('0'));
            int pagesWithName = 0;
            for (const QString &page : pages)
                pagesWithName += page.contains(name) ? 1 : 0;
            EXPECT_EQ(pagesWithName, 1) << employees << " employees: " << name.toStdString();
        }
        // Nor does the signature go over alone.
        EXPECT_GE(pages.last().count(QStringLiteral("Работник ")), 2) << employees;
    }
}

} // namespace
