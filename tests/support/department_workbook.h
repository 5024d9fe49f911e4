// A workbook of three departments as an officer heads them, written for a test: «Цех» and «Гараж»
// with their schedules' numbers (№ 21, № 23), «Склад» with none in its title, all approved on
// 10.12.2026; one employee each, with a vacation in March 2027.
#pragma once

#include "sheets/xls_writer.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace department_workbook {

// Writes it into folder and returns its path.
inline QString write(const QString &folder)
{
    xls::Workbook workbook;
    const auto department = [&](const std::u16string &name, const std::u16string &title, const std::u16string &employee,
                                const std::u16string &number, const std::u16string &period) {
        xls::Worksheet sheet{name, {}, {}};
        sheet.cells = {{0, 0, u"ООО «Север»"}, {1, 0, title},    {1, 5, u"УТВЕРЖДАЮ: Директор ________ И.И. Петров"},
                       {1, 9, u"10.12.2026"},  {3, 0, u"№"},     {4, 0, u"1"},
                       {4, 1, u"Кладовщик"},   {4, 2, employee}, {4, 3, number},
                       {4, 4, u"14"},          {4, 5, period},   {4, 9, u"Основной"}};
        workbook.sheets.push_back(sheet);
    };
    department(u"Цех", u"ГРАФИК ОТПУСКОВ № 21 на 2027 год", u"Орлов Дмитрий Васильевич", u"0101",
               u"15.03.2027-28.03.2027");
    department(u"Склад", u"ГРАФИК ОТПУСКОВ на 2027 год", u"Сидоров Олег Петрович", u"0201", u"08.03.2027-21.03.2027");
    department(u"Гараж", u"ГРАФИК ОТПУСКОВ № 23 на 2027 год", u"Жуков Леонид Павлович", u"0301",
               u"10.03.2027-23.03.2027");
    const QString path = QDir(folder).filePath(QStringLiteral("отделы.xls"));
    const std::vector<std::uint8_t> bytes = xls::writeXls(workbook);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
    return path;
}

} // namespace department_workbook
