// The "Проверка" page in the user's words: each kind of finding in Russian, never its code, and the
// chosen finding said whole under the table however long it is; reached with F7, a finding's card
// opened with Enter and the list again with Esc.
#include "card_page_object.h"
#include "check_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include "app/check/findings_model.h"

#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using card_test::Period;

const QString LongName =
    QStringLiteral("Константинопольская-Верхнеднепровская Александра-Мария-Антуанетта Феофилактовна-Христофоровна "
                   "(в девичестве Преображенская-Рождественская)");

} // namespace

TEST(CheckPageWords, EveryKindOfFindingReadsInRussian)
{
    QStringList english;
    {
        const gui::SourceTexts sources;
        for (int n = 0; !findingCodeName(FindingCode(n)).isEmpty(); ++n)
            english << findingCodeWords(FindingCode(n));
    }
    for (int n = 0; n < english.size(); ++n) {
        SCOPED_TRACE(findingCodeName(FindingCode(n)).toStdString());
        EXPECT_NE(findingCodeWords(FindingCode(n)), english.at(n)) << "no Russian for the words";
    }
    EXPECT_EQ(findingCodeWords(FindingCode::NoDays), "не указано число дней");
    EXPECT_EQ(findingCodeWords(FindingCode::BeforeYear), "до года планирования");
}

TEST(CheckPageWords, TheKindsAreWordsAndTheChosenFindingIsSaidWhole)
{
    card_test::Window win;
    const QString basic = QStringLiteral("Основной");
    win.loadSheet({card_test::employeeLine(5, LongName, {{"14", "01.07.2013", basic}, {"14", "10.07.2013", basic}}),
                   card_test::employeeLine(6, QStringLiteral("Орлов Олег"),
                                           {{"", "01.03.2013", basic}, {"28", "01.06.2013", basic}})});
    const ListPageObject list(win);
    const CheckPageObject checks(win);
    // The checks run on the lines "Расчёт" leaves.
    gui::key(list.grid(), Qt::Key_F9);
    gui::key(list.grid(), Qt::Key_F7);
    ASSERT_EQ(WindowObject(win).shownPage(), "checkPage");
    EXPECT_TRUE(checks.findingsTable()->hasFocus()) << "the page opens on its findings";

    EXPECT_EQ(checks.findingsModel()->headerData(FindingsModel::ColCode, Qt::Horizontal).toString(), "Вид замечания");
    QStringList kinds;
    for (int row = 0; row < checks.shownFindings()->rowCount(); ++row)
        kinds << checks.shownFindings()->index(row, FindingsModel::ColCode).data().toString();
    EXPECT_EQ(kinds, QStringList({"периоды пересекаются", "не указано число дней"}));
    // No kind is cut short in its column, however long its words.
    const QFontMetrics tableFont(checks.findingsTable()->font());
    for (int n = 0; !findingCodeName(FindingCode(n)).isEmpty(); ++n)
        EXPECT_LT(tableFont.horizontalAdvance(findingCodeWords(FindingCode(n))),
                  checks.findingsTable()->columnWidth(FindingsModel::ColCode) - 6)
            << findingCodeWords(FindingCode(n)).toStdString();
    EXPECT_EQ(checks.keys(), QStringList({"Отдел 5 " + LongName + " overlap", "Отдел 6 Орлов Олег no-days"}));

    // The first finding is chosen, and the line under the table says it with its place, to the end.
    const QString whole =
        QStringLiteral("Отдел, строка 5. ") + LongName
        + QStringLiteral(": периоды 1 (01.07.2013–14.07.2013) и 2 (10.07.2013–23.07.2013) пересекаются");
    QLabel *detail = checks.detail();
    EXPECT_EQ(detail->text(), whole);
    EXPECT_TRUE(detail->isVisible());
    EXPECT_TRUE(detail->wordWrap());
    EXPECT_GE(detail->height(), detail->heightForWidth(detail->width())) << "the line is tall enough for all its rows";
    EXPECT_LE(detail->geometry().right(), checks.page()->width()) << "and no wider than the page";
    const QFontMetrics metrics(checks.findingsTable()->font());
    EXPECT_GT(metrics.horizontalAdvance(whole), detail->width()) << "a finding longer than a row of the table";

    // The arrows choose another finding; Enter opens its card, as a double click does.
    gui::key(checks.findingsTable(), Qt::Key_Down);
    EXPECT_EQ(detail->text(), "Отдел, строка 6. Орлов Олег: у периода 1 с 01.03.2013 не указано число дней");
    gui::key(checks.findingsTable(), Qt::Key_Return);
    ASSERT_TRUE(win.card.isCurrent());
    EXPECT_EQ(win.card.nameText(), "Орлов Олег");
    // "Список" leads back to the findings, and Esc there to the list.
    win.card.leave();
    ASSERT_EQ(WindowObject(win).shownPage(), "checkPage");
    gui::key(checks.findingsTable(), Qt::Key_Escape);
    EXPECT_EQ(WindowObject(win).shownPage(), "listPage");
}
