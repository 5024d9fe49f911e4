#include "calendar/calendar_documents.h"
#include "records/core_error.h"
#include "calendar/production_calendar.h"
#include "records/text_conversions.h"

#include <gtest/gtest.h>

namespace {

ProductionCalendar build(int year, const QString &document)
{
    ProductionCalendar calendar;
    calendar.build(year, document);
    return calendar;
}

const ProductionCalendar &calendar2013()
{
    static const ProductionCalendar calendar = build(2013, CalendarDocuments::builtIn2013());
    return calendar;
}

int kindOn(const ProductionCalendar &calendar, const char *date)
{
    return calendar.dayKinds.at(calendar.dayNumber(parseDate(QString::fromLatin1(date))));
}

QString document(const QString &elements)
{
    return QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?><S><C>%1</C></S>").arg(elements);
}

TEST(ProductionCalendar, Year2013Totals)
{
    const ProductionCalendar &calendar = calendar2013();
    int count[5] = {};
    QStringList shortened;
    for (int day = 1; day <= 365; ++day) {
        const int kind = calendar.dayKinds[day];
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 4);
        ++count[kind];
        if (kind == DayKind::Shortened)
            shortened.append(formatDate(calendar.dateOf(day)).left(5));
    }
    EXPECT_EQ(count[0], 241);
    EXPECT_EQ(count[1], 6);
    EXPECT_EQ(count[2], 52);
    EXPECT_EQ(count[3], 52);
    EXPECT_EQ(count[4], 14);
    EXPECT_EQ(shortened, (QStringList{"22.02", "07.03", "30.04", "08.05", "11.06", "31.12"}));
}

TEST(ProductionCalendar, DayNumbersCover732DaysFromTheFirstOfJanuary)
{
    const ProductionCalendar &calendar = calendar2013();
    EXPECT_EQ(calendar.calendarStart, QDate(2013, 1, 1));
    EXPECT_EQ(calendar.dateOf(1), QDate(2013, 1, 1));
    EXPECT_EQ(calendar.dateOf(365), QDate(2013, 12, 31));
    EXPECT_EQ(calendar.dateOf(366), QDate(2014, 1, 1));
    EXPECT_EQ(calendar.dateOf(730), QDate(2014, 12, 31));
    EXPECT_EQ(calendar.dateOf(732), QDate(2015, 1, 2));
    EXPECT_EQ(calendar.dayNumber(QDate(2015, 1, 2)), 732);
    EXPECT_EQ(calendar.holidays[0], QDate(2013, 1, 1));
    EXPECT_EQ(calendar.holidays[13], QDate(2013, 11, 4));
    EXPECT_EQ(calendar.holidays[14], QDate(2014, 1, 1));
    EXPECT_EQ(calendar.holidays[27], QDate(2014, 11, 4));
}

TEST(ProductionCalendar, KindsOfSingleDays)
{
    const struct {
        const char *date;
        int kind;
        const char *why;
    } cases[] = {
        {"01.01.2013", 4, "holiday"},
        {"08.01.2013", 4, "holiday"},
        {"09.01.2013", 0, "moved day off set back by the transfer list"},
        {"10.01.2013", 0, "moved day off set back by the transfer list"},
        {"22.02.2013", 1, "before a holiday that falls on a Saturday"},
        {"23.02.2013", 4, "holiday on a Saturday"},
        {"25.02.2013", 0, "moved day off set back by the transfer list"},
        {"07.03.2013", 1, "before 8 March"},
        {"30.04.2013", 1, "fixed shortened day"},
        {"01.05.2013", 4, "holiday"},
        {"02.05.2013", 2, "transfer"},
        {"03.05.2013", 3, "transfer"},
        {"10.05.2013", 2, "transfer"},
        {"08.05.2013", 1, "before 9 May"},
        {"03.11.2013", 3, "a Sunday before a holiday stays a Sunday"},
        {"31.12.2013", 1, "fixed shortened day"},
        {"01.01.2014", 4, "next year's January holidays are marked"},
        {"08.01.2014", 4, "next year's January holidays are marked"},
        {"09.01.2014", 2, "moved by Saturday 4 January 2014"},
        {"10.01.2014", 3, "moved by Sunday 5 January 2014"},
        {"24.02.2014", 3, "moved by Sunday 23 February 2014"},
        {"10.03.2014", 2, "moved by Saturday 8 March 2014"},
        {"30.04.2014", 1, "fixed shortened day of the next year"},
        {"01.05.2014", 0, "next year's May holidays are not in the weekday pass"},
        {"09.05.2014", 0, "next year's May holidays are not in the weekday pass"},
        {"12.06.2014", 0, "not in the weekday pass"},
        {"04.11.2014", 0, "not in the weekday pass"},
        {"31.12.2014", 1, "fixed shortened day of the next year"},
        {"01.01.2015", 0, "day 731"},
        {"02.01.2015", 0, "day 732"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.date) + ": " + c.why);
        EXPECT_EQ(kindOn(calendar2013(), c.date), c.kind);
    }
}

TEST(ProductionCalendar, WithoutTransfersTheMovedDaysOffShow)
{
    const ProductionCalendar calendar = build(2013, document(QString()));
    EXPECT_EQ(kindOn(calendar, "09.01.2013"), 2);
    EXPECT_EQ(kindOn(calendar, "10.01.2013"), 3);
    EXPECT_EQ(kindOn(calendar, "25.02.2013"), 2);
    EXPECT_EQ(kindOn(calendar, "02.05.2013"), 0);
    EXPECT_EQ(calendar.transferCount, 0);
}

TEST(ProductionCalendar, RebuildGivesTheSameTables)
{
    ProductionCalendar calendar = build(2013, CalendarDocuments::builtIn2013());
    calendar.build(2014, CalendarDocuments::builtIn2013());
    calendar.build(2013, CalendarDocuments::builtIn2013());
    EXPECT_EQ(calendar.dayKinds, calendar2013().dayKinds);
    EXPECT_EQ(calendar.calendarStart, QDate(2013, 1, 1));
}

TEST(readEntryAttributes, EveryElementWithEOpensAnEntryAndVFillsTheLatest)
{
    const ProductionCalendar calendar =
        build(2013, QStringLiteral(
                        "<?xml version=\"1.0\"?><Root E=\"  04.01.2013 \" V=\"9\"><Any><D X=\"1\" E=\"05.01.2013xyz\"/>"
                        "<Deep><Deeper V=\" 3\"/></Deep></Any><D V=\"1\"/><D e=\"06.01.2013\" v=\"0\"/></Root>"));
    EXPECT_EQ(calendar.transferCount, 2);
    EXPECT_EQ(calendar.transferDates[1], QStringLiteral("04.01.2013"));
    EXPECT_EQ(calendar.transferKinds[1], QStringLiteral("9"));
    EXPECT_EQ(calendar.transferDates[2], QStringLiteral("05.01.2013")); // cut to 10 characters
    EXPECT_EQ(calendar.transferKinds[2], QStringLiteral("1"));          // the later "V" wins
    EXPECT_EQ(kindOn(calendar, "04.01.2013"), 9);
    EXPECT_EQ(kindOn(calendar, "05.01.2013"), 1);
    EXPECT_EQ(kindOn(calendar, "06.01.2013"), 4); // lower-case names are other attributes
}

TEST(readEntryAttributes, KindBeforeDateLandsOnThePreviousEntry)
{
    const ProductionCalendar calendar =
        build(2013, document(QStringLiteral("<D V=\"0\" E=\"09.01.2013\"/><D V=\"3\" E=\"10.01.2013\"/><D V=\"1\"/>")));
    EXPECT_EQ(calendar.transferCount, 2);
    EXPECT_EQ(calendar.transferKinds[0], QStringLiteral("0")); // no pass reads entry 0
    EXPECT_EQ(kindOn(calendar, "09.01.2013"), 3);
    EXPECT_EQ(kindOn(calendar, "10.01.2013"), 1);
}

TEST(readEntryAttributes, LaterEntryForTheSameDateWins)
{
    const ProductionCalendar calendar =
        build(2013, document(QStringLiteral(
                        "<D E=\"01.05.2013\" V=\"0\"/><D E=\"01.05.2013\" V=\"2\"/><D E=\"02.05.2013\" V=\"1\"/>"
                        "<D E=\"02.05.2013\" V=\"\"/><D E=\"03\" V=\"x\"/>")));
    EXPECT_EQ(kindOn(calendar, "01.05.2013"), 2);
    EXPECT_EQ(kindOn(calendar, "02.05.2013"), 1); // an empty kind makes its entry ignored
}

TEST(readEntryAttributes, StoresTwoHundredEntriesAndCountsOn)
{
    QString elements;
    for (int i = 0; i < 205; ++i) {
        const QDate day = QDate(2013, 1, 1).addDays(i);
        elements += QStringLiteral("<D E=\"%1\" V=\"%2\"/>").arg(formatDate(day)).arg(i < 200 ? 7 : 8);
    }
    const ProductionCalendar calendar = build(2013, document(elements));
    EXPECT_EQ(calendar.transferCount, 205);
    EXPECT_EQ(calendar.dayKinds[200], 7);
    EXPECT_NE(calendar.dayKinds[201], 8);
    EXPECT_NE(calendar.dayKinds[205], 8);
}

TEST(ProductionCalendar, BadDateStopsBeforeAnyTransferOfLaterDays)
{
    ProductionCalendar calendar;
    try {
        calendar.build(2013,
                       document(QStringLiteral(
                           "<D E=\"01.01.2013\" V=\"0\"/><D E=\"09.01.2013\" V=\"0\"/><D E=\"31.02.2013\" V=\"0\"/>")));
        FAIL() << "no error";
    } catch (const CoreError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'31.02.2013' is not a valid date"));
    }
    EXPECT_EQ(kindOn(calendar, "01.01.2013"), 0); // the first day had met the entries before the bad one
    EXPECT_EQ(kindOn(calendar, "09.01.2013"), 2); // later days were never reached
    EXPECT_FALSE(calendar.isBuiltFor(2013, document(QString())));
}

TEST(ProductionCalendar, BadKindStopsOnTheDayItNames)
{
    ProductionCalendar calendar;
    try {
        calendar.build(
            2013, document(QStringLiteral(
                      "<D E=\"10.05.2013\" V=\"2\"/><D E=\"09.01.2013\" V=\"0\"/><D E=\"02.05.2013\" V=\"x2\"/>")));
        FAIL() << "no error";
    } catch (const CoreError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'x2' is not a valid integer value"));
    }
    EXPECT_EQ(kindOn(calendar, "09.01.2013"), 0); // before the failing day: transferred
    EXPECT_EQ(kindOn(calendar, "10.05.2013"), 0); // after it: as the rules left it
}

TEST(ProductionCalendar, DocumentThatIsNotXmlIsRefusedWhole)
{
    for (const QString &text :
         {QString(), QStringLiteral("<S><C><D E=\"09.01.2013\" V=\"0\"/></C>"),
          QStringLiteral("<S><D E=\"09.01.2013\" E=\"10.01.2013\"/></S>"), QStringLiteral("plain")}) {
        SCOPED_TRACE(text.toStdString());
        ProductionCalendar calendar;
        EXPECT_THROW(calendar.build(2013, text), CoreError);
        EXPECT_EQ(calendar.transferCount, 0);
        EXPECT_TRUE(calendar.transferDates[1].isEmpty());
    }
}

TEST(ProductionCalendar, EnsureBuiltSkipsOnlyAnIdenticalFinishedBuild)
{
    ProductionCalendar calendar;
    calendar.ensureBuilt(2013, CalendarDocuments::builtIn2013());
    EXPECT_TRUE(calendar.isBuiltFor(2013, CalendarDocuments::builtIn2013()));
    calendar.dayKinds[100] = 77; // a skipped rebuild shows the change
    calendar.ensureBuilt(2013, CalendarDocuments::builtIn2013());
    EXPECT_EQ(calendar.dayKinds[100], 77);
    calendar.ensureBuilt(2013, document(QString()));
    EXPECT_NE(calendar.dayKinds[100], 77);
    EXPECT_EQ(kindOn(calendar, "09.01.2013"), 2);
    calendar.ensureBuilt(2014, document(QString()));
    EXPECT_EQ(calendar.calendarStart, QDate(2014, 1, 1));
}

} // namespace
