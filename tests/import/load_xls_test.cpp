// Worksheets of workbooks written by LibreOffice and xlwt turned into record lines.
#include "support/qstring_printer.h"
#include "support/russian_translation.h"
#include "sheets/cell_store.h"
#include "import/cell_text.h"
#include "records/core_error.h"
#include "import/load_xls.h"
#include "records/record_line.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString dataDir = QStringLiteral(OTPUSK_TEST_DATA "/import/");

// The line as loaded: fields 1 to 23 joined by "~", then "~~".
QString employee(int sheet, int row, const QStringList &person, const QString &count, const QStringList &days,
                 const QStringList &periods, const QStringList &kinds)
{
    auto five = [](QStringList values) {
        while (values.size() < 5)
            values.append(QString());
        return values;
    };
    QStringList fields{QString::number(sheet), QString::number(row), QStringLiteral("x")};
    fields += person;
    fields.append(count);
    fields += five(days);
    fields += five(periods);
    fields += five(kinds);
    return fields.join(QChar(u'~')) + QStringLiteral("~~");
}

QString empty(int sheet, int row)
{
    return employee(sheet, row, {"", "", "", ""}, "2", {}, {}, {});
}

TEST(loadXls, ScheduleWrittenByLibreOffice)
{
    const LoadResult result = loadXls(dataDir + "schedule_cases.xls");

    const QStringList expected{
        "0~0~Отдел~15",
        // The line form, spelt out once.
        "0~5~x~1~Инженер~Иванов Иван Иванович~101~2~14~~~~~01.07.2013-14.07.2013~~~~~Основной~~~~~~",
        employee(0, 6, {"2", "Техник", "Петрова Анна Сергеевна", "102"}, "2", {"14", "7"},
                 {"01.07.2013-14.07.2013", "01.09.2013-14.09.2013"}, {"Основной", "Дополн"}),
        employee(0, 7, {"3", "Кладовщик", "Сидоров Олег Петрович", "103"}, "2", {"14"}, {"01.07.2013", "-14.07.2013"},
                 {}),
        empty(0, 8),
        employee(0, 9, {"5", "Водитель", "Кузнецов Павел Ильич", "105"}, "3", {"14", "", "7"},
                 {"03.06.2013-16.06.2013", "12.08.2013-18.08.2013"}, {"Основной", "Основной"}),
        employee(0, 10, {"6", "Бухгалтер", "Орлова Мария Викторовна", "106"}, "2", {"28"}, {"01.03.2013-28.03.2013"},
                 {"Основной", "отпуск"}),
        employee(0, 11, {"7", "Грузчик", "Волков Денис Олегович", "107"}, "5", {"1", "2", "3", "4", "5"},
                 {"01.02.2013-01.02.2013", "04.02.2013-05.02.2013"},
                 {"Основной", "Дополн", "Стаж", "Ненорм", "Вредность"}),
        employee(0, 12, {"8", "Мастер\u223Cучастка", "Петров \u2033Пётр", "108"}, "2", {"14"},
                 {"15.04.2013-28.04.2013"}, {"Основной"}),
        employee(0, 13, {"9", "Юрист ООО \"Север\"", "Смирнова Елена", "109"}, "2", {}, {"10.10.2013-23.10.2013"}, {}),
        empty(0, 14),
        employee(0, 15, {"", "Начальник отдела кадров ____________ Л.П. Гусева", "", ""}, "2", {}, {}, {}),
        // «Тальвиса» (sheet 1) gives nothing; «Склад» has headings only.
        "2~0~Склад~2",
        // Columns 7 to 10 are absent from this sheet.
        "3~0~ООО \u2033Север~6",
        employee(3, 5, {"1", "Монтажник", "Белов Артём", "201"}, "2", {"21", "7"},
                 {"01.07.2013-21.07.2013", "02.12.2013-08.12.2013"}, {}),
        employee(3, 6, {"2", "Прораб", "Зайцев Глеб", "202"}, "2", {"28"}, {"01.09.2013-28.09.2013"}, {}),
        "4~0~Цех\u223C2~5",
        employee(4, 5, {"1", "Токарь", "Новиков Ян", "301"}, "2", {"28"}, {"01.06.2013-28.06.2013"}, {"Основной"}),
    };
    ASSERT_EQ(RecordLine::linesOf(result.schedule).size(), expected.size())
        << RecordLine::linesOf(result.schedule).join('\n').toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(RecordLine::linesOf(result.schedule).at(i), expected.at(i)) << "line " << i;

    // Every line splits into the fields it was built from: 4 for a header, 25 as loaded.
    for (const QString &line : RecordLine::linesOf(result.schedule)) {
        const RecordLine::Fields fields(line);
        EXPECT_EQ(fields.count(), fields.isHeader() ? 4 : 25) << line.toStdString();
    }
}

TEST(loadXls, SelectorEntriesCarryTheirSheetIndex)
{
    const LoadResult result = loadXls(dataDir + "schedule_cases.xls");
    ASSERT_EQ(result.sheets.size(), 4u);
    const std::pair<QString, int> expected[] = {{"Отдел", 0}, {"Склад", 2}, {"ООО \"Север", 3}, {"Цех~2", 4}};
    for (std::size_t i = 0; i < result.sheets.size(); ++i) {
        EXPECT_EQ(result.sheets[i].caption, expected[i].first); // the name as the workbook has it
        EXPECT_EQ(result.sheets[i].sheetIndex, expected[i].second);
    }
}

TEST(loadXls, ValuesBeyondTheFifthAreReported)
{
    const RussianTranslation russian;
    const LoadResult result = loadXls(dataDir + "schedule_cases.xls");
    EXPECT_EQ(result.warnings,
              QStringList({"Лист «Отдел», строка 11, столбец 5: значений больше пяти (7), загружены первые "
                           "пять; не вошли: 6 7",
                           "Лист «Отдел», строка 11, столбец 10: значений больше пяти (6), загружены первые "
                           "пять; не вошли: КолДоговор"}));
}

TEST(loadXls, NumbersBooleansAndDatesWrittenByXlwt)
{
    const LoadResult result = loadXls(dataDir + "cell_types.xls");
    const QStringList expected{
        "0~0~Типы~7",
        // A boolean in columns 1 to 4 is left empty; numbers in their decimal form.
        employee(0, 5, {"7", "", "Логинов Лев", "1234"}, "2", {"14"}, {"01.07.2013-14.07.2013"}, {}),
        employee(0, 6, {"", "7.5", "", "15.03.2013"}, "2", {"28"}, {}, {}),
        // A date-time shows its time; elsewhere a boolean is its text.
        employee(0, 7, {"", "", "", "15.03.2013 9:30:00"}, "2", {"True"}, {}, {"01.07.2013"}),
    };
    EXPECT_EQ(RecordLine::linesOf(result.schedule), expected);
}

// A cell of a sheet as a reader stores it (column and row from 1).
void put(Sheet &sheet, int column, int row, const CellValue &value)
{
    sheet.cells.setCell(column - 1, row - 1, value, CellAlignment::Left, 0,
                        value.isWideString() ? CellType::String : CellType::Decimal);
}

CellValue text(const char16_t *value)
{
    return CellValue::fromWide(std::u16string(value));
}

// Blank rows inside a table are lines of their own; after its last row that holds something
// the schedule reads there are none, and a value below too many blank rows ends the table above.
TEST(LoadSheets, TheLinesEndWithTheTablesLastRow)
{
    const int farthestInTable = 5 + MaxBlankRowsInTable + 1;
    const struct {
        const char *name;
        std::function<void(Sheet &)> fill;
        int lastRow;   // the header's row count: where the lines end
        int cutOffRow; // the row the warning names, 0 for none
    } cases[] = {
        {"headings only", [](Sheet &s) { put(s, 1, 3, text(u"График")); }, 3, 0},
        {"blank rows inside the table, as many as may be",
         [&](Sheet &s) {
             put(s, 3, 5, text(u"Иванов"));
             put(s, 3, farthestInTable, text(u"Петров"));
         },
         farthestInTable, 0},
        {"one blank row more ends the table",
         [&](Sheet &s) {
             put(s, 3, 5, text(u"Иванов"));
             put(s, 3, farthestInTable + 1, text(u"Петров"));
         },
         5, farthestInTable + 1},
        {"the table starts below as many blank rows as may be",
         [&](Sheet &s) { put(s, 1, farthestInTable - 1, CellValue::fromNumber(1)); }, farthestInTable - 1, 0},
        {"nothing the schedule reads below the table",
         [](Sheet &s) {
             put(s, 3, 5, text(u"Иванов"));
             put(s, 3, 6, text(u"  "));                  // blanks
             put(s, 1, 7, CellValue::fromBoolean(true)); // a boolean, empty in columns 1 to 4
             put(s, 8, 8, text(u"отметка"));             // a column the schedule does not read
             put(s, 11, 9, CellValue::fromNumber(3));
             put(s, 6, 10, text(u""));      // an empty text
             put(s, 3, 1048576, text(u"")); // far down, and empty
         },
         5, 0},
        {"a boolean is a value in the days column", [](Sheet &s) { put(s, 5, 6, CellValue::fromBoolean(false)); }, 6,
         0},
        {"only a kind", [](Sheet &s) { put(s, 10, 7, text(u"Основной")); }, 7, 0},
        {"a real value far down",
         [](Sheet &s) {
             put(s, 3, 5, text(u"Иванов"));
             put(s, 3, 1048576, text(u"Петров"));
         },
         5, 1048576},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CellStore sheets;
        Sheet &sheet = sheets.getSheet(sheets.addSheet());
        sheet.caption = u"Отдел";
        c.fill(sheet);
        const LoadResult result = loadSheets(sheets);
        ASSERT_EQ(RecordLine::linesOf(result.schedule).size(), 1 + std::max(0, c.lastRow - 4));
        EXPECT_EQ(RecordLine::linesOf(result.schedule).at(0), QStringLiteral("0~0~Отдел~%1").arg(c.lastRow));
        if (c.lastRow >= 5) {
            EXPECT_EQ(
                RecordLine::Fields(RecordLine::linesOf(result.schedule).last()).field(RecordLine::Field::RowNumber),
                QString::number(c.lastRow));
        }
        if (c.cutOffRow == 0) {
            EXPECT_TRUE(result.warnings.isEmpty()) << qPrintable(result.warnings.join('\n'));
        } else {
            EXPECT_EQ(result.warnings,
                      QStringList(QStringLiteral("Worksheet «Отдел»: row %1 and the rows below it are not loaded: %2 "
                                                 "blank rows part them from the table above. The save leaves them "
                                                 "as they are.")
                                      .arg(c.cutOffRow)
                                      .arg(c.cutOffRow - std::max(c.lastRow, 4) - 1)));
        }
    }
}

TEST(LoadSheets, BlankRowsInsideTheTableGiveEmptyLines)
{
    CellStore sheets;
    Sheet &sheet = sheets.getSheet(sheets.addSheet());
    sheet.caption = u"Отдел";
    put(sheet, 1, 5, CellValue::fromNumber(4));
    put(sheet, 1, 900, CellValue::fromNumber(899));
    const LoadResult result = loadSheets(sheets);
    ASSERT_EQ(RecordLine::linesOf(result.schedule).size(), 1 + 896);
    EXPECT_EQ(RecordLine::linesOf(result.schedule).at(0), "0~0~Отдел~900");
    EXPECT_EQ(RecordLine::linesOf(result.schedule).at(1), employee(0, 5, {"4", "", "", ""}, "2", {}, {}, {}));
    EXPECT_EQ(RecordLine::linesOf(result.schedule).at(2), empty(0, 6));
    EXPECT_EQ(RecordLine::linesOf(result.schedule).at(895), empty(0, 899));
    EXPECT_EQ(RecordLine::linesOf(result.schedule).last(), employee(0, 900, {"899", "", "", ""}, "2", {}, {}, {}));
}

TEST(LoadSheets, AWorkbookOfTooManyEmployeeLinesIsRefusedBeforeAnyIsMade)
{
    // The most lines a sheet of a small file can ask for: a value every MaxBlankRowsInTable + 1
    // rows down to the last row Excel 97-2003 has.
    const int step = MaxBlankRowsInTable + 1;
    const int lastRow = 5 + (65536 - 5) / step * step;
    const int rowsPerSheet = lastRow - 4;
    const auto fill = [&](Sheet &sheet) {
        for (int row = 5; row <= lastRow; row += step)
            put(sheet, 1, row, CellValue::fromNumber(row));
    };
    const int sheetsWithin = int(MaxEmployeeLines / rowsPerSheet);
    CellStore sheets;
    for (int s = 0; s < sheetsWithin; ++s) {
        Sheet &sheet = sheets.getSheet(sheets.addSheet());
        sheet.caption = u"Лист";
        fill(sheet);
    }
    Sheet &skipped = sheets.getSheet(sheets.addSheet());
    skipped.caption = u"Тальвиса"; // not loaded, so not counted
    fill(skipped);
    EXPECT_NO_THROW(checkEmployeeLineCount(sheets));

    Sheet &over = sheets.getSheet(sheets.addSheet());
    over.caption = u"Склад";
    fill(over);
    const qint64 total = qint64(sheetsWithin + 1) * rowsPerSheet;
    try {
        loadSheets(sheets);
        ADD_FAILURE() << "loaded " << total << " lines";
    } catch (const CoreError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("The workbook would give %1 employee lines, more than the %2 that can be "
                                 "loaded (the worksheet \"Лист\" alone gives %3: every row from the fifth to "
                                 "its last used row is an employee)")
                      .arg(total)
                      .arg(MaxEmployeeLines)
                      .arg(rowsPerSheet));
    }
}

TEST(dateValueText, MidnightOmitsTheTime)
{
    const struct {
        double days;
        const char *text;
    } cases[] = {
        {0, "30.12.1899"},
        {41275, "01.01.2013"},
        {41275.5, "01.01.2013 12:00:00"},
        {41275.999999999, "02.01.2013"}, // rounds to the next midnight
        {-1.25, "29.12.1899 6:00:00"},   // before day 0 the fraction is still the time of day
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateValueText(c.days), QString::fromUtf8(c.text)) << c.days;
}

TEST(cellValueText, EachKindOfValue)
{
    const struct {
        const char *name;
        CellValue value;
        const char *text;
    } cases[] = {
        {"null", CellValue(), ""},
        {"wide text", CellValue::fromWide(u"Иванов"), "Иванов"},
        {"error text", CellValue::fromAnsi("#DIV/0!"), "#DIV/0!"},
        {"8-bit text in the Russian code page", CellValue::fromAnsi("\xC8\xE2\xE0\xED\xEE\xE2"), "Иванов"},
        {"whole number", CellValue::fromNumber(14), "14"},
        {"fraction", CellValue::fromNumber(7.5), "7.5"},
        {"negative zero", CellValue::fromNumber(-0.0), "0"},
        {"fifteen digits", CellValue::fromNumber(0.1 + 0.2), "0.3"},
        {"large number", CellValue::fromNumber(123456789012.0), "123456789012"},
        {"integer", CellValue::fromInteger(-42), "-42"},
        {"boolean", CellValue::fromBoolean(false), "False"},
        {"date", CellValue::fromDate(41348.0), "15.03.2013"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cellValueText(c.value), QString::fromUtf8(c.text)) << c.name;
}

} // namespace
