// The rules a part is held to on its own, the additional kinds' minimums over the year and the
// stretches of rest that make a part of 14 days: each code at its boundaries.
#include "calendar/schedule_row_fixture.h"
#include "check/kind_minimum_rule.h"
#include "check/part_rules.h"
#include "check/rest_stretches.h"
#include "support/qstring_printer.h"
#include "support/russian_translation.h"

#include <gtest/gtest.h>

namespace {

using Codes = std::vector<std::pair<QString, int>>; // code and period

// Period 0 stands for a finding about the whole vacation and not one part, as with no-part-of-14.
Codes codesOf(const std::vector<RuleFinding> &findings)
{
    Codes codes;
    for (const RuleFinding &f : findings)
        codes.emplace_back(findingCodeName(f.code), f.period);
    return codes;
}

// For the message of a failed case: each finding reads like "no-kind/1 ".
std::string shown(const Codes &codes)
{
    std::string text;
    for (const auto &[code, period] : codes)
        text += code.toStdString() + "/" + std::to_string(period) + " ";
    return text;
}

// Every finding of the three rules about one row of 2027.
Codes findingsOf(const QList<PartTexts> &parts)
{
    const WorkingDays days = workingDaysOf(2027);
    // The parts are worked out once, with moves applied, and all three rules read the same list.
    // Expected codes have to follow the order of the calls: first those of single parts, then the
    // minimums, then the missing long rest, of which there is one at most.
    const std::vector<EffectivePart> effective = effectiveParts(employeeRow(parts), days);
    std::vector<RuleFinding> findings = partFindings(effective);
    for (RuleFinding &f : kindMinimumFindings(effective, 2027))
        findings.push_back(f);
    if (std::optional<RuleFinding> f = noLongRestFinding(effective, 2027, days))
        findings.push_back(*f);
    return codesOf(findings);
}

TEST(PartRules, EachCodeAtItsBoundaries)
{
    // Spelled out where a case has a move, because the basis and the new start come after the kind
    // in the list of texts.
    const QString Basic = QStringLiteral("Основной");
    // For the long rest, count the days between parts. 7 days from 16.02 end on 22.02, and only
    // the holiday on the 23rd lies before 24.02, so they join into 14. 6 days end on 21.02 and
    // leave the 22nd, an ordinary day off, which parts them. A vacation in one piece is not held
    // to 14 days: a single day of "Стаж" has no finding. For the minimums, 4 and 3 days of
    // "Вредность" make the 7 needed, unless the 4 began in December 2026.
    const struct {
        const char *name;
        QList<PartTexts> parts;
        Codes expected;
    } cases[] = {
        {"a clean part", {{"28", "01.07.2027"}}, {}},
        {"no-kind", {{"28", "01.07.2027", " "}}, {{"no-kind", 1}}},
        {"unknown-kind", {{"28", "01.07.2027", "Учебный"}}, {{"unknown-kind", 1}}},
        {"a known kind in another case", {{"28", "01.07.2027", "основной"}}, {}},
        {"days-not-number", {{"2x", "01.07.2027"}}, {{"days-not-number", 1}}},
        {"days-not-positive: 0", {{"0", "01.07.2027"}}, {{"days-not-positive", 1}}},
        {"days-not-positive: -3, not days-not-number", {{"-3", "01.07.2027"}}, {{"days-not-positive", 1}}},
        {"one day is a vacation", {{"1", "01.07.2027", "Стаж"}}, {}},
        {"starts-on-holiday: 1 January", {{"14", "01.01.2027"}, {"14", "01.07.2027"}}, {{"starts-on-holiday", 1}}},
        {"starts-on-holiday: 23 February", {{"14", "23.02.2027"}, {"14", "01.07.2027"}}, {{"starts-on-holiday", 1}}},
        {"a start on a day off is no holiday", {{"14", "22.02.2027"}, {"14", "01.07.2027"}}, {}},
        {"starts-on-holiday after a move",
         {{"28", "01.07.2027", Basic, "", "Приказ № 1", "12.06.2027"}},
         {{"starts-on-holiday", 1}}},
        {"moved-to-next-year",
         {{"28", "01.12.2027", Basic, "", "Приказ № 1", "10.01.2028"}},
         {{"moved-to-next-year", 1}}},
        {"moved to the year's last day", {{"28", "01.12.2027", Basic, "", "Приказ № 1", "31.12.2027"}}, {}},
        {"kind-below-minimum: Ненорм 2",
         {{"28", "01.07.2027"}, {"2", "01.10.2027", "Ненорм"}},
         {{"kind-below-minimum", 2}}},
        {"Ненорм 3", {{"28", "01.07.2027"}, {"3", "01.10.2027", "Ненорм"}}, {}},
        {"kind-below-minimum: Вредность 6",
         {{"28", "01.07.2027"}, {"6", "01.10.2027", "Вредность"}},
         {{"kind-below-minimum", 2}}},
        {"Вредность 7", {{"28", "01.07.2027"}, {"7", "01.10.2027", "Вредность"}}, {}},
        {"Вредность 7 in two parts of the year",
         {{"28", "01.07.2027"}, {"4", "01.10.2027", "Вредность"}, {"3", "01.11.2027", "вредность"}},
         {}},
        {"a part of the year before counts nothing toward the minimum",
         {{"28", "01.07.2027"}, {"4", "28.12.2026", "Вредность"}, {"3", "01.11.2027", "Вредность"}},
         {{"kind-below-minimum", 3}}},
        {"no-part-of-14: 7 and 7 with a day between",
         {{"7", "01.07.2027"}, {"7", "09.07.2027", "Ненорм"}},
         {{"no-part-of-14", 0}}},
        {"7 Основной and 7 Ненорм without a day between make one rest",
         {{"7", "01.07.2027"}, {"7", "08.07.2027", "Ненорм"}},
         {}},
        {"in any order of the parts", {{"7", "08.07.2027", "Ненорм"}, {"7", "01.07.2027"}}, {}},
        {"a public holiday between does not part them", {{"7", "16.02.2027"}, {"7", "24.02.2027"}}, {}},
        {"a day off between does", {{"6", "16.02.2027"}, {"8", "24.02.2027"}}, {{"no-part-of-14", 0}}},
        {"three parts making 14 together", {{"5", "01.07.2027"}, {"5", "06.07.2027"}, {"4", "11.07.2027", "Стаж"}}, {}},
        {"a lone 14-day part of any kind", {{"14", "01.03.2027", "Вредность"}, {"14", "01.07.2027"}}, {}},
        {"13 and 13", {{"13", "01.03.2027"}, {"13", "01.07.2027"}}, {{"no-part-of-14", 0}}},
        {"a stretch only with a part of the year before is none",
         {{"7", "25.12.2026"}, {"7", "01.01.2027"}, {"7", "01.07.2027"}},
         {{"starts-on-holiday", 2}, {"no-part-of-14", 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Codes found = findingsOf(c.parts);
        EXPECT_EQ(found, c.expected) << shown(found);
    }
}

TEST(PartRules, TheSentencesNameWhatIsWrong)
{
    const WorkingDays days = workingDaysOf(2027);
    const std::vector<EffectivePart> parts = effectiveParts(
        employeeRow({{"14", "01.01.2027", "Учебный"}, {"2", "01.10.2027", "Ненорм"}, {" -3", "01.11.2027"}}), days);
    const std::vector<RuleFinding> findings = partFindings(parts);
    // Part 1 breaks two rules and has a finding for each, the kind before the holiday. Part 2 has
    // none here: its 2 days are a valid count, and too few only for its kind, which
    // kindMinimumFindings() checks. " -3" is read as a number and printed without its space.
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[0].text, "period 1 is of the kind \"Учебный\", which is none the program knows (Основной, "
                                "Дополн, Вредность, Ненорм, КолДоговор, Стаж)");
    EXPECT_EQ(findings[1].text,
              "period 1 starts on 01.01.2027, a public holiday; its first day that counts is 09.01.2027");
    EXPECT_EQ(findings[2].text, "period 3 has -3 days: a vacation has one day at least");
    EXPECT_EQ(kindMinimumFindings(parts, 2027).front().text,
              "the leave \"Ненорм\" is 2 days, less than the 3 days art. 119 of the Labour Code grants at least");
}

TEST(PartRules, TheSentencesInRussian)
{
    // Has to be in place before the findings are made, since their text is already a finished
    // sentence.
    const RussianTranslation russian;
    const WorkingDays days = workingDaysOf(2027);
    // The first part ends on 07.07 and the second starts on 09.07, so 8 July keeps them apart and
    // the longest rest is 7 days. The 2 days are also below the minimum of 3, so one row gives
    // both sentences.
    const std::vector<EffectivePart> parts =
        effectiveParts(employeeRow({{"7", "01.07.2027"}, {"2", "09.07.2027", "Ненорм"}}), days);
    const std::vector<RuleFinding> minimum = kindMinimumFindings(parts, 2027);
    ASSERT_EQ(minimum.size(), 1u);
    EXPECT_EQ(minimum.front().text,
              "отпуск «Ненорм» составляет 2 дн., меньше 3 дн., положенных не менее чем по ст. 119 ТК РФ");
    const std::optional<RuleFinding> rest = noLongRestFinding(parts, 2027, days);
    // Fatal, because the text is read through the optional on the next line.
    ASSERT_TRUE(rest.has_value());
    EXPECT_EQ(rest->text, "отпуск разделён на 2 части, и ни одна из них ни сама, ни вместе с частями сразу до и после "
                          "неё не составляет 14 дней");
}

TEST(RestStretches, JoinPartsThatFollowEachOther)
{
    const WorkingDays days = workingDaysOf(2027);
    // Part 2 runs from 01.07 to 07.07, part 3 from 01.07 to 10.07 and part 1 from 08.07 to 14.07.
    // Part 3 overlaps both others, and the three make 14 days of rest, not the 24 of their counts
    // added up.
    const std::vector<EffectivePart> parts = effectiveParts(
        employeeRow(
            {{"7", "08.07.2027", "Ненорм"}, {"7", "01.07.2027"}, {"10", "01.07.2027"}, {"5", "01.10.2027"}, {"5", ""}}),
        days);
    const std::vector<RestStretch> stretches = restStretches(parts, 2027, days);
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_EQ(stretches[0].first, day("01.07.2027"));
    EXPECT_EQ(stretches[0].last, day("14.07.2027"));
    EXPECT_EQ(stretches[0].days, 14) << "overlapping parts are one stretch too, their shared days rested once";
    // Parts are listed by their start and not by their number, and parts 2 and 3, which start on
    // the same day, keep their order.
    EXPECT_EQ(stretches[0].periods, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(stretches[1].periods, (std::vector<int>{4}));
    // Part 5 has a count of days but no start. It is not dropped: it comes last, without dates,
    // and keeps its 5 days.
    EXPECT_FALSE(stretches[2].first.isValid()) << "a part without an end stands alone";
    EXPECT_EQ(stretches[2].days, 5);
}

} // namespace
