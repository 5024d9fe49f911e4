// What the document tests share: a workbook built in memory the way a personnel officer lays one
// out, its schedule and texts, the 2013 calendar, a Qt Gui application for painting, and
// pdftotext.
#pragma once

#include "calendar/calendar_documents.h"
#include "calendar/production_calendar.h"
#include "documents/workbook_texts.h"
#include "import/load_xls.h"
#include "sheets/cell_store.h"

#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDate &date, std::ostream *out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

inline const ProductionCalendar &calendar2013()
{
    static const ProductionCalendar calendar = [] {
        ProductionCalendar built;
        built.build(2013, CalendarDocuments::builtIn2013());
        return built;
    }();
    return calendar;
}

// QPdfWriter and the fonts need a Gui application; the tests run on the offscreen platform.
inline void ensureGuiApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "documents_tests";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

// A worksheet row: column (from 1) to text.
using FixtureRow = std::vector<std::pair<int, QString>>;

inline void putRow(Sheet &sheet, int row, const FixtureRow &cells)
{
    for (const auto &[column, text] : cells)
        sheet.cells.setCell(column - 1, row - 1, CellValue::fromWide(text.toStdU16String()), CellAlignment::Left, -1,
                            CellType::String);
}

// Two departments with the headings of a real schedule and the skipped summary sheet between them.
inline void buildSchedule(CellStore &sheets)
{
    Sheet &office = sheets.getSheet(sheets.addSheet());
    office.caption = u"Отдел";
    putRow(office, 1, {{1, "ООО «Север»"}, {9, "Форма по ОКУД"}, {10, "0301020"}});
    putRow(office, 2, {{1, "ГРАФИК ОТПУСКОВ № 7-К на 2013 год"}, {6, "УТВЕРЖДАЮ: Директор ________ И.И. Петров"}});
    // The approval's date as a date cell, as a spreadsheet program stores a typed date.
    office.cells.setCell(9, 1, CellValue::fromDate(41255), CellAlignment::Left, -1, CellType::DateTime);
    putRow(office, 3, {{1, "ОКПО 12345678"}, {6, "Мнение профсоюзного комитета от 10.12.2012 № 4 учтено"}});
    putRow(office, 4, {{1, "№"}, {2, "Должность"}, {3, "ФИО"}});
    // Columns 8 and 9 a line per part: the May part moved to 1 June.
    putRow(office, 5,
           {{1, "1"},
            {2, "Инженер"},
            {3, "Иванов Иван Иванович"},
            {4, "101"},
            {5, "28 7"},
            {6, "02.05.2013-30.05.2013 08.03.2013-14.03.2013"},
            {7, "03.05.2013"},
            {8, "Заявление от 20.04.2013\n"},
            {9, "01.06.2013\n"},
            {10, "Основной Дополн"}});
    putRow(office, 6, {{2, "Техник"}, {3, "Петрова Анна"}, {4, "102"}, {5, "abc"}, {6, "01.07.2013-14.07.2013"}});
    putRow(office, 7, {});
    putRow(office, 8, {{2, "Начальник отдела кадров ________ Л.П. Гусева"}});

    Sheet &summary = sheets.getSheet(sheets.addSheet());
    summary.caption = u"Тальвиса";
    putRow(summary, 1, {{1, "Сводка"}});

    Sheet &store = sheets.getSheet(sheets.addSheet());
    store.caption = u"Склад";
    putRow(store, 1, {{1, "ООО «Север»"}});
    putRow(store, 5,
           {{1, "1"},
            {2, "Кладовщик"},
            {3, "Сидоров Олег"},
            {4, "201"},
            {5, "14"},
            {6, "24.12.2012-09.01.2013"},
            {10, "Основной"}});
}

struct BuiltSchedule {
    Schedule schedule;
    WorkbookTexts texts;
};

inline BuiltSchedule builtSchedule()
{
    CellStore sheets;
    buildSchedule(sheets);
    return {loadSheets(sheets).schedule, collectWorkbookTexts(sheets)};
}

// pdftotext's text of a PDF, in the given mode ("-layout", "-raw"); empty when it cannot run.
inline QString pdfText(const QString &pdfPath, const QString &mode = QStringLiteral("-layout"))
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
