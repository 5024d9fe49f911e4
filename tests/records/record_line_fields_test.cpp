// The record line cut into its fields and written in its three forms: the edge format the
// command line prints and reads.
#include "records/record_line.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

namespace Field = RecordLine::Field;

struct SplitCase {
    const char *name;
    QString line;
    QStringList pieces;
};

QStringList piecesOf(const RecordLine::Fields &fields)
{
    QStringList pieces;
    for (int n = 1; n <= fields.count(); ++n)
        pieces.append(fields.field(n).toString());
    return pieces;
}

TEST(RecordLineFields, CutAtSeparatorsOutsideQuotes)
{
    const SplitCase cases[] = {
        {"empty text", QString(), {QString()}},
        {"one piece", QStringLiteral("abc"), {QStringLiteral("abc")}},
        {"empty middle piece", QStringLiteral("a~~b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"separator at the end", QStringLiteral("a~"), {QStringLiteral("a"), QString()}},
        {"separator at the start", QStringLiteral("~a"), {QString(), QStringLiteral("a")}},
        {"only separators", QStringLiteral("~~"), {QString(), QString(), QString()}},
        {"quoted separator stays, quotes too",
         QStringLiteral("a~\"b~c\"~d"),
         {QStringLiteral("a"), QStringLiteral("\"b~c\""), QStringLiteral("d")}},
        {"quotes inside a piece", QStringLiteral("x\"y~z\"w~v"), {QStringLiteral("x\"y~z\"w"), QStringLiteral("v")}},
        {"unmatched quote swallows the rest",
         QStringLiteral("a~\"b~c~d"),
         {QStringLiteral("a"), QStringLiteral("\"b~c~d")}},
        {"two quotes close again", QStringLiteral("\"\"~a"), {QStringLiteral("\"\""), QStringLiteral("a")}},
        {"cyrillic", QStringLiteral("Основной~Дополн"), {QStringLiteral("Основной"), QStringLiteral("Дополн")}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const RecordLine::Fields fields(c.line);
        ASSERT_EQ(fields.count(), c.pieces.size());
        EXPECT_EQ(piecesOf(fields), c.pieces);
    }
}

TEST(RecordLineFields, AFieldBeyondTheLineIsEmpty)
{
    const RecordLine::Fields header(QStringLiteral("1~0~Sheet~12"));
    EXPECT_EQ(header.field(4), QStringLiteral("12"));
    EXPECT_TRUE(header.field(24).isEmpty());
    EXPECT_TRUE(header.field(-1).isEmpty());
    EXPECT_TRUE(header.field(5).isEmpty());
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
    const ScheduleRow loaded = RecordLine::rowOf(loadedLine());
    ASSERT_EQ(RecordLine::Fields(loadedLine()).count(), 25);
    EXPECT_TRUE(loaded.spare.isEmpty());
    EXPECT_EQ(RecordLine::lineOf(loaded), loadedLine());

    ScheduleRow as24 = loaded;
    as24.setForm(LineForm::Fields24);
    ScheduleRow as23 = loaded;
    as23.setForm(LineForm::Fields23);
    const QString line24 = RecordLine::lineOf(as24);
    const QString line23 = RecordLine::lineOf(as23);
    EXPECT_EQ(line24, loadedLine()); // field 24 is empty, so both forms are the same text
    EXPECT_EQ(line23, loadedLine().chopped(1));
    EXPECT_EQ(RecordLine::Fields(line24).count(), 25);
    EXPECT_EQ(RecordLine::Fields(line23).count(), 24);
    const RecordLine::Fields fields(loadedLine());
    for (int n = 1; n <= Field::Last; ++n) {
        EXPECT_EQ(RecordLine::Fields(line24).field(n), fields.field(n)) << n;
        EXPECT_EQ(RecordLine::Fields(line23).field(n), fields.field(n)) << n;
    }

    as24.spare = QStringLiteral("kept");
    as23.spare = QStringLiteral("kept");
    EXPECT_TRUE(RecordLine::lineOf(as24).endsWith(QStringLiteral("~f23~kept~")));
    EXPECT_TRUE(RecordLine::lineOf(as23).endsWith(QStringLiteral("~f23~")));
}

TEST(RecordLines, HeaderLineHasFourFieldsAndMarkerZero)
{
    const RecordLine::Fields header(QStringLiteral("0~0~Бухгалтерия~17"));
    EXPECT_EQ(header.count(), 4);
    EXPECT_TRUE(header.isHeader());
    EXPECT_FALSE(RecordLine::isHeaderLine(loadedLine()));
    EXPECT_FALSE(RecordLine::isHeaderLine(QStringLiteral("0~00~x~1")));
}

TEST(RecordLines, PeriodTriples)
{
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        EXPECT_EQ(Field::days(k), 8 + k);
        EXPECT_EQ(Field::period(k), 13 + k);
        EXPECT_EQ(Field::kind(k), 18 + k);
    }
}

} // namespace
