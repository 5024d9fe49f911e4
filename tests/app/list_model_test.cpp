// The list grid's model: what each cell shows of its row (stated as its record line), the row
// heights, the colours, and that it answers as a well-formed model while the rows and the shown
// worksheet change.
#include "gui_test_support.h"
#include "app/list/list_model.h"
#include "support/record_lines.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSize>
#include <gtest/gtest.h>

namespace {

// An employee line in the loaded form: fields 1..23, then "~~".
QString employee(const QStringList &fields)
{
    QStringList all = fields;
    while (all.size() < 23)
        all << QString();
    return all.join(u'~') + QStringLiteral("~~");
}

QString withLineCount(const QString &count)
{
    return employee(
        {"0", "5", "x", "1", "Инженер", "Петров Пётр", "77", count, "28", "", "", "", "", "01.05.2013-30.05.2013"});
}

} // namespace

TEST(ListModel, RowHeightFollowsTheLineCountButNeverBelowTwoLines)
{
    const struct {
        const char *count;
        int height;
    } cases[] = {{"2", 36}, {"3", 54}, {"4", 72}, {"5", 90}, {"1", 36}, {"", 36}, {" 3 ", 54}, {"0", 36}, {"zz", 36}};
    for (const auto &c : cases) {
        const ScheduleRow rec = RecordLine::rowOf(withLineCount(QString::fromUtf8(c.count)));
        EXPECT_EQ(ListModel::lineCountOf(rec) * ListModel::DefaultRowHeight, c.height) << c.count;
    }
}

TEST(ListModel, CellTextsOfAnEmployeeLine)
{
    const ScheduleRow rec = RecordLine::rowOf(employee({"0",
                                                        "5",
                                                        "x",
                                                        "3",
                                                        "  Техник ",
                                                        " Сидоров Пётр ",
                                                        "1003",
                                                        "3",
                                                        " 14",
                                                        "7 ",
                                                        "",
                                                        "",
                                                        "",
                                                        " 04.03.2013-17.03.2013",
                                                        "01.07.2013-07.07.2013 ",
                                                        "",
                                                        "",
                                                        "",
                                                        " Основной",
                                                        " Дополн ",
                                                        "",
                                                        "",
                                                        ""}));
    EXPECT_EQ(ListModel::cellText(rec, ListModel::ColOrder), "3");
    EXPECT_EQ(ListModel::cellText(rec, ListModel::ColPersonnel), "1003");
    // Three lines high: one blank line above the name and the position.
    EXPECT_EQ(ListModel::cellText(rec, ListModel::ColName), "\nСидоров Пётр\nТехник");
    EXPECT_EQ(ListModel::cellText(rec, ListModel::ColPeriods), "04.03.2013-17.03.2013\n01.07.2013-07.07.2013\n\n\n");
    // The first kind keeps its blanks, the others are trimmed; each is indented by two blanks.
    EXPECT_EQ(ListModel::cellText(rec, ListModel::ColKinds), "   Основной\n  Дополн\n  \n  \n  ");
    EXPECT_EQ(ListModel::cellText(rec, ListModel::ColDays), "14\n7\n\n\n");
    EXPECT_EQ(ListModel::cellText(rec, ListModel::ColTotal), "21");
}

TEST(ListModel, NameCellLeadsWithBlankLinesByHeightAndShowsTheNameWithoutAPosition)
{
    const struct {
        const char *count;
        const char *position;
        const char *name;
        const char *text;
    } cases[] = {
        {"2", "Инженер", "Петров Пётр", "Петров Пётр\nИнженер"},
        {"3", "Инженер", "Петров Пётр", "\nПетров Пётр\nИнженер"},
        {"4", "Инженер", "Петров Пётр", "\nПетров Пётр\nИнженер"},
        {"5", "Инженер", "Петров Пётр", "\n\nПетров Пётр\nИнженер"},
        {"2", "", "Петров Пётр", "Петров Пётр"},
        {"5", " ", "Петров Пётр", "\n\nПетров Пётр"},
        {"2", "Инженер", "", "\nИнженер"},
        {"2", "", " ", ""},
    };
    for (const auto &c : cases) {
        const ScheduleRow rec =
            RecordLine::rowOf(employee({"0", "5", "x", "1", QString::fromUtf8(c.position), QString::fromUtf8(c.name),
                                        "77", QString::fromUtf8(c.count)}));
        EXPECT_EQ(ListModel::cellText(rec, ListModel::ColName), QString::fromUtf8(c.text)) << c.count;
    }
}

TEST(ListModel, TotalAddsTheFilledDaysAndShowsADayCountThatIsNoNumberAsNotComputable)
{
    const struct {
        QStringList days;
        const char *total;
    } cases[] = {
        {{"14", "", "7", "", ""}, "21"},
        {{"", "", "", "", ""}, "0"},
        {{" 28 ", "14", "  ", "", "3"}, "45"},
        {{"14", "1x", "", "", ""}, "?"},
    };
    for (const auto &c : cases) {
        QStringList fields{"0", "5", "x", "1", "Инженер", "Петров", "77", "2"};
        fields << c.days;
        const ScheduleRow rec = RecordLine::rowOf(employee(fields));
        EXPECT_EQ(ListModel::cellText(rec, ListModel::ColTotal), QString::fromUtf8(c.total))
            << c.days.join(u',').toStdString();
    }
}

TEST(ListModel, AnswersThroughTheModelInterfaceFromTheLinesAsTheyAreNow)
{
    gui::app();
    const QStringList records{
        "0~0~Отдел~7",
        employee({"0", "5", "x", "1", "Инженер", "Петров", "77", "2", "28", "", "", "", "", "01.05.2013-30.05.2013", "",
                  "", "", "", "Основной"}),
        employee({"0", "6", "W", "2", "Техник", "Сидоров", "78", "4", "1x", "", "", "", "", "15.12.2012-11.01.2013"}),
        employee({"0", "7", "x", "3", "Мастер", "Лисицын", "79", "2", "14"}),
        "2~0~Склад~5",
        employee({"2", "5", "x", "1", "Кладовщик", "Орлов", "80", "2", "28"}),
    };
    Schedule schedule = RecordLine::scheduleOf(records);
    int shown = -1;
    ListModel model(schedule, shown);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    EXPECT_EQ(model.rowCount(), 0); // no worksheet chosen yet
    model.beginChange();
    shown = 0;
    model.endChange();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 7);

    const QStringList titles{" Ном", " Таб", " ФИО , должность", " Период отпуска", "  Вид отпуска", " Дни", "Всего"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), titles[c]);

    EXPECT_EQ(model.index(0, ListModel::ColPersonnel).data().toString(), "77");
    EXPECT_EQ(model.index(1, ListModel::ColTotal).data().toString(), "?");
    // In the window's Russian, as the conversion's own message is everywhere else.
    EXPECT_EQ(model.index(1, ListModel::ColTotal).data(Qt::ToolTipRole).toString(), "«1x» — не целое число");
    EXPECT_EQ(model.index(0, ListModel::ColName).data(Qt::SizeHintRole).toSize().height(), 36);
    EXPECT_EQ(model.index(1, ListModel::ColName).data(Qt::SizeHintRole).toSize().height(), 72);

    // Mark "W" paints only the period column red.
    for (int c = 0; c < 7; ++c) {
        const QColor colour = model.index(1, c).data(Qt::ForegroundRole).value<QColor>();
        EXPECT_EQ(colour, c == ListModel::ColPeriods ? QColor(Qt::red) : QColor(Qt::black)) << c;
        EXPECT_EQ(model.index(0, c).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black)) << c;
    }
    EXPECT_EQ(model.index(0, ListModel::ColOrder).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(model.index(0, ListModel::ColKinds).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignTop));
    EXPECT_EQ(model.index(0, ListModel::ColDays).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignHCenter | Qt::AlignTop));

    // Nothing is kept: a row replaced in the schedule shows at the next read.
    schedule.worksheets[0].rows[1] = RecordLine::rowOf(employee({"0", "6", "x", "2", "Техник", "Сидоров", "99"}));
    model.linesChanged();
    EXPECT_EQ(model.index(1, ListModel::ColPersonnel).data().toString(), "99");

    model.beginChange();
    shown = 1;
    model.endChange();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, ListModel::ColName).data().toString(), "Орлов\nКладовщик");

    // A worksheet without employees has no rows.
    model.beginChange();
    schedule.worksheets.push_back(RecordLine::worksheetOf(QStringLiteral("3~0~Пусто~4")));
    shown = 2;
    model.endChange();
    EXPECT_EQ(model.rowCount(), 0);
}
