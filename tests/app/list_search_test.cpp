// The list's search as the officer uses it: Ctrl+F, a part of a name or a personnel number typed,
// the employee found on whatever worksheet they are, F3 and Shift+F3 round the workbook, Enter or a
// double click opening the card, Esc back to the list, and a letter typed in the list beginning a
// search.
#include "card_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

struct ListSearch : ::testing::Test {
    gui::Window win;
    ListPageObject list{win};
    card_test::CardPageObject card{*win.w};

    void SetUp() override
    {
        win.loadFixture("list.xls");
        ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
        ASSERT_EQ(list.sheetSelector()->currentText(), "Отдел кадров");
    }
    // Ctrl+F wherever the focus is, then the text typed key by key.
    void find(const QString &text) const
    {
        gui::key(list.grid(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(list.searchField()->hasFocus());
        gui::type(list.searchField(), text);
    }
    // "Склад: Орлов Олег (1 из 1)": the worksheet shown, the employee selected and what the search says.
    QString found() const
    {
        const QString name = list.names().value(list.selectedRow() - 1);
        return QStringLiteral("%1: %2 (%3)")
            .arg(list.sheetSelector()->currentText(), name, list.searchStatus()->text());
    }
};

} // namespace

TEST_F(ListSearch, CtrlFFindsAnEmployeeOnAnotherWorksheetAndEnterOpensTheirCard)
{
    find(QStringLiteral("орлов"));
    EXPECT_EQ(found(), "Склад: Орлов Олег (1 из 1)");
    gui::key(list.searchField(), Qt::Key_Return);
    ASSERT_TRUE(card.isCurrent());
    EXPECT_EQ(card.nameText(), "Орлов Олег");
    EXPECT_EQ(card.sheetText(), "Склад (1/1)");
}

TEST_F(ListSearch, FindsAPartOfTheNameInEitherCaseWithYoAsYeOrOfTheNumber)
{
    const struct {
        QString query;
        QString found;
    } cases[] = {
        {"пётр ильич", "Отдел кадров: Сидоров Пётр Ильич (1 из 1)"},
        {"ПЕТР И", "Отдел кадров: Сидоров Пётр Ильич (1 из 1)"},
        {"2001", "Склад: Орлов Олег (1 из 1)"},
        {"100", "Отдел кадров: Иванов Иван Иванович (1 из 5)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        list.chooseSheet(0);
        find(c.query);
        EXPECT_EQ(found(), c.found);
        gui::key(list.searchField(), Qt::Key_Escape);
    }
}

TEST_F(ListSearch, F3GoesOnRoundTheWorkbookAndShiftF3Back)
{
    find(QStringLiteral("ов"));
    QStringList visited{found()};
    for (int i = 0; i < 5; ++i) {
        gui::key(list.searchField(), Qt::Key_F3);
        visited << found();
    }
    EXPECT_EQ(
        visited,
        QStringList({"Отдел кадров: Иванов Иван Иванович (1 из 5)", "Отдел кадров: Петрова Анна Сергеевна (2 из 5)",
                     "Отдел кадров: Сидоров Пётр Ильич (3 из 5)", "Отдел кадров: Кузнецова Мария (4 из 5)",
                     "Склад: Орлов Олег (5 из 5)", "Отдел кадров: Иванов Иван Иванович (1 из 5)"}));
    gui::key(list.searchField(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(found(), "Склад: Орлов Олег (5 из 5)");

    // Esc leaves the field for the list, the employee found still selected; F3 goes on from there.
    gui::key(list.searchField(), Qt::Key_Escape);
    EXPECT_TRUE(list.grid()->hasFocus());
    gui::key(list.grid(), Qt::Key_F3);
    EXPECT_EQ(found(), "Отдел кадров: Иванов Иван Иванович (1 из 5)");
    // The found row opens its card as any row does.
    list.doubleClickRow(list.selectedRow());
    ASSERT_TRUE(card.isCurrent());
    EXPECT_EQ(card.nameText(), "Иванов Иван Иванович");
}

TEST_F(ListSearch, ANameNoOneHasIsSaidSoAndEnterOpensNoCard)
{
    list.clickRow(2);
    find(QStringLiteral("Шишкин"));
    EXPECT_EQ(found(), "Отдел кадров: Петрова Анна Сергеевна (не найдено)");
    gui::key(list.searchField(), Qt::Key_Return);
    EXPECT_TRUE(list.isCurrent()) << "the selected employee is not the one asked for";
    // Taking letters away until someone is found again.
    for (int i = 0; i < 5; ++i)
        gui::key(list.searchField(), Qt::Key_Backspace);
    EXPECT_EQ(found(), "Отдел кадров: Петрова Анна Сергеевна (не найдено)");
    gui::key(list.searchField(), Qt::Key_Backspace);
    gui::type(list.searchField(), QStringLiteral("ид"));
    EXPECT_EQ(found(), "Отдел кадров: Сидоров Пётр Ильич (1 из 1)");
    list.searchField()->clear();
    EXPECT_EQ(found(), "Отдел кадров: Сидоров Пётр Ильич ()");
}

TEST_F(ListSearch, ALetterTypedInTheListBeginsASearchWithIt)
{
    list.grid()->setFocus();
    gui::type(list.grid(), QStringLiteral("ку"));
    EXPECT_TRUE(list.searchField()->hasFocus());
    EXPECT_EQ(list.searchField()->text(), "ку");
    EXPECT_EQ(found(), "Отдел кадров: Кузнецова Мария (1 из 1)");
    // A new workbook starts with an empty search.
    win.loadFixture("list.xls");
    EXPECT_TRUE(list.searchField()->text().isEmpty());
    EXPECT_TRUE(list.searchStatus()->text().isEmpty());
}
