// The checks in the window, driven through it: the markers and tooltips of the list, the "Проверка"
// page with its double click into a card, the card's line of findings following the user's edits,
// and the norm and the away limits set on the page and remembered with the workbook.
#include "card_page_object.h"
#include "check_page_object.h"
#include "list_page_object.h"
#include "window_object.h"

#include "app/check/check_panel.h"
#include "app/check/findings_model.h"
#include "check/workbook_check.h"
#include "app/list/list_model.h"
#include "import/schedule_export.h"
#include "records/record_line.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

// "Лист: ФИО" of every employee the list marks, worksheet by worksheet, with the first line of
// the row's tooltip.
QStringList markedEmployees(MainWindow &w)
{
    const ListPageObject list(&w);
    QStringList marked;
    for (int item = 0; item < list.sheetSelector()->count(); ++item) {
        list.chooseSheet(item);
        for (int row = 1; row <= list.employeeCount(); ++row) {
            const QModelIndex name = list.index(row, ListModel::ColName);
            const QStringList findings = name.data(ListModel::FindingsRole).toStringList();
            if (findings.isEmpty())
                continue;
            EXPECT_EQ(list.index(row, ListModel::ColPeriods).data(Qt::ToolTipRole).toString(), findings.join('\n'));
            marked << list.sheetSelector()->currentText() + ": " + findings.join(" | ");
        }
    }
    return marked;
}

QStringList panelKeys(MainWindow &w)
{
    return CheckPageObject(&w).keys();
}

} // namespace

TEST(WindowChecks, TheSampleShowsItsTwoEmployeesOnTheListAndThePageAndOpensTheirCards)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const ListPageObject list(win);
    const card_test::CardPageObject card(w);
    const CheckPageObject checks(win);
    const WindowObject shell(win);
    win.load(sample);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    // The sample plans 2027: the window offers that year, and the user takes it.
    ASSERT_TRUE(gui::shown(list.yearOfferBar()->action()));
    gui::click(list.yearOfferBar()->action());
    ASSERT_EQ(w.session().planningYear(), 2027);

    // The year's checks run once the list has painted the year.
    const QStringList marked(
        {"Администрация: Мельникова Ольга Андреевна: у периода 1 с 05.02.2027 не указано число дней"
         " | Мельникова Ольга Андреевна: основной отпуск составляет 0 дн., меньше 28 дн.",
         "Бухгалтерия: Назарова Татьяна Михайловна: период 1 начинается 24.12.2026, до начала 2027 года"
         " | Назарова Татьяна Михайловна: основной отпуск составляет 0 дн., меньше 28 дн.",
         "Бухгалтерия: Королёва Надежда Ивановна: период 1 начинается 01.05.2027, в праздничный день; "
         "первый учитываемый день — 02.05.2027",
         "Производственный цех: Никитин Алексей Романович: период 2 начинается 01.05.2027, в праздничный "
         "день; первый учитываемый день — 02.05.2027"});
    EXPECT_TRUE(gui::waitUntil([&] { return markedEmployees(w) == marked; }));
    EXPECT_EQ(markedEmployees(w), marked);
    // The marker is painted: a red corner on Мельникова's name (row 5), none on Корнилов's.
    list.chooseSheet(0);
    const QImage painted = list.grid()->viewport()->grab().toImage();
    const auto corner = [&](int row) {
        const QRect cell = list.grid()->visualRect(list.index(row + 1, ListModel::ColName));
        return QColor(painted.pixel(cell.topRight() + QPoint(-2, 2)));
    };
    EXPECT_GT(corner(4).red(), 180);
    EXPECT_LT(corner(4).green(), 90);
    EXPECT_GT(corner(0).green(), 180);

    gui::click(list.checkButton());
    ASSERT_EQ(shell.shownPage(), "checkPage");
    EXPECT_EQ(panelKeys(w), QStringList({"Администрация 9 Мельникова Ольга Андреевна no-days",
                                         "Администрация 9 Мельникова Ольга Андреевна basic-below-28",
                                         "Бухгалтерия 5 Назарова Татьяна Михайловна before-year",
                                         "Бухгалтерия 5 Назарова Татьяна Михайловна basic-below-28",
                                         "Бухгалтерия 9 Королёва Надежда Ивановна starts-on-holiday",
                                         "Производственный цех 8 Никитин Алексей Романович starts-on-holiday"}));

    // A double click on a finding opens that employee's card, on her worksheet.
    list.chooseSheet(0);
    checks.doubleClickFinding("Назарова Татьяна Михайловна");
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    ASSERT_EQ(shell.shownPage(), "cardPage");
    EXPECT_EQ(list.sheetSelector()->currentText(), "Бухгалтерия");
    EXPECT_EQ(card.nameText(), "Назарова Татьяна Михайловна");
    EXPECT_TRUE(gui::shown(card.findingsLine()));
    // Her vacation of December counts nothing toward 2027's norm.
    EXPECT_EQ(card.findingsLine()->text(), "Замечания: период 1 начинается 24.12.2026, до начала 2027 года; основной "
                                           "отпуск составляет 0 дн., меньше 28 дн.");

    // Mended and saved on the card, "Список" goes back to the findings without hers; their
    // "К списку" goes to the list.
    card.clickDay(QDate(2027, 1, 14));
    ASSERT_FALSE(gui::shown(card.findingsLine()));
    card.save();
    card.backToList();
    ASSERT_EQ(shell.shownPage(), "checkPage");
    EXPECT_EQ(panelKeys(w).size(), 4);
    checks.back();
    ASSERT_TRUE(list.isCurrent());

    // There, "Расчёт" computes everyone and tells so.
    list.recalculate();
    EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    EXPECT_EQ(win.notices, QStringList{"Рассчитано сотрудников: 42 из 42, с замечаниями: 3."});
    EXPECT_EQ(markedEmployees(w).size(), 3);
}

TEST(WindowChecks, TheCardsLineOfFindingsFollowsTheEdits)
{
    card_test::Window win;
    win.loadSheet({card_test::employeeLine(5, "Орлов Олег", {{"28", "15.12.2012-11.01.2013", "Основной"}}),
                   card_test::employeeLine(6, "Петрова Анна", {{"28", "10.06.2013-07.07.2013", "Основной"}})});
    win.open(1);
    QLabel *line = win.card.findingsLine();
    ASSERT_TRUE(gui::shown(line));
    EXPECT_EQ(line->text(), "Замечания: период 1 начинается 15.12.2012, до начала 2013 года; основной отпуск "
                            "составляет 0 дн., меньше 28 дн.");

    // A start inside the year mends it.
    win.card.clickDay(card_test::date(14, 1));
    EXPECT_EQ(win.copyField(Field::period(1)), "14.01.2013-10.02.2013");
    EXPECT_FALSE(gui::shown(line));

    // Fewer days than the norm, as they are typed.
    win.card.typeCount(1, "14");
    EXPECT_TRUE(gui::shown(line));
    EXPECT_EQ(line->text(), "Замечания: основной отпуск составляет 14 дн., меньше 28 дн.");
    EXPECT_EQ(line->toolTip(), "Орлов Олег: основной отпуск составляет 14 дн., меньше 28 дн.");
    // The card's own message covers the line while it lasts.
    gui::type(win.card.entitlementGrid(), "00");
    EXPECT_TRUE(win.card.statusShown());
    EXPECT_EQ(gui::widgetUnder(line), win.card.statusLine());

    // The next employee's card says nothing: she has no findings.
    win.card.cancel();
    win.card.next();
    EXPECT_EQ(win.card.nameText(), "Петрова Анна");
    EXPECT_FALSE(gui::shown(line));
}

TEST(WindowChecks, TheNormAndTheAwayLimitsAreSetOnThePageAndKeptWithTheWorkbook)
{
    {
        gui::Window win;
        MainWindow &w = *win.w;
        win.loadFixture("list.xls");
        gui::click(ListPageObject(win).checkButton());
        const QStringList before = panelKeys(w);
        // Two vacations start on public holidays (1 May, 4 November); Орлов's of December 2012
        // counts nothing toward 2013's norm.
        EXPECT_EQ(before.size(), 7);

        // Three of the five of "Отдел кадров" are away from 01.07 to 07.07.
        const CheckPageObject page(win);
        ASSERT_EQ(page.sheetBox()->currentText(), "Отдел кадров");
        page.typeAwayLimit("40%");
        EXPECT_EQ(panelKeys(w).front(), "Отдел кадров   away-limit");
        EXPECT_EQ(panelKeys(w).size(), 8);

        page.typeNorm("14");
        EXPECT_EQ(panelKeys(w),
                  QStringList({"Отдел кадров   away-limit", "Отдел кадров 5 Иванов Иван Иванович starts-on-holiday",
                               "Отдел кадров 9 Кузнецова Мария starts-on-holiday", "Склад 5 Орлов Олег before-year",
                               "Склад 5 Орлов Олег basic-below-28"}));
        // The list's markers follow.
        page.back();
        EXPECT_EQ(
            markedEmployees(w),
            QStringList({"Отдел кадров: Иванов Иван Иванович: период 1 начинается 01.05.2013, в праздничный день; "
                         "первый учитываемый день — 02.05.2013",
                         "Отдел кадров: Кузнецова Мария: период 5 начинается 04.11.2013, в праздничный день; "
                         "первый учитываемый день — 05.11.2013",
                         "Склад: Орлов Олег: период 1 начинается 15.12.2012, до начала 2013 года | Орлов Олег: "
                         "основной отпуск составляет 0 дн., меньше 14 дн."}));
    }
    gui::Window again(true, true);
    again.loadFixture("list.xls");
    const CheckPageObject checks(again);
    EXPECT_EQ(checks.settings().basicNorm, 14);
    EXPECT_EQ(checks.settings().awayLimitOf("Отдел кадров"), AwayLimit::percent(40));
    EXPECT_EQ(checks.normBox()->value(), 14);
    EXPECT_EQ(checks.awayLimitEdit()->text(), "40%");
    // The checks run once the list has painted: its markers show before the page is opened, whose
    // table then lists what they found.
    EXPECT_TRUE(gui::waitUntil([&] { return markedEmployees(*again.w).size() == 3; }));
    gui::click(ListPageObject(again).checkButton());
    EXPECT_EQ(checks.findings().size(), 5u);
    checks.back();

    // Another workbook has settings of its own.
    again.load(sample);
    EXPECT_EQ(checks.settings().basicNorm, 28);
    EXPECT_FALSE(checks.settings().awayLimitOf("Отдел кадров").isSet());
}

// A moved employee takes her markers along: the list's row that takes her place is not marked
// with her findings.
TEST(WindowChecks, MarkersFollowAnEmployeeMovedInTheList)
{
    gui::Window win;
    MainWindow &w = *win.w;
    const ListPageObject list(win);
    win.load(sample);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    ASSERT_TRUE(gui::shown(list.yearOfferBar()->action()));
    gui::click(list.yearOfferBar()->action());
    list.chooseSheet(0);
    const auto findingsAt = [&](int row) {
        return list.index(row + 1, ListModel::ColName).data(ListModel::FindingsRole).toStringList().join(" | ");
    };
    // The year's checks run once the list has painted the year.
    EXPECT_TRUE(gui::waitUntil([&] { return findingsAt(4).startsWith("Мельникова"); }));
    ASSERT_TRUE(findingsAt(4).startsWith("Мельникова")) << findingsAt(4).toStdString();

    gui::clickCell(list.grid(), list.index(5, ListModel::ColName));
    list.moveUp();
    ASSERT_TRUE(list.cell(4, ListModel::ColName).contains("Мельникова"));
    EXPECT_TRUE(findingsAt(3).startsWith("Мельникова")) << findingsAt(3).toStdString();
    EXPECT_EQ(findingsAt(4), QString());
    // The Проверка page's findings lead to the line where she is now.
    gui::click(list.checkButton());
    ASSERT_FALSE(CheckPageObject(win).findings().empty());
    for (const Finding &finding : CheckPageObject(win).findings()) {
        if (finding.employee.startsWith(QStringLiteral("Мельникова"))) {
            EXPECT_EQ(finding.ref, (RowRef{w.session().shownSheet(), 3})) << "her row, the fourth";
        }
    }
}

// Every finding's double click opens the card of its own employee, whatever rows stand between the
// employees and on whichever worksheet they are: blank rows and a signature in the first, a
// blank first row in the second.
TEST(WindowChecks, AFindingsDoubleClickOpensItsOwnEmployeeAtAnyRow)
{
    const auto employee = [](int sheet, int row, const QString &name) {
        // Seven days of basic leave: one finding each, the norm of 28 not reached.
        return QStringLiteral("%1~%2~x~1~Инженер~%3~%4~2~7~~~~~01.07.2013-07.07.2013~~~~~Основной~~~~~~")
            .arg(sheet)
            .arg(row)
            .arg(name)
            .arg(100 * (sheet + 1) + row);
    };
    const auto blank = [](int sheet, int row) {
        return QStringLiteral("%1~%2~x~~~~~2~~~~~~~~~~~~~~~~~~").arg(sheet).arg(row);
    };
    const QStringList lines{
        QStringLiteral("0~0~Цех~11"),
        employee(0, 5, QStringLiteral("Абрамов А.А.")),
        blank(0, 6),
        employee(0, 7, QStringLiteral("Борисов Б.Б.")),
        blank(0, 8),
        blank(0, 9),
        employee(0, 10, QStringLiteral("Волков В.В.")),
        QStringLiteral("0~11~x~~Начальник цеха ____ Г.Г. Гусев~~~2~~~~~~~~~~~~~~~~~~"),
        QStringLiteral("1~0~Склад~7"),
        blank(1, 5),
        employee(1, 6, QStringLiteral("Галкин Г.Г.")),
        employee(1, 7, QStringLiteral("Дьяков Д.Д.")),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("график.xls"));
    saveSchedule(path, {}, RecordLine::scheduleOf(lines), {{QStringLiteral("Цех"), 0}, {QStringLiteral("Склад"), 1}},
                 2013);

    gui::Window win;
    MainWindow &w = *win.w;
    win.load(path);
    ASSERT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
    const ListPageObject list(win);
    const card_test::CardPageObject card(w);
    const CheckPageObject checks(win);
    const WindowObject shell(win);
    gui::click(list.checkButton());
    ASSERT_EQ(shell.shownPage(), "checkPage");
    const QStringList names{"Абрамов А.А.", "Борисов Б.Б.", "Волков В.В.", "Галкин Г.Г.", "Дьяков Д.Д."};
    std::vector<Finding> findings = checks.findings();
    ASSERT_EQ(findings.size(), size_t(names.size()));
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        checks.doubleClickFinding(name);
        ASSERT_TRUE(card.isCurrent());
        EXPECT_EQ(card.nameText(), name);
        card.backToList();
        ASSERT_EQ(shell.shownPage(), "checkPage") << "the card opened from the findings goes back to them";
    }
}
