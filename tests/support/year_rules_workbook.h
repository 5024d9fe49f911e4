// A workbook of 2027 whose lines stand at the boundaries of the year's rules, written for a test:
// «Цех» approved on 18 December 2026 (a day late) and drawn up after it, «Склад» approved on the
// 17th and drawn up that day; parts without a kind, of an unknown one, of 0 days, on a holiday and
// beside one, moved into the next year, additional kinds under and at their minimums, a personnel
// number on two rows; and «Журнал уведомлений» with a notice overdue, one handed over late and one
// handed over on its deadline.
#pragma once

#include "sheets/xls_writer.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace year_rules_workbook {

struct Employee {
    std::u16string name;
    std::u16string number;
    std::u16string days;
    std::u16string periods;
    std::u16string kinds;
    std::u16string basis = {};    // column 8
    std::u16string expected = {}; // column 9
};

inline xls::Worksheet department(const std::u16string &name, const std::u16string &approved,
                                 const std::u16string &drawnUp, const std::vector<Employee> &employees)
{
    xls::Worksheet sheet{name, {}, {}};
    sheet.cells = {{0, 0, u"ООО «Север»"},
                   {1, 0, u"ГРАФИК ОТПУСКОВ № 7 на 2027 год"},
                   {1, 5, u"УТВЕРЖДАЮ: Директор ________ И.И. Петров"},
                   {1, 9, approved},
                   {2, 0, u"Дата составления"},
                   {2, 1, drawnUp},
                   {3, 0, u"№"}};
    std::uint32_t row = 4;
    for (const Employee &e : employees) {
        sheet.cells.push_back({row, 0, std::u16string(1, char16_t(u'0' + row - 3))});
        sheet.cells.push_back({row, 1, u"Слесарь"});
        sheet.cells.push_back({row, 2, e.name});
        sheet.cells.push_back({row, 3, e.number});
        sheet.cells.push_back({row, 4, e.days});
        sheet.cells.push_back({row, 5, e.periods});
        if (!e.basis.empty())
            sheet.cells.push_back({row, 7, e.basis});
        if (!e.expected.empty())
            sheet.cells.push_back({row, 8, e.expected});
        sheet.cells.push_back({row, 9, e.kinds});
        ++row;
    }
    return sheet;
}

// Writes it into folder and returns its path.
inline QString write(const QString &folder)
{
    xls::Workbook workbook;
    workbook.sheets.push_back(department(
        u"Цех", u"18.12.2026", u"19.12.2026",
        {
            {u"Акимов А.А.", u"0101", u"28 3", u"12.01.2027-08.02.2027 01.06.2027-03.06.2027", u"Основной"},
            {u"Белов Б.Б.", u"0102", u"28 3", u"12.01.2027-08.02.2027 01.06.2027-03.06.2027", u"Основной Учебный"},
            {u"Власов В.В.", u"0103", u"28 0", u"12.01.2027-08.02.2027 01.06.2027", u"Основной Дополн"},
            {u"Громов Г.Г.", u"0104", u"14 14", u"04.11.2027-17.11.2027 01.03.2027-14.03.2027", u"Основной Основной"},
            {u"Дронов Д.Д.", u"0105", u"14 14", u"05.11.2027-18.11.2027 01.03.2027-14.03.2027", u"Основной Основной"},
            {u"Ершов Е.Е.", u"0106", u"28", u"01.12.2027-28.12.2027", u"Основной",
             u"Заявление работника № 5 от 01.11.2027", u"10.01.2028"},
            {u"Жаров Ж.Ж.", u"0107", u"28 2 6", u"12.01.2027-08.02.2027 01.06.2027-02.06.2027 01.07.2027-06.07.2027",
             u"Основной Ненорм Вредность"},
            {u"Зуев З.З.", u"0108", u"28 3 7", u"12.01.2027-08.02.2027 01.06.2027-03.06.2027 01.07.2027-07.07.2027",
             u"Основной Ненорм Вредность"},
        }));
    workbook.sheets.push_back(department(u"Склад", u"17.12.2026", u"17.12.2026",
                                         {
                                             {u"Ильин И.И.", u"0101", u"28", u"12.01.2027-08.02.2027", u"Основной"},
                                         }));
    xls::Worksheet notices{u"Журнал уведомлений", {}, {}};
    const std::vector<std::vector<std::u16string>> rows{
        {u"№", u"Лист", u"Таб. номер", u"Ф.И.О.", u"Часть", u"Начало отпуска", u"Дней", u"Вид отпуска",
         u"Вручить не позднее", u"Вручено", u"Аннулировано"},
        {u"1", u"Цех", u"0101", u"Акимов А.А.", u"1", u"12.01.2027", u"28", u"Основной", u"29.12.2026", u"", u""},
        {u"2", u"Цех", u"0102", u"Белов Б.Б.", u"1", u"12.01.2027", u"28", u"Основной", u"29.12.2026", u"30.12.2026",
         u""},
        {u"3", u"Цех", u"0103", u"Власов В.В.", u"1", u"12.01.2027", u"28", u"Основной", u"29.12.2026", u"29.12.2026",
         u""},
    };
    for (std::uint32_t r = 0; r < rows.size(); ++r)
        for (std::uint16_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                notices.cells.push_back({r, c, rows[r][c]});
    workbook.sheets.push_back(notices);
    const QString path = QDir(folder).filePath(QStringLiteral("правила.xls"));
    const std::vector<std::uint8_t> bytes = xls::writeXls(workbook);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    return path;
}

} // namespace year_rules_workbook
