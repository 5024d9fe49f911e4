// Rows of a worksheet that hold no employee (a blank row, the signature under the table) through the
// real window: the list shows them greyed and unnumbered, no card opens on them, the card's counter
// and its moves pass them by, an employee moved up or down changes places with the next employee
// and leaves them where they are, and a finding about such a row leads to it in the list.
#include "card_page_object.h"
#include "check_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include "app/list/list_model.h"
#include "support/record_lines.h"

#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace card_test;

namespace {

const QString Sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

QColor textColour(const ListPageObject &list, int row, int column)
{
    return list.index(row, column).data(Qt::ForegroundRole).value<QColor>();
}

// A line that names nobody: a blank row, or the signature in the position's column.
QString nobodyLine(int row, const QString &position = {}, const std::vector<Period> &periods = {})
{
    ScheduleRow rec = RecordLine::rowOf(employeeLine(row, QString(), periods));
    rec.orderNumber.clear();
    rec.position = position;
    rec.personnelNumber.clear();
    return RecordLine::lineOf(rec);
}

QString orderOf(MainWindow &w, int row)
{
    return fieldOf(linesOf(w.session()).at(lineOfRow(w.session(), row)), Field::OrderNumber);
}

} // namespace

// The sample's first worksheet: nine employees, a blank row, then the signature of the head of
// personnel in the position's column.
TEST(RowsWithoutEmployee, TheSamplesSignatureOpensNoCardAndTheCounterCountsEmployees)
{
    Window w;
    w.load(Sample);
    ASSERT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
    ListPageObject list(w);
    ASSERT_EQ(list.employeeCount(), 11) << "every row of the table is listed";
    ASSERT_TRUE(list.cell(11, ListModel::ColName).contains(QStringLiteral("Руководитель кадровой службы")));

    // Greyed and unnumbered, while the employees are numbered in black.
    EXPECT_EQ(list.cell(9, ListModel::ColOrder), QStringLiteral("9"));
    EXPECT_EQ(textColour(list, 9, ListModel::ColName), QColor(Qt::black));
    for (int row : {10, 11}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.cell(row, ListModel::ColOrder), QString());
        EXPECT_EQ(list.cell(row, ListModel::ColTotal), QString());
        EXPECT_NE(textColour(list, row, ListModel::ColName), QColor(Qt::black));
    }

    // Neither a double click nor Enter opens a card on them (the list scrolled to them first, as
    // the user does).
    list.selectRow(11);
    list.doubleClickRow(11);
    EXPECT_TRUE(list.isCurrent());
    EXPECT_FALSE(w.card.isCurrent());
    list.clickRow(10);
    EXPECT_EQ(list.selectedRow(), 10);
    list.pressEnter();
    EXPECT_TRUE(list.isCurrent());
    EXPECT_FALSE(list.moveUpButton()->isEnabled()) << "a row without an employee is not moved";
    EXPECT_FALSE(list.moveDownButton()->isEnabled());

    // The card counts the worksheet's nine employees, and the last of them has no next one.
    list.selectRow(1);
    list.doubleClickRow(1);
    ASSERT_TRUE(w.card.isCurrent());
    EXPECT_EQ(w.card.sheetText(), QStringLiteral("Администрация (1/9)"));
    for (int n = 2; n <= 9; ++n)
        w.card.next();
    EXPECT_EQ(w.card.sheetText(), QStringLiteral("Администрация (9/9)"));
    EXPECT_EQ(w.card.nameText(), QStringLiteral("Сорокин Виктор Николаевич"));
    EXPECT_FALSE(gui::shown(w.card.button("nextEmployeeButton")));
    w.card.key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(w.card.row(), 9);

    // "Обзор" counts the same nine.
    w.card.leave();
    gui::click(list.overviewButton());
    ASSERT_EQ(WindowObject(w).shownPage(), QStringLiteral("overviewPage"));
    const QLabel *summary = gui::control<QLabel>(w.w.get(), "overviewSummary");
    EXPECT_TRUE(summary->text().startsWith(QStringLiteral("Сотрудников: 9."))) << summary->text().toStdString();
    EXPECT_TRUE(w.errors.isEmpty()) << w.errors.join(u'\n').toStdString();
}

TEST(RowsWithoutEmployee, TheCardsMovesPassThemBy)
{
    Window w;
    w.loadSheet({employeeLine(5, QStringLiteral("Аникин"), {}), nobodyLine(6),
                 nobodyLine(7, QStringLiteral("Примечание")), employeeLine(8, QStringLiteral("Борисов"), {})});
    w.open(1);
    EXPECT_EQ(w.card.sheetText(), QStringLiteral("Отдел (1/2)"));
    EXPECT_FALSE(gui::shown(w.card.button("previousEmployeeButton")));
    w.card.next();
    EXPECT_EQ(w.card.row(), 4);
    EXPECT_EQ(w.card.nameText(), QStringLiteral("Борисов"));
    EXPECT_EQ(w.card.sheetText(), QStringLiteral("Отдел (2/2)"));
    EXPECT_EQ(ListPageObject(w).selectedRow(), 4) << "the list follows the card";
    EXPECT_FALSE(gui::shown(w.card.button("nextEmployeeButton")));
    w.card.previous();
    EXPECT_EQ(w.card.row(), 1);
    EXPECT_EQ(w.card.nameText(), QStringLiteral("Аникин"));
}

// An employee moved down changes places with the next employee, over the rows between: those and
// the signature under the table keep their places, and the order numbers count the employees.
TEST(RowsWithoutEmployee, AMovePassesOverThemAndLeavesTheSignatureUnderTheTable)
{
    Window w;
    const QString blank = nobodyLine(6);
    const QString signature = nobodyLine(9, QStringLiteral("Начальник отдела кадров ____ Л.П. Гусева"));
    w.loadSheet({employeeLine(5, QStringLiteral("Аникин"), {}), blank, employeeLine(7, QStringLiteral("Борисов"), {}),
                 employeeLine(8, QStringLiteral("Васильев"), {}), signature});
    ListPageObject list(w);
    const QStringList before = linesOf(w->session());

    list.clickRow(1);
    list.moveDown();
    EXPECT_EQ(list.selectedRow(), 3);
    EXPECT_EQ(list.names(),
              QStringList({"Борисов", "", "Аникин", "Васильев", "Начальник отдела кадров ____ Л.П. Гусева"}));
    EXPECT_EQ(linesOf(w->session()).at(2), blank);
    EXPECT_EQ(orderOf(*w.w, 1), QStringLiteral("1"));
    EXPECT_EQ(orderOf(*w.w, 3), QStringLiteral("2"));

    list.moveDown();
    EXPECT_EQ(list.selectedRow(), 4);
    EXPECT_EQ(orderOf(*w.w, 4), QStringLiteral("3"));
    EXPECT_EQ(linesOf(w->session()).at(5), signature) << "the signature stays under the table";
    EXPECT_FALSE(list.moveDownButton()->isEnabled()) << "no employee below";
    list.moveSelected(1);
    EXPECT_EQ(list.selectedRow(), 4);

    list.moveUp();
    list.moveUp();
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_FALSE(list.moveUpButton()->isEnabled());
    // Back where they were, numbered by their places among the employees as they were loaded.
    EXPECT_EQ(list.names(),
              QStringList({"Аникин", "", "Борисов", "Васильев", "Начальник отдела кадров ____ Л.П. Гусева"}));
    EXPECT_EQ(linesOf(w->session()).at(2), before.at(2));
    EXPECT_EQ(linesOf(w->session()).at(5), before.at(5));
    EXPECT_EQ(orderOf(*w.w, 3), QStringLiteral("2"));
    EXPECT_EQ(orderOf(*w.w, 4), QStringLiteral("3"));
}

// A row that plans a vacation without naming anybody is a finding; a double click on it shows the
// row in the list, since it has no card.
TEST(RowsWithoutEmployee, AFindingAboutOneLeadsToItInTheList)
{
    Window w;
    w.loadSheet({employeeLine(5, QStringLiteral("Аникин"),
                              {{QStringLiteral("28"), QStringLiteral("01.07.2013"), QStringLiteral("Основной")}}),
                 nobodyLine(6, QString(), {{QStringLiteral("14"), QStringLiteral("01.08.2013"), QString()}})});
    ListPageObject list(w);
    // "Расчёт" checks the list it computed; the row that names nobody is not computed.
    list.recalculate();
    EXPECT_EQ(linesOf(w->session()).at(2),
              nobodyLine(6, QString(), {{QStringLiteral("14"), QStringLiteral("01.08.2013"), QString()}}));
    ASSERT_EQ(w.notices.size(), 1);
    EXPECT_TRUE(w.notices.at(0).contains(QStringLiteral("1 из 1"))) << w.notices.at(0).toStdString();
    gui::click(list.checkButton());
    CheckPageObject checks(w);
    ASSERT_TRUE(gui::waitUntil([&] { return !checks.findings().empty(); }));
    const std::vector<Finding> findings = checks.findings();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findingCodeName(findings[0].code), QStringLiteral("no-name"));
    EXPECT_EQ(findings[0].row, 6);

    checks.doubleClickFinding(QString());
    EXPECT_TRUE(list.isCurrent());
    EXPECT_FALSE(w.card.isCurrent());
    EXPECT_EQ(list.selectedRow(), 2);
}
