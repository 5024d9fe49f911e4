// The saved schedule: the joining of a cell's values against the load's own split, the layout
// of the saved worksheets, and the round trip load → recalculate → save → load, which must give
// every employee back field for field.
#include "support/qstring_printer.h"
#include "calendar/calendar_documents.h"
#include "import/cell_values.h"
#include "import/message_translation.h"
#include "records/core_error.h"
#include "sheets/excel_reader.h"
#include "import/load_xls.h"
#include "calendar/production_calendar.h"
#include "calendar/recalculate_all.h"
#include "import/schedule_export.h"
#include "records/record_line.h"
#include "records/text_conversions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString casesFixture = QStringLiteral(OTPUSK_TEST_DATA "/import/schedule_cases.xls");
const QString sampleWorkbook = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

// What a saved file must give back of an employee's row: the fields of its line from the order
// number to the personnel number and the days, periods and kinds (the sheet index, row number,
// mark and line count follow from the load's rules).
QStringList employeeFields(const ScheduleRow &row)
{
    QStringList fields{row.orderNumber, row.position, row.fullName, row.personnelNumber};
    for (QString VacationPart::*group : {&VacationPart::days, &VacationPart::period, &VacationPart::kind})
        for (const VacationPart &part : row.parts)
            fields.append(part.*group);
    return fields;
}

struct Sheet {
    QString caption;
    QList<QStringList> employees;
};

QList<Sheet> sheetsOf(const LoadResult &result)
{
    QList<Sheet> sheets;
    QHash<QString, qsizetype> bySheetIndex;
    for (const SheetEntry &entry : result.sheets) {
        bySheetIndex[QString::number(entry.sheetIndex)] = sheets.size();
        sheets.append({entry.caption, {}});
    }
    result.schedule.forEachRow([&](RowRef, const ScheduleRow &row) {
        sheets[bySheetIndex.value(row.sheetIndex)].employees.append(employeeFields(row));
    });
    return sheets;
}

const ProductionCalendar &calendar2013()
{
    static const ProductionCalendar calendar = [] {
        ProductionCalendar built;
        built.build(2013, CalendarDocuments::builtIn2013());
        return built;
    }();
    return calendar;
}

LoadResult saveAndLoad(const LoadResult &loaded, int year = 2013)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("расчет.xls"));
    saveSchedule(target, {}, loaded.schedule, loaded.sheets, year);
    return loadXls(target);
}

std::unique_ptr<ExcelReader> readSaved(const LoadResult &loaded, int year = 2013)
{
    const QByteArray bytes = scheduleXls(loaded.schedule, loaded.sheets, year);
    auto reader = std::make_unique<ExcelReader>();
    reader->loadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return reader;
}

QString saveError(const QStringList &records, const std::vector<SheetEntry> &sheets)
{
    try {
        scheduleXls(RecordLine::scheduleOf(records), sheets, 2013);
    } catch (const std::exception &error) {
        return errorText(error);
    }
    return QStringLiteral("(no error)");
}

TEST(joinCellValues, Cases)
{
    const QString nine(9, QChar(u' '));
    const struct {
        const char *name;
        QStringList values;
        QString text;
    } cases[] = {
        {"nothing", {"", "", "", "", ""}, ""},
        {"one value", {"14", "", "", "", ""}, "14"},
        {"neighbours", {"14", "7", "", "", ""}, "14 7"},
        {"all five", {"1", "2", "3", "4", "5"}, "1 2 3 4 5"},
        {"one gap", {"14", "", "7", "", ""}, "14" + nine + "7"},
        {"two gaps", {"14", "", "", "7", ""}, "14" + QString(17, QChar(u' ')) + "7"},
        {"an empty first value", {"", "7", "", "", ""}, "~7"},
        {"two empty first values and a gap", {"", "", "7", "", "5"}, "~~7" + nine + "5"},
        {"blanks around values", {" 14 ", "\t7", "", "", ""}, "14 7"},
        {"a value of blanks is empty", {"14", "   ", "7", "", ""}, "14" + nine + "7"},
        {"fewer than five values", {"14"}, "14"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joinCellValues(c.values), c.text);
    }
}

// Every pattern of empty and filled positions comes back from the load's own split.
TEST(joinCellValues, EveryPatternSurvivesTheLoad)
{
    const QStringList samples{QStringLiteral("14"), QStringLiteral("01.07.2013-14.07.2013"), QStringLiteral("Основной"),
                              QStringLiteral("-14.07.2013"), QStringLiteral("КолДоговор")};
    for (int mask = 0; mask < 32; ++mask) {
        QStringList values;
        for (int k = 0; k < ScheduleRow::MaxParts; ++k)
            values.append(mask & (1 << k) ? samples.at(k) : QString());
        for (bool joinHyphens : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mask " << mask << " hyphens " << joinHyphens);
            EXPECT_EQ(splitCellValues(joinCellValues(values), joinHyphens).fields, values);
        }
    }
}

TEST(ScheduleExport, RoundTripOfTheFixturesAfterRecalculation)
{
    for (const QString &fixture : {casesFixture, sampleWorkbook}) {
        SCOPED_TRACE(fixture.toStdString());
        ASSERT_TRUE(QFile::exists(fixture));
        LoadResult loaded = loadXls(fixture);
        RecalcScratch scratch;
        recalculateAll(loaded.schedule, calendar2013(), scratch);
        const LoadResult reloaded = saveAndLoad(loaded);

        const QList<Sheet> before = sheetsOf(loaded);
        const QList<Sheet> after = sheetsOf(reloaded);
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype s = 0; s < before.size(); ++s) {
            SCOPED_TRACE(before[s].caption.toStdString());
            EXPECT_EQ(after[s].caption, before[s].caption);
            ASSERT_EQ(after[s].employees.size(), before[s].employees.size());
            for (qsizetype e = 0; e < before[s].employees.size(); ++e)
                EXPECT_EQ(after[s].employees[e], before[s].employees[e]) << "employee " << e + 1;
        }
        // Nothing of the saved file goes beyond what a record line holds.
        EXPECT_TRUE(reloaded.warnings.isEmpty()) << reloaded.warnings.join('\n').toStdString();
    }
}

// Lines as the card and the reordering leave them: periods with gaps and an empty first period,
// employees moved, an empty last line, numbers that must stay text.
TEST(ScheduleExport, RoundTripOfEditedLines)
{
    LoadResult loaded = loadXls(casesFixture);
    std::vector<ScheduleRow> &rows = loaded.schedule.worksheets.front().rows;
    ASSERT_GE(rows.size(), 3u);

    ScheduleRow &edited = rows[0];
    const QStringList days{"", "10", "", "", "5"};
    const QStringList periods{"", "01.02.2013-10.02.2013", "", "", "02.12.2013-06.12.2013"};
    const QStringList kinds{"", "Дополн", "", "", "Стаж"};
    for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
        edited.part(k).days = days.at(k - 1);
        edited.part(k).period = periods.at(k - 1);
        edited.part(k).kind = kinds.at(k - 1);
    }
    edited.orderNumber = "007";
    edited.personnelNumber = "123456789012345";
    edited.setForm(LineForm::Fields23);
    std::swap(rows[1], rows[2]);

    // The last row of the first worksheet emptied as far as the saved file is concerned.
    ScheduleRow &emptied = rows.back();
    emptied.orderNumber.clear();
    emptied.position.clear();
    emptied.fullName.clear();
    emptied.personnelNumber.clear();
    emptied.lineCount.clear();
    for (VacationPart &part : emptied.parts) {
        part.days.clear();
        part.period.clear();
        part.kind.clear();
    }
    emptied.setForm(LineForm::Fields24);

    QList<Sheet> before = sheetsOf(loaded);
    // Emptied, the last line and the blank row above it are blank rows after the table, which the
    // load makes no lines of: the saved worksheet's lines end with row 13.
    const auto blank = [](const QStringList &fields) {
        return std::all_of(fields.begin(), fields.end(), [](const QString &field) { return isBlank(field); });
    };
    while (!before[0].employees.isEmpty() && blank(before[0].employees.last()))
        before[0].employees.removeLast();
    ASSERT_EQ(before[0].employees.size(), 13 - 4);
    const QList<Sheet> after = sheetsOf(saveAndLoad(loaded));
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype s = 0; s < before.size(); ++s) {
        ASSERT_EQ(after[s].employees.size(), before[s].employees.size()) << s;
        for (qsizetype e = 0; e < before[s].employees.size(); ++e)
            EXPECT_EQ(after[s].employees[e], before[s].employees[e]) << "sheet " << s << " employee " << e + 1;
    }
}

TEST(ScheduleExport, HeadingsAndCellKinds)
{
    LoadResult loaded = loadXls(casesFixture);
    ScheduleRow &first = loaded.schedule.worksheets.front().rows.front();
    first.orderNumber = "007";
    first.personnelNumber = "1000000";
    first.setForm(LineForm::Fields24);

    const auto reader = readSaved(loaded, 2014);
    ASSERT_EQ(reader->sheets.count(), int(loaded.sheets.size()));
    const SheetCells &cells = reader->sheets.sheet(0).cells;
    auto text = [&](int col, int row) {
        const CellValue v = cells.getCell(col, row);
        return v.isWideString() ? QString::fromStdU16String(v.wideString()) : QStringLiteral("(not text)");
    };
    EXPECT_EQ(text(0, 0), loaded.sheets.front().caption);
    EXPECT_EQ(text(0, 1), QStringLiteral("График отпусков на 2014 год"));
    EXPECT_EQ(text(2, 2), QStringLiteral("Фамилия, имя, отчество"));
    EXPECT_EQ(text(9, 2), QStringLiteral("Вид отпуска"));
    EXPECT_EQ(cells.getCell(9, 3).number(), 10.0);

    // Row 5: "007" stays text, the personnel number and a single day count are numbers.
    EXPECT_EQ(text(0, 4), QStringLiteral("007"));
    EXPECT_EQ(cells.getCell(3, 4).number(), 1000000.0);
    EXPECT_EQ(cells.getCell(4, 4).number(), 14.0);
    // Row 6: two day counts are one text.
    EXPECT_EQ(text(4, 5), QStringLiteral("14 7"));
}

TEST(ScheduleExport, RefusesWhatAWorkbookCannotHold)
{
    const std::vector<SheetEntry> one{{QStringLiteral("Отдел"), 0}};
    QStringList full{QStringLiteral("0~0~Отдел~65537")};
    const QString line = QStringLiteral("0~5~x~1~Инженер~Иванов~1~2~14~~~~~~~~~~~~~~~");
    for (int i = 0; i < 65533; ++i)
        full.append(line);
    EXPECT_EQ(saveError(full, one),
              QStringLiteral("The worksheet \"Отдел\" has 65533 employees; an Excel 97-2003 worksheet "
                             "holds at most 65532"));
    full.removeLast();
    EXPECT_EQ(saveError(full, one), QStringLiteral("(no error)"));

    EXPECT_EQ(saveError({}, {}), QStringLiteral("A workbook needs at least one worksheet"));
}

TEST(proposedSaveName, BesideTheWorkbookWithTheSuffix)
{
    const struct {
        QString source;
        QString proposed;
    } cases[] = {
        {"/home/user/графики/график_отпусков.xls", "/home/user/графики/график_отпусков_расчет.xls"},
        {"/data/Отпуска.2013.XLS", "/data/Отпуска.2013_расчет.XLS"},
        {"/data/график", "/data/график_расчет.xls"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(proposedSaveName(c.source), c.proposed);
}

} // namespace
