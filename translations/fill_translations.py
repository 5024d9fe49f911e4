#!/usr/bin/python3
"""Fills translations/otpusk_ru.ts with the Russian of the program's English texts (the system's
and the reader's messages). The program's own Russian texts need none: without a translation the
source text is shown. Run after `cmake --build build --target update_translations`:

    /usr/bin/python3 translations/fill_translations.py
"""
import os
import re
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
TS = os.path.join(HERE, "otpusk_ru.ts")

RUSSIAN = {
    "There is no calendar for the year %1; the years available are %2":
        "Для %1 года нет производственного календаря; есть календари на %2",
    'Calendar file "%1" is not used: %2 is not a planning year':
        "Файл календаря «%1» не используется: %2 — не год планирования",
    'Calendar file "%1" is not used: %2': "Файл календаря «%1» не используется: %2",
    "'%1' is not an away limit: give a number of employees or a percentage, such as 3 or 25%":
        "«%1» — не предел отсутствующих: укажите число сотрудников или процент, например 3 или 25%",
    "--max-away needs a number of employees or a percentage, such as 3 or 25%":
        "После --max-away нужно число сотрудников или процент, например 3 или 25%",
    "'%1' is not a year; the years available are %2": "«%1» — не год; есть календари на %2",
    "unknown year %1; the years available are %2": "для %1 года нет календаря; есть календари на %2",
    "--year needs a year; the years available are %1": "После --year нужен год; есть календари на %1",
    "%1, row %2": "%1, строка %2",
    "Cannot write standard output": "Не удаётся записать в стандартный вывод",
    "Cannot read standard input": "Не удаётся прочитать стандартный ввод",
    'Cannot open file "%1". %2': "Не удаётся открыть файл «%1»: %2",
    'Cannot create file "%1". %2': "Не удаётся создать файл «%1»: %2",
    "The calendar document is not well-formed XML: %1 (line %2, column %3)":
        "Документ календаря — не правильный XML: %1 (строка %2, столбец %3)",
    'The worksheet "%1" has %2 employees; an Excel 97-2003 worksheet holds at most %3':
        "На листе «%1» %2 сотрудников, а лист Excel 97-2003 вмещает не более %3",
    'The schedule is not saved over "%1": it is the loaded workbook or its working copy':
        "График не записан поверх «%1»: это загруженная книга или её рабочая копия",
    "The worksheet %1 has more employees than an Excel 97-2003 worksheet holds":
        "На листе %1 больше сотрудников, чем вмещает лист Excel 97-2003",
    "'%1' is not a valid integer value": "«%1» — не целое число",
    "'%1' is not a valid date": "«%1» — не дата",
    "«%1»: %2": "«%1»: %2",
    # Files that are not what they claim, and limits of a load.
    "It is a directory": "Это папка",
    "It is a named pipe, not a regular file": "Это именованный канал, а не обычный файл",
    "It is a device, not a regular file": "Это устройство, а не обычный файл",
    "It is a socket, not a regular file": "Это сокет, а не обычный файл",
    "It is not a regular file": "Это не обычный файл",
    "it is not a regular file": "это не обычный файл",
    "it is larger than %1 bytes, too large for a calendar":
        "он больше %1 байт — слишком велик для календаря",
    "%1 is not a planning year between %2 and %3": "%1 — не год планирования от %2 до %3",
    'File "%1" is empty: it holds no workbook': "Файл «%1» пуст: в нём нет книги",
    "There is not enough memory to read it": "Для его чтения не хватает памяти",
    "There is not enough memory for this command": "Для этой команды не хватает памяти",
    "Cannot write to standard output. %1": "Не удаётся записать в стандартный вывод: %1",
    "record %1 at byte %2 of the workbook stream": "запись %1 на байте %2 потока книги",
    'worksheet "%1", record %2 at byte %3 of the workbook stream':
        "лист «%1», запись %2 на байте %3 потока книги",
    'worksheet "%1", row %2, record %3 at byte %4 of the workbook stream':
        "лист «%1», строка %2, запись %3 на байте %4 потока книги",
    "The workbook would give %1 employee lines, more than the %2 that can be loaded (the worksheet \"%3\" alone gives %4: every row from the fifth to its last used row is an employee)":
        "Книга дала бы %1 строк сотрудников — больше, чем можно загрузить (%2); один лист «%3» даёт %4: "
        "сотрудник — каждая строка от пятой до последней заполненной",
    # Button captions that are names of file formats.
    "PNG": "PNG",
    "PDF": "PDF",
    # The reader.
    "A BIFF record was begun inside another": "Запись BIFF начата внутри другой записи",
    "A BIFF record of more than 8224 bytes cannot be written": "Запись BIFF длиннее 8224 байт не может быть записана",
    "A name of more than 255 characters cannot be written": "Имя длиннее 255 знаков не может быть записано",
    "A text of more than 32767 characters cannot be written to a cell":
        "Текст длиннее 32767 знаков не может быть записан в ячейку",
    "Could not read the password protected file": "Файл защищён паролем и не может быть прочитан",
    "String in SST (Options byte is 0x%1) can not be processed.":
        "Строку таблицы строк (байт параметров 0x%1) не удаётся прочитать.",
    "Unexpected end of data": "Данные обрываются раньше, чем должны",
    "Cannot read file. %1": "Не удаётся прочитать файл: %1",
    "The workbook's format cannot be converted": "Формат книги не удаётся преобразовать",
    "List index out of bounds (%1)": "Индекс списка вне границ (%1)",
    "Cell value is not %1": "Значение ячейки — не %1",
    "A stream below 4096 bytes cannot be written without a mini stream":
        "Поток короче 4096 байт не может быть записан без мини-потока",
    "A stream above 2 GiB cannot be written to a version 3 compound file":
        "Поток больше 2 ГиБ не может быть записан в составной файл версии 3",
    "A compound-file stream name must have 1 to 31 characters":
        "Имя потока составного файла должно содержать от 1 до 31 знака",
    "A compound-file element name must have 1 to 31 characters":
        "Имя элемента составного файла должно содержать от 1 до 31 знака",
    "A compound-file element must lie in an earlier storage":
        "Элемент составного файла должен лежать в хранилище, описанном раньше",
    "Two elements of one compound-file storage share a name":
        "Два элемента одного хранилища составного файла носят одно имя",
    "A compound file above 4 GiB cannot be written": "Составной файл больше 4 ГиБ не может быть записан",
    "Seek before the start of a stream": "Переход за начало потока",
    "File is not valid Excel Workbook": "Файл не является правильной книгой Excel",
    "Number format index %1 is out of range": "Номер числового формата %1 вне допустимых пределов",
    "File is not an Excel file": "Файл не является файлом Excel",
    "The workbook stream ends inside a record": "Поток книги обрывается внутри записи",
    "CONTINUE record is not found in the stream": "В потоке нет ожидаемой записи CONTINUE",
    "File is not defined.": "Файл не указан.",
    "File does not exist.": "Файл не существует.",
    "WideStrings index out of bounds": "Индекс списка строк вне границ",
    "The workbook cannot be rewritten record by record: %1": "Книгу не удаётся переписать запись за записью: %1",
    "A worksheet row beyond 65536 cannot be written": "Строка листа дальше 65536-й не может быть записана",
    "A workbook needs at least one worksheet": "В книге должен быть хотя бы один лист",
    'The worksheet name "%1" cannot be written to an Excel workbook':
        "Имя листа «%1» не может быть записано в книгу Excel",
    'Two worksheets are named "%1"': "Два листа называются «%1»",
    'The worksheet "%1" has a cell beyond row 65536 or column 256':
        "На листе «%1» есть ячейка дальше 65536-й строки или 256-го столбца",
    "A workbook of more than 4000 cell formats cannot be written":
        "Книга с более чем 4000 форматов ячеек не может быть записана",
    "The workbook's zip package is damaged: %1": "Zip-пакет книги повреждён: %1",
    "The workbook's zip package holds more than %1 entries and is refused":
        "В zip-пакете книги больше %1 элементов; файл отклонён",
    'The workbook\'s zip package holds an entry with an unsafe name ("%1"): it is refused':
        "В zip-пакете книги есть элемент с небезопасным именем («%1»); файл отклонён",
    'The workbook\'s part "%1" is missing': "В книге нет части «%1»",
    'The workbook\'s part "%1" unpacks to more than %2; the file is refused':
        "Часть книги «%1» распаковывается больше чем в %2; файл отклонён",
    'The workbook\'s part "%1" expands more than %2-fold; a file packed this tightly is refused as a zip bomb':
        "Часть книги «%1» при распаковке растёт больше чем в %2 раз; столь плотно упакованный файл "
        "отклонён как zip-бомба",
    "The workbook's zip package cannot be written: %1": "Zip-пакет книги не удаётся записать: %1",
    'The workbook\'s relationship "%1" of "%2" leads to the part "%3", which is missing':
        "Связь «%1» части «%2» ведёт к части «%3», которой нет",
    'The workbook\'s relationship "%1" of "%2" leads back to "%3"; a package whose relationships go round is refused':
        "Связь «%1» части «%2» ведёт обратно к «%3»; пакет с замкнутыми связями отклонён",
    'The workbook\'s relationship target "%1" leads out of the package; it is refused':
        "Цель связи «%1» ведёт за пределы пакета; файл отклонён",
    "The workbook is in Excel's binary format (.xlsb), which is not read":
        "Книга записана в двоичном формате Excel (.xlsb), который программа не читает",
    'The workbook\'s sheet "%1" names the relationship "%2", which is missing':
        "Лист книги «%1» ссылается на связь «%2», которой нет",
    'The workbook\'s relationship "%1" leads to the part "%2" of another sheet; the package is refused':
        "Связь «%1» ведёт к части «%2» другого листа; пакет отклонён",
    'The worksheet part "%1" has a row beyond the worksheet\'s rows':
        "В части листа «%1» есть строка за пределами строк листа",
    'The worksheet part "%1" has a cell beyond the worksheet\'s columns':
        "В части листа «%1» есть ячейка за пределами столбцов листа",
    'The worksheet part "%1" has no sheetData': "В части листа «%1» нет данных листа (sheetData)",
    "The workbook has no worksheet number %1": "В книге нет листа номер %1",
    'The worksheet "%1" has a cell at %2, beyond the 1,048,576 rows and 16,384 columns a worksheet holds; the file is refused':
        "На листе «%1» есть ячейка %2 — за пределами 1 048 576 строк и 16 384 столбцов листа; файл отклонён",
    'The worksheet "%1" has a cell whose reference "%2" is not a cell reference':
        "На листе «%1» есть ячейка с адресом «%2», который не является адресом ячейки",
    'The workbook\'s part "%1" declares a document type or entities; such XML is refused':
        "Часть книги «%1» объявляет тип документа или сущности; такой XML отклонён",
    'The workbook\'s part "%1" is not well-formed XML (line %2: %3)':
        "Часть книги «%1» — не правильный XML (строка %2: %3)",
    # The system's reasons.
    "No such file or directory": "нет такого файла или папки",
    "Permission denied": "нет прав доступа",
    "Is a directory": "это папка",
    "No space left on device": "на диске нет места",
    "Read-only file system": "файловая система только для чтения",
    "File exists": "файл уже существует",
    "Device or resource busy": "устройство или ресурс заняты",
    "Input/output error": "ошибка ввода-вывода",
    "Too many open files": "открыто слишком много файлов",
    "File name too long": "слишком длинное имя файла",
    "Unknown error": "неизвестная ошибка",
    # docs: the progress of a document being written, in the window and on the terminal.
    "Writing the PDF": "Запись PDF",
    "Writing the PDF…": "Запись PDF…",
    "Writing the PDF: page %1 of %2": "Запись PDF: страница %1 из %2",
    "Cancel": "Отмена",
    "%1: page %2 of %3": "%1: страница %2 из %3",
}

# Cyrillic letters, and the numero sign that Russian captions use ("№:").
CYRILLIC = re.compile("[\u0400-\u04FF\u2116]")


def main():
    tree = ET.parse(TS)
    missing = []
    for message in tree.getroot().iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        if CYRILLIC.search(source):
            continue  # the program's own Russian text: shown as it is
        if source in RUSSIAN:
            translation.text = RUSSIAN[source]
            translation.attrib.pop("type", None)
        elif not translation.text:
            missing.append(source)
    tree.write(TS, encoding="utf-8", xml_declaration=True)
    with open(TS, "r+", encoding="utf-8") as f:
        text = f.read().replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
        f.seek(0)
        f.write(text)
        f.truncate()
    for source in missing:
        print("no translation:", source)


if __name__ == "__main__":
    main()
