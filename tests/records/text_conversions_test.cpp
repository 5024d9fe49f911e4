#include "records/core_error.h"
#include "records/text_conversions.h"

#include <gtest/gtest.h>

namespace {

TEST(parseInteger, AcceptsWhatTheProgramAlwaysRead)
{
    const struct {
        const char *text;
        int value;
    } cases[] = {
        {"0", 0},
        {"28", 28},
        {"  14", 14},
        {"+7", 7},
        {"-3", -3},
        {"$1F", 31},
        {"0x10", 16},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInteger(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(parseInteger, RejectsWithTheSystemsMessage)
{
    for (const char *text : {"", " ", "14 ", "1 4", "abc", "1.5", "+", "-", "2147483648", "$", "0x", "１"}) {
        SCOPED_TRACE(text);
        const QString input = QString::fromUtf8(text);
        int value = 99;
        EXPECT_FALSE(tryParseInteger(input, value));
        EXPECT_EQ(value, 99);
        try {
            parseInteger(input);
            ADD_FAILURE() << "no error";
        } catch (const CoreError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(input));
        }
    }
}

TEST(parseDate, ReadsDayMonthYear)
{
    const struct {
        const char *text;
        QDate date;
    } cases[] = {
        {"01.05.2013", QDate(2013, 5, 1)},  {"1.5.2013", QDate(2013, 5, 1)}, {" 31.12.2014 ", QDate(2014, 12, 31)},
        {"29.02.2016", QDate(2016, 2, 29)}, {"09.01.13", QDate(2013, 1, 9)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDate(QString::fromUtf8(c.text)), c.date);
    }
}

TEST(parseDate, RejectsWithTheSystemsMessage)
{
    for (const char *text : {"", "32.01.2013", "29.02.2013", "01.13.2013", "01.05", "01.05.2013.1", "01-05-2013",
                             "aa.bb.cccc", "01.05.2013-3", "..", "00.01.2013"}) {
        SCOPED_TRACE(text);
        const QString input = QString::fromUtf8(text);
        try {
            parseDate(input);
            ADD_FAILURE() << "no error";
        } catch (const CoreError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid date").arg(input));
            EXPECT_EQ(QString::fromUtf8(error.what()), error.message());
        }
    }
}

TEST(formatDate, WritesTwoDigitDayAndMonth)
{
    EXPECT_EQ(formatDate(QDate(2013, 5, 1)), QStringLiteral("01.05.2013"));
    EXPECT_EQ(formatDate(QDate(2014, 12, 31)), QStringLiteral("31.12.2014"));
    EXPECT_EQ(parseDate(formatDate(QDate(2027, 2, 28))), QDate(2027, 2, 28));
}

TEST(trimBlanks, RemovesControlCharactersAndSpacesAtBothEnds)
{
    EXPECT_EQ(trimBlanks(QStringLiteral(" \t14\r\n ")), QStringLiteral("14"));
    EXPECT_EQ(trimBlanks(QStringLiteral("  ")), QString());
    EXPECT_EQ(trimBlanks(QStringLiteral("a b")), QStringLiteral("a b"));
    EXPECT_EQ(trimBlanks(QString()), QString());
}

TEST(isBlank, AgreesWithAnEmptyTrim)
{
    for (const QString &text : {QString(), QStringLiteral(" \t\r\n"), QStringLiteral(" 14 "), QStringLiteral("\u00a0")})
        EXPECT_EQ(isBlank(text), trimBlanks(text).isEmpty()) << text.toStdString();
}

} // namespace
