#include "record_fields.h"
#include "record_lines.h"
#include "sep_rec.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char *name;
    QString line;
    QStringList pieces;
};

TEST(SplitRec, CutsAtSeparatorsOutsideQuotes)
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
        const TSepRec rec = SplitRec(c.line);
        ASSERT_EQ(rec.Count, c.pieces.size());
        ASSERT_EQ(rec.Items.size(), c.pieces.size() + 1);
        EXPECT_EQ(rec.Items.at(0), QString::number(rec.Count));
        EXPECT_EQ(rec.Items.mid(1), c.pieces);
    }
}

TEST(SplitRec, ReplacesPreviousContentsAndHonoursTheSeparator)
{
    TSepRec rec = SplitRec(QStringLiteral("a~b~c~d~e"));
    SplitRec(QStringLiteral("x;y"), QChar(u';'), rec);
    EXPECT_EQ(rec.Count, 2);
    EXPECT_EQ(rec.Items, (QStringList{QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("y")}));
}

TEST(TSepRec, FieldBeyondTheLineIsEmptyAndSetFieldGrowsIt)
{
    TSepRec rec = SplitRec(QStringLiteral("1~0~Sheet~12"));
    EXPECT_EQ(rec.field(4), QStringLiteral("12"));
    EXPECT_TRUE(rec.field(24).isEmpty());
    EXPECT_TRUE(rec.field(-1).isEmpty());
    rec.setField(6, QStringLiteral("six"));
    EXPECT_EQ(rec.Count, 6);
    EXPECT_EQ(rec.Items.at(0), QStringLiteral("6"));
    EXPECT_TRUE(rec.field(5).isEmpty());
    EXPECT_EQ(rec.field(6), QStringLiteral("six"));
    rec.setField(2, QStringLiteral("two"));
    EXPECT_EQ(rec.Count, 6);
    rec.setField(0, QStringLiteral("ignored"));
    EXPECT_EQ(rec.Items.at(0), QStringLiteral("6"));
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
    const TSepRec loaded = SplitRec(loadedLine());
    ASSERT_EQ(loaded.Count, 25);
    EXPECT_TRUE(loaded.field(24).isEmpty());
    EXPECT_TRUE(loaded.field(25).isEmpty());
    EXPECT_EQ(JoinLoaded(loaded), loadedLine());

    const QString line24 = Join24(loaded);
    const QString line23 = Join23(loaded);
    EXPECT_EQ(line24, loadedLine());  // field 24 is empty, so both forms are the same text
    EXPECT_EQ(line23, loadedLine().chopped(1));
    EXPECT_EQ(SplitRec(line24).Count, 25);
    EXPECT_EQ(SplitRec(line23).Count, 24);
    for (int n = 1; n <= Field::LastField; ++n) {
        EXPECT_EQ(SplitRec(line24).field(n), loaded.field(n)) << n;
        EXPECT_EQ(SplitRec(line23).field(n), loaded.field(n)) << n;
    }

    TSepRec spare = loaded;
    spare.setField(Field::Spare, QStringLiteral("kept"));
    EXPECT_TRUE(Join24(spare).endsWith(QStringLiteral("~f23~kept~")));
    EXPECT_TRUE(Join23(spare).endsWith(QStringLiteral("~f23~")));
}

TEST(RecordLines, HeaderLineHasFourFieldsAndMarkerZero)
{
    const TSepRec header = SplitRec(QStringLiteral("0~0~Бухгалтерия~17"));
    EXPECT_EQ(header.Count, 4);
    EXPECT_TRUE(IsHeaderLine(header));
    EXPECT_FALSE(IsHeaderLine(SplitRec(loadedLine())));
    EXPECT_FALSE(IsHeaderLine(SplitRec(QStringLiteral("0~00~x~1"))));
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
