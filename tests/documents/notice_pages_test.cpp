// The notices as an employee and an inspector read them, through pdftotext: the schedule of the
// notice's own worksheet, the personnel head's position and name, a long name never cut.
#include "document_fixture.h"

#include "documents/notice_document.h"
#include "documents/pdf_export.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QStringList noticePages(const NoticeDocument &document, const QString &mode = QStringLiteral("-raw"))
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("notices.pdf"));
    writeNoticesPdf(pdf, document);
    QStringList pages = pdfText(pdf, mode).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

NoticeDocument fixtureNotices(const QString &numberWhereNone)
{
    ensureGuiApplication();
    const BuiltSchedule schedule = builtSchedule();
    NoticeDocument document;
    document.header = prefilledHeader(schedule.texts, sheetIndicesOf(schedule.schedule), 2013, QDate(2012, 12, 1));
    document.schedules = scheduleCitations(schedule.texts, sheetIndicesOf(schedule.schedule), numberWhereNone);
    document.notices = selectNotices(collectVacations(schedule.schedule, calendar2013()), QDate(2012, 1, 1),
                                     QDate(2013, 12, 31), QDate(2012, 1, 1), calendar2013());
    return document;
}

// «Отдел» is «ГРАФИК ОТПУСКОВ № 7-К» approved on 12.12.2012; «Склад» names no number.
TEST(NoticePages, EachNamesTheScheduleOfItsOwnWorksheet)
{
    struct Case {
        QString numberWhereNone;
        QString office;
        QString store;
    };
    const Case cases[] = {
        {QString(), "согласно графику отпусков № 7-К от 12.12.2012 на 2013 год",
         "согласно графику отпусков на 2013 год"},
        // The number given stands only where the heading names none.
        {QStringLiteral("99"), "согласно графику отпусков № 7-К от 12.12.2012 на 2013 год",
         "согласно графику отпусков № 99 на 2013 год"},
    };
    for (const Case &c : cases) {
        const QStringList pages = noticePages(fixtureNotices(c.numberWhereNone));
        int office = 0;
        int store = 0;
        for (const QString &page : pages) {
            if (page.contains(QStringLiteral("Сидоров Олег"))) {
                ++store;
                EXPECT_TRUE(page.contains(c.store)) << page.toStdString();
            } else {
                ++office;
                EXPECT_TRUE(page.contains(c.office)) << page.toStdString();
            }
        }
        EXPECT_EQ(store, 1);
        EXPECT_EQ(office, 3);
    }
}

TEST(NoticePages, SignedByThePersonnelHeadTheWorksheetNames)
{
    const QString page = noticePages(fixtureNotices(QString())).first();
    // «Начальник отдела кадров ____ Л.П. Гусева» under the worksheet's table.
    EXPECT_TRUE(page.contains(QStringLiteral("Начальник отдела кадров (личная подпись) Л.П. Гусева")))
        << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Руководитель кадровой службы")));
}

// Where pdftotext finds each word of a page, in points.
struct WordBox {
    QString word;
    qreal xMin;
    qreal xMax;
};

std::vector<WordBox> wordBoxes(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<WordBox> boxes;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        boxes.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return boxes;
}

TEST(NoticePages, TheLongestNameIsNeverCut)
{
    ensureGuiApplication();
    const QString name = QStringLiteral("Константинопольская-Преображенская Александра Вячеславовна");
    NoticeDocument document;
    document.header.organisation = QStringLiteral("ООО «Север»");
    document.header.personnelHeadName = QStringLiteral("Л.П. Гусева");
    document.header.planningYear = 2013;
    Notice notice;
    notice.vacation.position = QStringLiteral("Ведущий специалист по охране труда и промышленной безопасности");
    notice.vacation.department = QStringLiteral("Производственный цех");
    notice.vacation.fullName = name;
    notice.vacation.personnelNumber = QStringLiteral("0117");
    notice.vacation.dayCount = QStringLiteral("14");
    notice.vacation.start = QDate(2013, 2, 4);
    notice.vacation.end = QDate(2013, 2, 17);
    notice.vacation.kind = QStringLiteral("Основной");
    document.notices.append(notice);
    // And one of a name that fits, whose line stays as it is: name and date side by side.
    notice.vacation.fullName = QStringLiteral("Орлов Дмитрий Васильевич");
    document.notices.append(notice);

    const QStringList pages = noticePages(document);
    ASSERT_EQ(pages.size(), 2);
    // In the addressee and in the acknowledgement, whole.
    EXPECT_EQ(pages.at(0).count(name), 2) << pages.at(0).toStdString();
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("(расшифровка подписи)")));
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("(дата ознакомления)")));
    const QStringList layout = noticePages(document, QStringLiteral("-layout"));
    EXPECT_TRUE(layout.at(1).contains(QRegularExpression(QStringLiteral(
        "ознакомлен\\(а\\): Орлов Дмитрий Васильевич «____» ____________ 20___ г\\. \\(личная подпись\\)"))))
        << layout.at(1).toStdString();

    // Nothing runs past the page's margins (25 mm and 15 mm of the 210 of A4, in points).
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("notice.pdf"));
    writeNoticesPdf(pdf, document);
    const qreal point = 72 / 25.4;
    for (const WordBox &box : wordBoxes(pdf)) {
        EXPECT_GE(box.xMin, 25 * point - 1) << box.word.toStdString();
        EXPECT_LE(box.xMax, (210 - 15) * point + 1) << box.word.toStdString();
    }
}

} // namespace
