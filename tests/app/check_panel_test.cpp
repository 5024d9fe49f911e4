// The "Проверка" page on its own, reached through its page object: its findings model under
// QAbstractItemModelTester, sorting by the column headers, a double click asking for the
// employee's card, the norm and the away limits as the user sets them, and the settings
// remembered under the workbook's name.
#include "check_page_object.h"
#include "gui_test_support.h"

#include "app/check/check_panel.h"
#include "app/check/findings_model.h"
#include "check/workbook_check.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

Finding finding(int sheet, const QString &sheetName, int row, qsizetype line, const QString &employee, FindingCode code)
{
    Finding f;
    f.sheetIndex = sheet;
    f.sheetName = sheetName;
    f.row = row;
    // The rows of one worksheet, numbered as the test numbers its lines.
    f.ref = line >= 0 ? RowRef{0, int(line)} : RowRef{};
    f.employee = employee;
    f.code = code;
    f.text = employee.isEmpty() ? QStringLiteral("Лист «%1»: много отпусков").arg(sheetName)
                                : employee + QStringLiteral(": что-то не так");
    return f;
}

// In the workbook's order: "Склад" comes before "Администрация" there.
std::vector<Finding> sample()
{
    return {
        finding(2, "Склад", 0, -1, "", FindingCode::AwayLimit),
        finding(2, "Склад", 5, 3, "Яковлев Я.Я.", FindingCode::BeforeYear),
        finding(2, "Склад", 7, 5, "Борисов Б.Б.", FindingCode::NoDays),
        finding(2, "Склад", 7, 5, "Борисов Б.Б.", FindingCode::BasicBelowNorm),
        finding(4, "Администрация", 6, 9, "Абрамов А.А.", FindingCode::Overlap),
    };
}

struct Panel : ::testing::Test {
    CheckPanel *panel = nullptr;
    CheckPageObject page{nullptr};
    std::unique_ptr<QAbstractItemModelTester> modelTester;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    void SetUp() override
    {
        gui::app();
        panel = new CheckPanel;
        panel->resize(945, 502);
        page = CheckPageObject(panel);
        modelTester = std::make_unique<QAbstractItemModelTester>(page.findingsModel(),
                                                                 QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxyTester = std::make_unique<QAbstractItemModelTester>(page.shownFindings(),
                                                                 QAbstractItemModelTester::FailureReportingMode::Fatal);
        panel->setSheets({"Склад", "Администрация"});
        panel->setFindings(sample(), 3);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    }
    void TearDown() override
    {
        proxyTester.reset();
        modelTester.reset();
        delete panel;
    }
    QStringList column(int c, int role = Qt::DisplayRole) const
    {
        QStringList shown;
        for (int r = 0; r < page.shownFindings()->rowCount(); ++r)
            shown << page.shownFindings()->index(r, c).data(role).toString();
        return shown;
    }
    // The codes behind the words of the code column.
    QStringList codes() const { return column(FindingsModel::ColCode, FindingsModel::CodeRole); }
    void clickHeader(int section)
    {
        QHeaderView *header = page.findingsTable()->horizontalHeader();
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        gui::click(header->viewport(), QPoint(x, header->height() / 2));
    }
};

// A hidden page (the list in front, its checks run after every change) says its count at once and
// takes the newest findings into its table, sorted as the user left it, only when it is shown.
TEST_F(Panel, AHiddenPageTakesItsNewestFindingsWhenShown)
{
    clickHeader(FindingsModel::ColEmployee);
    const QStringList byEmployee = column(FindingsModel::ColEmployee);
    panel->hide();
    panel->setFindings({sample()[4]}, 1);
    panel->setFindings(sample(), 3);
    EXPECT_EQ(page.summary()->text(), "Замечаний: 5, сотрудников с замечаниями: 3");
    panel->setFindings({sample()[4]}, 1);
    EXPECT_EQ(page.summary()->text(), "Замечаний: 1, сотрудников с замечаниями: 1");
    EXPECT_EQ(page.findingsModel()->rowCount(), 5) << "the table waits while hidden";

    panel->show();
    EXPECT_EQ(column(FindingsModel::ColSheet), QStringList{"Администрация"});
    panel->setFindings(sample(), 3);
    EXPECT_EQ(column(FindingsModel::ColEmployee), byEmployee) << "shown, at once and in the user's order";
}

TEST_F(Panel, ListsTheFindingsInTheWorkbooksOrderAndSortsByTheHeaders)
{
    EXPECT_EQ(page.summary()->text(), "Замечаний: 5, сотрудников с замечаниями: 3");
    EXPECT_EQ(column(FindingsModel::ColSheet), QStringList({"Склад", "Склад", "Склад", "Склад", "Администрация"}));
    EXPECT_EQ(column(FindingsModel::ColRow), QStringList({"", "5", "7", "7", "6"}));
    EXPECT_EQ(codes(), QStringList({"away-limit", "before-year", "no-days", "basic-below-28", "overlap"}));
    EXPECT_EQ(column(FindingsModel::ColCode),
              QStringList({findingCodeWords(FindingCode::AwayLimit), findingCodeWords(FindingCode::BeforeYear),
                           findingCodeWords(FindingCode::NoDays), findingCodeWords(FindingCode::BasicBelowNorm),
                           findingCodeWords(FindingCode::Overlap)}))
        << "the page shows the codes in words";
    // The sentence without the name the employee column shows; the tooltip has it whole.
    EXPECT_EQ(page.shownFindings()->index(1, FindingsModel::ColText).data().toString(), "что-то не так");
    EXPECT_EQ(page.shownFindings()->index(1, FindingsModel::ColText).data(Qt::ToolTipRole).toString(),
              "Яковлев Я.Я.: что-то не так");
    EXPECT_EQ(page.shownFindings()->index(0, FindingsModel::ColText).data().toString(), "много отпусков");

    clickHeader(FindingsModel::ColEmployee);
    EXPECT_EQ(column(FindingsModel::ColEmployee),
              QStringList({"", "Абрамов А.А.", "Борисов Б.Б.", "Борисов Б.Б.", "Яковлев Я.Я."}));
    clickHeader(FindingsModel::ColCode);
    EXPECT_EQ(codes(), QStringList({"no-days", "before-year", "overlap", "basic-below-28", "away-limit"}));
    clickHeader(FindingsModel::ColCode);
    EXPECT_EQ(codes().front(), "away-limit");
    clickHeader(FindingsModel::ColSheet);
    EXPECT_EQ(column(FindingsModel::ColSheet).back(), "Администрация");
    EXPECT_EQ(column(FindingsModel::ColRow), QStringList({"", "5", "7", "7", "6"}));

    // New findings keep the order the user chose.
    clickHeader(FindingsModel::ColEmployee);
    std::vector<Finding> fewer = sample();
    fewer.erase(fewer.begin());
    panel->setFindings(fewer, 3);
    EXPECT_EQ(column(FindingsModel::ColEmployee),
              QStringList({"Абрамов А.А.", "Борисов Б.Б.", "Борисов Б.Б.", "Яковлев Я.Я."}));
    panel->setFindings({}, 0);
    EXPECT_EQ(page.summary()->text(), "Замечаний нет");
}

TEST_F(Panel, ADoubleClickAsksForThatEmployeesCard)
{
    QSignalSpy chosen(panel, &CheckPanel::employeeChosen);
    clickHeader(FindingsModel::ColEmployee);
    gui::doubleClickCell(page.findingsTable(), page.shownFindings()->index(1, FindingsModel::ColText));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<RowRef>(), (RowRef{0, 9}));
    // A worksheet's own finding has no card to open.
    gui::doubleClickCell(page.findingsTable(), page.shownFindings()->index(0, FindingsModel::ColText));
    EXPECT_EQ(chosen.size(), 1);
}

TEST_F(Panel, TheNormAndEachWorksheetsLimitAreSetHere)
{
    QSignalSpy changed(panel, &CheckPanel::settingsChanged);
    CheckSettings stored;
    stored.basicNorm = 31;
    stored.sheetAwayLimits.insert("Администрация", AwayLimit::percent(25));
    panel->setSettings(stored);
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(page.normBox()->value(), 31);
    EXPECT_EQ(page.sheetBox()->currentText(), "Склад");
    EXPECT_EQ(page.awayLimitEdit()->text(), "");

    gui::click(page.awayLimitEdit());
    gui::type(panel, "3");
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(panel->settings().awayLimitOf("Склад"), AwayLimit::employees(3));
    gui::type(panel, "x");
    EXPECT_EQ(changed.size(), 1); // "3x" is no limit: the last valid one stays
    EXPECT_EQ(panel->settings().awayLimitOf("Склад"), AwayLimit::employees(3));
    gui::key(panel, Qt::Key_Backspace);
    gui::key(panel, Qt::Key_Backspace);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_FALSE(panel->settings().awayLimitOf("Склад").isSet());

    page.sheetBox()->setCurrentIndex(1);
    EXPECT_EQ(page.awayLimitEdit()->text(), "25%");

    gui::click(page.normBox());
    page.normBox()->selectAll();
    gui::type(panel, "28");
    EXPECT_EQ(panel->settings().basicNorm, 28);
    EXPECT_GE(changed.size(), 3);
    EXPECT_EQ(panel->settings().awayLimitOf("Администрация"), AwayLimit::percent(25));
}

TEST(CheckSettingsStore, RememberedUnderTheWorkbooksName)
{
    QTemporaryDir dir;
    QSettings store(dir.filePath("otpusk.conf"), QSettings::IniFormat);
    CheckSettings settings;
    settings.basicNorm = 30;
    settings.sheetAwayLimits.insert("Цех/2", AwayLimit::employees(4));
    settings.sheetAwayLimits.insert("Склад", AwayLimit::percent(12.5));
    WorkbookCheck::storeSettings(store, "график отпусков.xls", settings);

    const CheckSettings read = WorkbookCheck::storedSettings(store, "график отпусков.xls");
    EXPECT_EQ(read.basicNorm, 30);
    EXPECT_EQ(read.sheetAwayLimits, settings.sheetAwayLimits);
    const CheckSettings other = WorkbookCheck::storedSettings(store, "другой.xls");
    EXPECT_EQ(other.basicNorm, 28);
    EXPECT_TRUE(other.sheetAwayLimits.isEmpty());

    // A limit taken away is forgotten.
    settings.sheetAwayLimits.remove("Склад");
    WorkbookCheck::storeSettings(store, "график отпусков.xls", settings);
    EXPECT_EQ(WorkbookCheck::storedSettings(store, "график отпусков.xls").sheetAwayLimits.size(), 1);
}

} // namespace
