// The days, periods and kinds cells cut into the five fields of a record line.
#include "support/qstring_printer.h"
#include "import/cell_values.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    const char *cell;
    bool joinHyphens;
    int count;
    QStringList fields;
    QStringList excess;
};

TEST(splitCellValues, CasesOfTheSchedule)
{
    const Case cases[] = {
        {"empty cell is one empty value", "", false, 1, {"", "", "", "", ""}, {}},
        {"one number", "14", false, 1, {"14", "", "", "", ""}, {}},
        {"two blanks fold to one", "14  7", false, 2, {"14", "7", "", "", ""}, {}},
        {"eight blanks fold to one", "14        7", false, 2, {"14", "7", "", "", ""}, {}},
        {"nine blanks leave an empty value", "14         7", false, 3, {"14", "", "7", "", ""}, {}},
        {"codes up to 32 trimmed at both ends", "\t\r\n 14 7 \x01", false, 2, {"14", "7", "", "", ""}, {}},
        {"line break inside counts as a blank", "14\n7", false, 2, {"14", "7", "", "", ""}, {}},
        {"period with blanks around the hyphen",
         "01.07.2013 - 14.07.2013 01.09.2013-14.09.2013",
         true,
         2,
         {"01.07.2013-14.07.2013", "01.09.2013-14.09.2013", "", "", ""},
         {}},
        {"hyphen blank on one side only",
         "01.07.2013 -14.07.2013",
         true,
         2,
         {"01.07.2013", "-14.07.2013", "", "", ""},
         {}},
        {"days column keeps its hyphens apart", "14 - 7", false, 3, {"14", "-", "7", "", ""}, {}},
        {"two words for one kind", "Основной отпуск", true, 2, {"Основной", "отпуск", "", "", ""}, {}},
        {"a tilde separates like a blank", "14~7", false, 2, {"14", "7", "", "", ""}, {}},
        {"exactly five", "1 2 3 4 5", false, 5, {"1", "2", "3", "4", "5"}, {}},
        {"beyond five kept apart", "1 2 3 4 5 6 7", false, 7, {"1", "2", "3", "4", "5"}, {"6", "7"}},
        {"lone quote made safe", "Основной \"Дополн", true, 2, {"Основной", "\u2033Дополн", "", "", ""}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CellValues v = splitCellValues(QString::fromUtf8(c.cell), c.joinHyphens);
        EXPECT_EQ(v.count, c.count);
        EXPECT_EQ(v.fields, c.fields);
        EXPECT_EQ(v.excess, c.excess);
    }
}

} // namespace
