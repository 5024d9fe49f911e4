#include "calendar/calendar_cache.h"
#include "calendar/calendar_documents.h"
#include "records/core_error.h"
#include "calendar/production_calendar.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct YearTotals {
    int year;
    int entries;
    int working;
    int shortened;
    int hours;
};

// What the decreed calendars give for their planning year (5-day week, 8 hours a day, one hour
// less on a shortened day); 2013 is the program's own document.
constexpr YearTotals builtInTotals[] = {
    {2013, 6, 247, 6, 1970},  {2014, 18, 247, 6, 1970}, {2015, 17, 247, 5, 1971}, {2016, 19, 247, 2, 1974},
    {2017, 23, 247, 3, 1973}, {2018, 25, 247, 6, 1970}, {2019, 48, 247, 6, 1970}, {2020, 55, 219, 3, 1749},
    {2021, 30, 240, 3, 1917}, {2022, 21, 247, 3, 1973}, {2023, 22, 247, 3, 1973}, {2024, 26, 248, 5, 1979},
    {2025, 22, 247, 4, 1972}, {2026, 16, 247, 4, 1972}, {2027, 7, 247, 4, 1972},
};

TEST(CalendarDocuments, BuiltInYearsGiveTheDecreedTotals)
{
    const CalendarDocuments documents;
    QList<int> expectedYears;
    for (const YearTotals &t : builtInTotals)
        expectedYears.append(t.year);
    EXPECT_EQ(documents.years(), expectedYears);

    for (const YearTotals &t : builtInTotals) {
        SCOPED_TRACE(t.year);
        ASSERT_TRUE(documents.has(t.year));
        ProductionCalendar calendar;
        calendar.build(t.year, documents.document(t.year));
        EXPECT_EQ(calendar.transferCount, t.entries);
        const int daysInYear = QDate(t.year, 1, 1).daysInYear();
        int working = 0;
        int shortened = 0;
        for (int day = 1; day <= daysInYear; ++day) {
            working += calendar.dayKinds[day] <= DayKind::Shortened;
            shortened += calendar.dayKinds[day] == DayKind::Shortened;
        }
        EXPECT_EQ(working, t.working);
        EXPECT_EQ(shortened, t.shortened);
        EXPECT_EQ(8 * working - shortened, t.hours);
    }
}

TEST(CalendarDocuments, TheDecreedDocumentsAreTheSharedOnes)
{
    const QString folder = QStringLiteral(OTPUSK_SHARED_DIR "/calendars");
    if (!QFile::exists(folder))
        GTEST_SKIP() << "no shared calendars";
    const CalendarDocuments documents;
    for (int year = 2014; year <= 2027; ++year) {
        QFile file(QStringLiteral("%1/%2.xml").arg(folder).arg(year));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << year;
        EXPECT_EQ(documents.document(year), QString::fromUtf8(file.readAll())) << year;
        EXPECT_EQ(documents.source(year), QStringLiteral(":/calendars/%1.xml").arg(year));
    }
}

TEST(CalendarDocuments, TheProgramsOwn2013Document)
{
    const CalendarDocuments documents;
    EXPECT_EQ(documents.document(2013), CalendarDocuments::builtIn2013());
    EXPECT_TRUE(
        CalendarDocuments::builtIn2013().startsWith(QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>")));
    EXPECT_FALSE(documents.has(2012));
    EXPECT_TRUE(documents.document(2012).isEmpty());
    EXPECT_EQ(
        documents.yearList(),
        QStringLiteral("2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027"));
}

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(CalendarDocuments, UserFolderAddsAndReplacesYearsAndNamesTheBadFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray own2014 = "<?xml version=\"1.0\"?><S><C><D E=\"09.01.2014\" V=\"0\"/></C></S>";
    write(dir.filePath("2014.xml"), own2014);
    write(dir.filePath("2028.xml"), "<S><C><D E=\"10.01.2028\" V=\"0\"/></C></S>");
    write(dir.filePath("2029.xml"), "<S><C><D E=\"10.01.2029\" V=\"0\"/></S>");
    write(dir.filePath("2030.xml"), "<S><C><D E=\"31.02.2030\" V=\"0\"/></C></S>");
    write(dir.filePath("2031.xml"), "<S><C><D E=\"10.01.2031\" V=\"zero\"/></C></S>");
    write(dir.filePath("notes.xml"), "not a calendar");
    write(dir.filePath("20155.xml"), "not a calendar");

    CalendarDocuments documents;
    documents.addUserFolder(dir.path());
    EXPECT_EQ(documents.document(2014), QString::fromUtf8(own2014));
    EXPECT_EQ(documents.source(2014), dir.filePath("2014.xml"));
    EXPECT_TRUE(documents.has(2028));
    EXPECT_FALSE(documents.has(2029));
    EXPECT_FALSE(documents.has(2030));
    EXPECT_FALSE(documents.has(2031));

    ASSERT_EQ(documents.problems().size(), 3);
    EXPECT_TRUE(documents.problems().at(0).contains(dir.filePath("2029.xml")));
    EXPECT_TRUE(documents.problems().at(1).contains(dir.filePath("2030.xml")));
    EXPECT_TRUE(documents.problems().at(1).contains(QStringLiteral("'31.02.2030' is not a valid date")));
    EXPECT_TRUE(documents.problems().at(2).contains(QStringLiteral("'zero' is not a valid integer value")));

    ProductionCalendar calendar;
    calendar.build(2028, documents.document(2028));
    EXPECT_EQ(calendar.dayKinds[calendar.dayNumber(QDate(2028, 1, 10))], DayKind::Working);

    CalendarDocuments untouched;
    untouched.addUserFolder(dir.filePath("missing"));
    untouched.addUserFolder(QString());
    EXPECT_EQ(untouched.years(), CalendarDocuments().years());
    EXPECT_TRUE(untouched.problems().isEmpty());
}

// A document saved under another year's name, or emptied, would otherwise pass unseen: the year
// kept its decreed calendar's shape but lost its moved days off.
TEST(CalendarDocuments, ADocumentNotOfItsYearIsRefusedAndTheBuiltInOneKept)
{
    QFile decreed(QStringLiteral(":/calendars/2027.xml"));
    ASSERT_TRUE(decreed.open(QIODevice::ReadOnly));
    const QByteArray of2027 = decreed.readAll();
    const struct {
        const char *name;
        const char *file;
        QByteArray text;
        QString reason; // empty: the document is used
    } cases[] = {
        {"the decreed 2027 with every date moved to 2031", "2027.xml", QByteArray(of2027).replace("2027", "2031"),
         "it gives the date 11.01.2031, which is not among the days of the calendar of 2027 (01.01.2027 to 01.01.2029)"},
        {"a date of the year before", "2028.xml",
         "<S><C><D E=\"10.01.2028\" V=\"0\"/><D E=\"31.12.2027\" V=\"2\"/></C></S>", "it gives the date 31.12.2027"},
        {"a date one day past the calendar", "2028.xml",
         "<S><C><D E=\"10.01.2028\" V=\"0\"/><D E=\"02.01.2030\" V=\"2\"/></C></S>", "it gives the date 02.01.2030"},
        {"no entry at all", "2028.xml", "<?xml version=\"1.0\"?><S><C/></S>", "it gives no date of 2028"},
        {"only the next year's dates", "2028.xml", "<S><C><D E=\"10.01.2029\" V=\"0\"/></C></S>",
         "it gives no date of 2028"},
        {"the next year and the calendar's last day", "2028.xml",
         "<S><C><D E=\"10.01.2028\" V=\"0\"/><D E=\"10.01.2029\" V=\"0\"/><D E=\"01.01.2030\" V=\"2\"/></C></S>", ""},
        {"an entry without a date is no date", "2028.xml",
         "<S><C><D E=\"10.01.2028\" V=\"0\"/><D E=\"\" V=\"2\"/></C></S>", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        write(dir.filePath(c.file), c.text);
        CalendarDocuments documents;
        documents.addUserFolder(dir.path());
        const int year = QString::fromLatin1(c.file).left(4).toInt();
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(documents.problems().isEmpty()) << documents.problems().join('\n').toStdString();
            EXPECT_EQ(documents.source(year), dir.filePath(c.file));
            continue;
        }
        ASSERT_EQ(documents.problems().size(), 1);
        const QString problem = documents.problems().at(0);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Calendar file \"%1\" is not used: ").arg(dir.filePath(c.file))))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.reason)) << problem.toStdString();
        EXPECT_EQ(documents.document(year), CalendarDocuments().document(year));
        EXPECT_EQ(problem.endsWith(QStringLiteral("the program's own calendar of 2027 is used instead")), year == 2027);
    }

    // The refused 2027 document leaves the decreed days: 11 and 12 January are working days.
    QTemporaryDir dir;
    write(dir.filePath("2027.xml"), QByteArray(of2027).replace("2027", "2031"));
    CalendarDocuments documents;
    documents.addUserFolder(dir.path());
    CalendarCache cache;
    const ProductionCalendar &calendar = cache.calendarOf(documents, 2027);
    EXPECT_EQ(calendar.dayKinds[calendar.dayNumber(QDate(2027, 1, 11))], DayKind::Working);
    EXPECT_EQ(calendar.dayKinds[calendar.dayNumber(QDate(2027, 1, 12))], DayKind::Working);
}

TEST(CalendarCache, BuildsEachYearOnceAndKeepsItsReference)
{
    const CalendarDocuments documents;
    CalendarCache cache;
    const ProductionCalendar &first = cache.calendarOf(documents, 2027);
    const ProductionCalendar &again = cache.calendarOf(documents, 2027);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.calendarStart, QDate(2027, 1, 1));
    const ProductionCalendar &other = cache.calendarOf(documents, 2013);
    EXPECT_NE(&other, &first);
    EXPECT_EQ(other.calendarStart, QDate(2013, 1, 1));
    EXPECT_EQ(first.calendarStart, QDate(2027, 1, 1));
    EXPECT_THROW(cache.calendarOf(documents, 1999), CoreError);
}

} // namespace
