#include "records/field_numbers.h"
#include "records/record_lines.h"
#include "records/record_fields.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char *name;
    QString line;
    QStringList pieces;
};

TEST(splitRecord, CutsAtSeparatorsOutsideQuotes)
{
    const SplitCase cases[] = {
        {"empty text", QString(), {QString()}},
        {"one piece", QStringLiteral("abc"), {QStringLiteral("abc")}},
        {"empty middle piece", QStringLiteral("a~~b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"separator at the end", QStringLiteral("a~"), {QStringLiteral("a"), QString()}},
        {"separator at the start", QStringLiteral("~a"), {QString(), QStringLiteral("a")}},
        {"only separators", QStringLiteral("~~"), {QString(), QString(), QString()}},
        {"quoted separator stays, quotes too", QStringLiteral("a~\"b~c\"~d"),
         {QStringLiteral("a"), QStringLiteral("\"b~c\""), QStringLiteral("d")}},
        {"quotes inside a piece", QStringLiteral("x\"y~z\"w~v"), {QStringLiteral("x\"y~z\"w"), QStringLiteral("v")}},
        {"unmatched quote swallows the rest", QStringLiteral("a~\"b~c~d"), {QStringLiteral("a"), QStringLiteral("\"b~c~d")}},
        {"two quotes close again", QStringLiteral("\"\"~a"), {QStringLiteral("\"\""), QStringLiteral("a")}},
        {"cyrillic", QStringLiteral("Основной~Дополн"), {QStringLiteral("Основной"), QStringLiteral("Дополн")}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const RecordFields rec = splitRecord(c.line);
        ASSERT_EQ(rec.count, c.pieces.size());
        ASSERT_EQ(rec.items.size(), c.pieces.size() + 1);
        EXPECT_EQ(rec.items.at(0), QString::number(rec.count));
        EXPECT_EQ(rec.items.mid(1), c.pieces);
    }
}

TEST(splitRecord, ReplacesPreviousContentsAndHonoursTheSeparator)
{
    RecordFields rec = splitRecord(QStringLiteral("a~b~c~d~e"));
    splitRecord(QStringLiteral("x;y"), QChar(u';'), rec);
    EXPECT_EQ(rec.count, 2);
    EXPECT_EQ(rec.items, (QStringList{QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("y")}));
}

TEST(RecordFields, FieldBeyondTheLineIsEmptyAndSetFieldGrowsIt)
{
    RecordFields rec = splitRecord(QStringLiteral("1~0~Sheet~12"));
    EXPECT_EQ(rec.field(4), QStringLiteral("12"));
    EXPECT_TRUE(rec.field(24).isEmpty());
    EXPECT_TRUE(rec.field(-1).isEmpty());
    rec.setField(6, QStringLiteral("six"));
    EXPECT_EQ(rec.count, 6);
    EXPECT_EQ(rec.items.at(0), QStringLiteral("6"));
    EXPECT_TRUE(rec.field(5).isEmpty());
    EXPECT_EQ(rec.field(6), QStringLiteral("six"));
    rec.setField(2, QStringLiteral("two"));
    EXPECT_EQ(rec.count, 6);
    rec.setField(0, QStringLiteral("ignored"));
    EXPECT_EQ(rec.items.at(0), QStringLiteral("6"));
}

// An employee line as loading writes it: fields 1..23, then "~~".
QString loadedLine()
{
    QStringList fields;
    for (int n = 1; n <= 23; ++n)
        fields.append(QStringLiteral("f%1").arg(n));
    return fields.join(QChar(u'~')) + QStringLiteral("~~");
}

TEST(RecordLines, TheThreeFormsReadAlike)
{
    const RecordFields loaded = splitRecord(loadedLine());
    ASSERT_EQ(loaded.count, 25);
    EXPECT_TRUE(loaded.field(24).isEmpty());
    EXPECT_TRUE(loaded.field(25).isEmpty());
    EXPECT_EQ(joinLoaded(loaded), loadedLine());

    const QString line24 = joinFields24(loaded);
    const QString line23 = joinFields23(loaded);
    EXPECT_EQ(line24, loadedLine());  // field 24 is empty, so both forms are the same text
    EXPECT_EQ(line23, loadedLine().chopped(1));
    EXPECT_EQ(splitRecord(line24).count, 25);
    EXPECT_EQ(splitRecord(line23).count, 24);
    for (int n = 1; n <= Field::LastField; ++n) {
        EXPECT_EQ(splitRecord(line24).field(n), loaded.field(n)) << n;
        EXPECT_EQ(splitRecord(line23).field(n), loaded.field(n)) << n;
    }

    RecordFields spare = loaded;
    spare.setField(Field::Spare, QStringLiteral("kept"));
    EXPECT_TRUE(joinFields24(spare).endsWith(QStringLiteral("~f23~kept~")));
    EXPECT_TRUE(joinFields23(spare).endsWith(QStringLiteral("~f23~")));
}

TEST(RecordLines, HeaderLineHasFourFieldsAndMarkerZero)
{
    const RecordFields header = splitRecord(QStringLiteral("0~0~Бухгалтерия~17"));
    EXPECT_EQ(header.count, 4);
    EXPECT_TRUE(isHeaderLine(header));
    EXPECT_FALSE(isHeaderLine(splitRecord(loadedLine())));
    EXPECT_FALSE(isHeaderLine(splitRecord(QStringLiteral("0~00~x~1"))));
}

TEST(RecordFields, PeriodTriples)
{
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        EXPECT_EQ(Field::days(k), 8 + k);
        EXPECT_EQ(Field::period(k), 13 + k);
        EXPECT_EQ(Field::kind(k), 18 + k);
    }
}

} // namespace
