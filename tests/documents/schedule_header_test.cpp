// The T-7's header prefilled from what a worksheet's heading rows and signature lines say.
#include "document_fixture.h"

#include "documents/schedule_header.h"

namespace {

TEST(ScheduleHeader, PrefilledFromTheHeadingRowsAndTheSignatureLine)
{
    const BuiltSchedule schedule = builtSchedule();
    const ScheduleHeader header = prefilledHeader(schedule.texts, {0, 2}, 2013, QDate(2012, 12, 1));
    EXPECT_EQ(header.organisation, "ООО «Север»");
    EXPECT_EQ(header.okpo, "12345678");
    EXPECT_EQ(header.documentNumber, "7-К");
    EXPECT_EQ(header.planningYear, 2013);
    EXPECT_EQ(header.approverPosition, "Директор");
    EXPECT_EQ(header.approverName, "И.И. Петров");
    EXPECT_EQ(header.approvalDate, QDate(2012, 12, 12));
    EXPECT_EQ(header.drawnUp, QDate(2012, 12, 12));
    EXPECT_EQ(header.unionOpinionDate, QDate(2012, 12, 10));
    EXPECT_EQ(header.unionOpinionNumber, "4");
    EXPECT_EQ(header.personnelHeadPosition, "Начальник отдела кадров");
    EXPECT_EQ(header.personnelHeadName, "Л.П. Гусева");
}

TEST(ScheduleHeader, WhatIsNotRecognisedStaysEmpty)
{
    const BuiltSchedule schedule = builtSchedule();
    // «Склад» says only who the organisation is; the date of drawing up is then today.
    const ScheduleHeader header = prefilledHeader(schedule.texts, {2}, 2014, QDate(2013, 11, 20));
    EXPECT_EQ(header.organisation, "ООО «Север»");
    EXPECT_TRUE(header.documentNumber.isEmpty());
    EXPECT_TRUE(header.approverName.isEmpty());
    EXPECT_FALSE(header.approvalDate.isValid());
    EXPECT_EQ(header.drawnUp, QDate(2013, 11, 20));
    EXPECT_EQ(header.planningYear, 2014);
}

TEST(ScheduleHeader, WithoutAYearGivenTheTitlesYearStands)
{
    const BuiltSchedule schedule = builtSchedule();
    EXPECT_EQ(prefilledHeader(schedule.texts, {0, 2}, 0, QDate(2012, 12, 1)).planningYear, 2013);
    EXPECT_EQ(prefilledHeader(schedule.texts, {0, 2}, 2014, QDate(2012, 12, 1)).planningYear, 2014);
    EXPECT_EQ(prefilledHeader(schedule.texts, {2}, 0, QDate(2012, 12, 1)).planningYear, 0);
}

TEST(ScheduleHeader, WordingsOfTheTitleAndTheApproval)
{
    struct Case {
        const char *name;
        QStringList row;
        QString number;
        int year;
        QString position;
        QString approver;
    };
    const Case cases[] = {
        {"title in capitals", {"ГРАФИК ОТПУСКОВ № 11 на 2013 год"}, "11", 2013, "", ""},
        {"title in lower case, year abbreviated", {"График отпусков №3 на 2014 г."}, "3", 2014, "", ""},
        // A number left to be written in by hand is none.
        {"number left blank", {"ГРАФИК ОТПУСКОВ № ________ на 2027 год"}, "", 2027, "", ""},
        {"number sign alone", {"ГРАФИК ОТПУСКОВ № на 2027 год"}, "", 2027, "", ""},
        {"approval alone", {"Утверждаю"}, "", 0, "", ""},
        {"approval without a line", {"УТВЕРЖДАЮ: Генеральный директор"}, "", 0, "Генеральный директор", ""},
        {"approval with a long line",
         {"УТВЕРЖДАЮ Директор __________________ А.А. Орлов"},
         "",
         0,
         "Директор",
         "А.А. Орлов"},
    };
    for (const Case &c : cases) {
        SheetTexts texts;
        texts.headingRows[1] = c.row;
        ScheduleHeader header;
        prefillHeader(header, texts);
        EXPECT_EQ(header.documentNumber, c.number) << c.name;
        EXPECT_EQ(header.planningYear, c.year) << c.name;
        EXPECT_EQ(header.approverPosition, c.position) << c.name;
        EXPECT_EQ(header.approverName, c.approver) << c.name;
    }
}

TEST(ScheduleHeader, TheSignatureLineOfThePersonnelHead)
{
    struct Case {
        const char *text;
        QString position;
        QString name;
    };
    const Case cases[] = {
        // The caption alone gives no position: the form prints the caption itself.
        {"Руководитель кадровой службы ____________ Л.П. Гусева", "", "Л.П. Гусева"},
        {"Руководитель кадровой службы: начальник отдела кадров ______ Л.П. Гусева", "начальник отдела кадров",
         "Л.П. Гусева"},
        {"Инспектор по кадрам ___ О.А. Мельникова", "Инспектор по кадрам", "О.А. Мельникова"},
        {"Директор по персоналу: ______ И.К. Ветрова", "Директор по персоналу", "И.К. Ветрова"},
    };
    for (const Case &c : cases) {
        SheetTexts texts;
        texts.signatureTexts = QStringList{"Главный бухгалтер ______ Т.М. Назарова", c.text};
        ScheduleHeader header;
        prefillHeader(header, texts);
        EXPECT_EQ(header.personnelHeadPosition, c.position) << c.text;
        EXPECT_EQ(header.personnelHeadName, c.name) << c.text;
    }
}

TEST(ScheduleHeader, TheFormsOwnCaptionsAreNotTheOrganisation)
{
    SheetTexts texts;
    texts.headingRows[0] = QStringList{"Унифицированная форма № Т-7", "Форма по ОКУД", "0301020", "АО «Юг»"};
    ScheduleHeader header;
    prefillHeader(header, texts);
    EXPECT_EQ(header.organisation, "АО «Юг»");
}

// What each worksheet's notices name: «Отдел» its title's number and its approval's date,
// «Склад» nothing of its own, so the number given in its place.
TEST(ScheduleHeader, EachWorksheetsScheduleForItsNotices)
{
    const BuiltSchedule schedule = builtSchedule();
    EXPECT_EQ(citationOf(*schedule.texts.sheet(0)).number, "7-К");
    EXPECT_EQ(citationOf(*schedule.texts.sheet(0)).date, QDate(2012, 12, 12));
    for (const QString &given : {QString(), QStringLiteral(" 99 ")}) {
        // Worksheet 5 is one whose texts could not be read again: only the number given.
        const std::map<int, ScheduleCitation> citations = scheduleCitations(schedule.texts, {0, 2, 5}, given);
        ASSERT_EQ(citations.size(), 3u);
        EXPECT_EQ(citations.at(0).number, "7-К");
        EXPECT_EQ(citations.at(2).number, given.trimmed());
        EXPECT_FALSE(citations.at(2).date.isValid());
        EXPECT_EQ(citations.at(5).number, given.trimmed());
    }
}

} // namespace

namespace {

TEST(ScheduleHeader, TheSignatorysPositionFromHerOwnRow)
{
    Schedule schedule;
    schedule.worksheets.emplace_back();
    // The same employees kept without their schedule, as a document's streaming load keeps them.
    QList<StaffMember> staff;
    const auto add = [&](const char *name, const char *position) {
        ScheduleRow &row = schedule.worksheets.back().rows.emplace_back();
        row.fullName = QString::fromUtf8(name);
        row.position = QString::fromUtf8(position);
        staff.append(StaffMember{row.fullName, row.position});
    };
    add("Гусева Людмила Петровна", "Начальник отдела кадров");
    add("Гусев Лев Павлович", "Водитель");
    add("Петров Иван Ильич", "Инженер");
    add("Петров Игорь Иванович", "Мастер");
    const struct {
        const char *signatory;
        QString position;
    } cases[] = {
        {"Л.П. Гусева", "Начальник отдела кадров"},
        {"Гусева Л.П.", "Начальник отдела кадров"},
        {"Гусева Л. П.", "Начальник отдела кадров"},
        {"Л.П. Гусев", "Водитель"},
        {"Л.А. Гусева", ""},
        {"И.И. Петров", ""}, // two rows of different positions: none of them
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(signatoryPosition(schedule, QString::fromUtf8(c.signatory)), c.position) << c.signatory;
        EXPECT_EQ(signatoryPosition(staff, QString::fromUtf8(c.signatory)), c.position) << c.signatory;
    }
}

} // namespace
