// The kinds the program knows: the menu's names, the documents' full wording, the law's minimums.
#include "calendar/vacation_kind_table.h"
#include "calendar/vacation_kinds.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

TEST(VacationKindTable, TheKindsOfTheMenuWithTheirMinimums)
{
    const auto &table = vacationKindTable();
    // Table and menu are paired by index, so a kind added to one needs the same place in the
    // other.
    for (size_t k = 0; k < table.size(); ++k)
        EXPECT_EQ(table[k].name, VacationKinds::captions()[k]) << "in the menu's order";
    EXPECT_TRUE(table[0].isBasic());
    EXPECT_EQ(findVacationKind(QStringLiteral("Вредность"))->minimumDays, 7);
    EXPECT_EQ(findVacationKind(QStringLiteral("Вредность"))->article, 117);
    EXPECT_EQ(findVacationKind(QStringLiteral("Ненорм"))->minimumDays, 3);
    EXPECT_EQ(findVacationKind(QStringLiteral("Ненорм"))->article, 119);
    EXPECT_EQ(findVacationKind(QStringLiteral("Стаж"))->minimumDays, 0);
}

TEST(VacationKindTable, KindsAsTheWorkbookWritesThem)
{
    // Compares pointers, not names: both spellings must lead to the same table entry, so the
    // lookup ignores letter case and surrounding blanks.
    EXPECT_EQ(findVacationKind(QStringLiteral(" ненорм ")), findVacationKind(QStringLiteral("Ненорм")));
    EXPECT_EQ(findVacationKind(QStringLiteral("Учебный")), nullptr);
    EXPECT_EQ(findVacationKind(QString()), nullptr);
    EXPECT_EQ(kindFullName(QStringLiteral("КолДоговор")),
              "ежегодный дополнительный оплачиваемый отпуск по коллективному договору");
    // A kind the table does not hold has no entry but still gets a wording, built around its own
    // name. A blank kind falls back to the general wording, without brackets.
    EXPECT_EQ(kindFullName(QStringLiteral("Учебный")), "отпуск (Учебный)");
    EXPECT_EQ(kindFullName(QStringLiteral(" ")), "ежегодный оплачиваемый отпуск");
}

} // namespace
