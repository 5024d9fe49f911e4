// The colours the card and the overview give the kinds of vacation.
#include "app/kind_colour.h"
#include "calendar/vacation_kinds.h"

#include <gtest/gtest.h>

namespace {

TEST(kindColour, ColoursOfTheKinds)
{
    // A caption with «Стаж» in it takes the colour of that kind wherever the word stands, and
    // «Осн+Вред» takes that of «Вредность». Case matters: lower-case «основной» gets 0xffa6caf0,
    // as the empty caption does, which is also the colour of «КолДоговор».
    const struct {
        const char *kind;
        KindRgb colour;
    } cases[] = {
        {"Основной", 0xff03a520},   {"Дополн", 0xff00ff00},   {"Вредность", 0xffffff00}, {"Ненорм", 0xffff8000},
        {"КолДоговор", 0xffa6caf0}, {"Стаж", 0xfffddd8a},     {"", 0xffa6caf0},          {"основной", 0xffa6caf0},
        {"Доп Стаж", 0xfffddd8a},   {"Стаж Доп", 0xfffddd8a}, {"Осн+Вред", 0xffffff00},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(kindColour(QString::fromUtf8(c.kind)), c.colour);
    }
    for (const QString &caption : VacationKinds::captions())
        EXPECT_NE(kindColour(caption), 0u);
}

} // namespace
