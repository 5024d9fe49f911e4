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
    # lead: an in-place save of a workbook whose bytes were not kept
    'The workbook "%1" is too large to be saved into; save the schedule into a new workbook instead':
        "Книга «%1» слишком велика, чтобы записать график в неё; запишите график в новую книгу",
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
    # keys: the key table, the «Клавиши» list, the search on the list, the file dialogs, the
    # words of the checks' codes.
    "This list of keys": "Этот список клавиш",
    "The next or the previous control of the page": "Следующий или предыдущий элемент страницы",
    "Press the button or the link that has the focus": "Нажать кнопку или ссылку, на которой фокус",
    "Open a workbook": "Открыть книгу",
    "Save the schedule into a workbook": "Записать график в книгу",
    "Save as…": "Записать как…",
    "Recalculate every period": "Рассчитать все записи",
    "Check the schedule against the labour rules": "Проверить график по Трудовому кодексу",
    "Who is away when": "Кто когда в отпуске",
    "Print the schedule (form T-7)": "Печать графика отпусков (форма Т-7)",
    "Find an employee by name or personnel number on every worksheet":
        "Найти сотрудника по ФИО или табельному номеру на всех листах",
    "The next employee found": "Следующий найденный сотрудник",
    "The previous employee found": "Предыдущий найденный сотрудник",
    "From the search field back to the list": "Из поля поиска — обратно к списку",
    "Open the card of the selected or the found employee": "Открыть карточку выбранного или найденного сотрудника",
    "Letters or digits typed in the list start a search": "Буквы или цифры, набранные в списке, начинают поиск",
    "Save the changes": "Сохранить изменения",
    "Cancel the changes, or back to the list when there are none":
        "Отменить изменения, а если их нет — вернуться к списку",
    "The next employee": "Следующий сотрудник",
    "The previous employee": "Предыдущий сотрудник",
    "Add a row to the periods (in their grid)": "Добавить строку периодов (в таблице периодов)",
    "Delete the row of the periods (in their grid)": "Удалить строку периодов (в таблице периодов)",
    "The framed day of the calendar starts the current period": "Выделенный день календаря — начало текущего периода",
    "Back to the list": "Вернуться к списку",
    "Open the card of the finding's employee": "Открыть карточку сотрудника, о котором замечание",
    "A year across": "Масштаб: год",
    "Half a year across": "Масштаб: полгода",
    "A quarter across": "Масштаб: квартал",
    "A month across": "Масштаб: месяц",
    "A…Z, 0…9": "А…Я, 0…9",
    "Anywhere in the window": "Везде в окне",
    "The list of employees": "Список сотрудников",
    "The employee's card": "Карточка сотрудника",
    "The check of the schedule": "Проверка графика",
    "The overview": "Обзор",
    "Keys": "Клавиши",
    "Key": "Клавиша",
    "What it does": "Что делает",
    "Name or personnel number": "ФИО или табельный номер",
    "not found": "не найдено",
    "%1 of %2": "%1 из %2",
    "All files (*)": "Все файлы (*)",
    "Folder": "Папка",
    "Drive": "Диск",
    "Unknown": "Неизвестно",
    "B": "Б",
    "KiB": "КиБ",
    "MiB": "МиБ",
    "GiB": "ГиБ",
    "TiB": "ТиБ",
    "PiB": "ПиБ",
    "EiB": "ЭиБ",
    "Kind of finding": "Вид замечания",
    "day count not a whole number": "число дней не целое",
    "no valid start date": "нет верной даты начала",
    "no day count": "не указано число дней",
    "no end within the calendar": "нет конца в календаре",
    "before the planning year": "до года планирования",
    "after the planning year": "после года планирования",
    "periods overlap": "периоды пересекаются",
    "basic leave below the norm": "основной отпуск меньше нормы",
    "no part of 14 days": "нет части в 14 дней",
    "more away than the limit": "в отпуске больше допустимого",
    # For the code of an employee row without a name, once the checks give it.
    "no full name": "нет ФИО",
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
    # rows: the rows that hold no employee, the table's last row, the card's typed counts and starts.
    "personnel No. %1": "таб. № %1",
    "vacation days, dates or kinds are given, but no full name": "указаны дни, даты или вид отпуска, но нет ФИО",
    "row %1 gives vacation days, dates or kinds but neither a full name nor a personnel number, so it is not "
    "counted as an employee":
        "в строке %1 указаны дни, даты или вид отпуска, но нет ни ФИО, ни табельного номера, поэтому она не "
        "считается сотрудником",
    "Worksheet «%1»: row %2 and the rows below it are not loaded: %3 blank rows part them from the table above. "
    "The save leaves them as they are.":
        "Лист «%1»: строка %2 и строки ниже не загружены — от таблицы над ними их отделяют пустые строки (%3). "
        "При записи они остаются как были.",
    "The worksheet %1 has more rows than an Excel 2007 worksheet holds (1,048,576)":
        "На листе %1 больше строк, чем вмещает лист Excel 2007 (1 048 576)",
    "Type the start as dd.mm.yyyy, or click its day in the calendar":
        "Введите дату начала (дд.мм.гггг) или щёлкните её день в календаре",
    "Period %1: %2 is outside the production calendar, which runs from %3 to %4; the period is left as it was.":
        "Период %1: %2 — вне производственного календаря (с %3 по %4); период оставлен как был.",
    "Period %1: «%2» is no day count: a period has one day or more. The period is left as it was: %3":
        "Период %1: «%2» — не число дней: в периоде не меньше одного дня. Период оставлен как был: %3",
    # save: the workbook written where it was opened, the question before unsaved work is dropped,
    # the workbook changed on disk since it was loaded.
    "Save Workbook": "Записать",
    "Save Workbook As…": "Записать как…",
    "Save the schedule into the workbook that is open": "Записать график в открытую книгу",
    "Save the schedule into a copy of the workbook under another name":
        "Записать график в копию книги под другим именем",
    'Save the changes to "%1"?': "Сохранить изменения в «%1»?",
    "Save": "Сохранить",
    "Don't Save": "Не сохранять",
    "Cancel": "Отмена",
    "There are changes not yet saved into the workbook": "Есть изменения, ещё не записанные в книгу",
    "• changes not saved": "• изменения не записаны",
    'The workbook "%1" was changed on disk after it was opened (by another program or in another window).\nWrite the schedule over it?':
        "Книга «%1» изменена на диске после того, как её открыли (другой программой или в другом окне).\n"
        "Записать график поверх неё?",
    'The workbook "%1" was changed on disk after it was loaded: it is not written over':
        "Книга «%1» изменена на диске после загрузки: она не перезаписана",
    'Saved: %1 employees, %2 worksheets; the previous version is in "%3".':
        "Записано: сотрудников — %1, листов — %2; прежняя версия — в «%3».",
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
    # faithful: the save's read-back, calendars not of their year, the system's reasons by error
    # number, an unknown subcommand and a window without a display.
    "The schedule was not saved: the workbook as written cannot be read back (%1). Nothing was written or replaced.":
        "График не записан: записанную книгу не удалось прочитать заново (%1). Ничего не записано и не заменено.",
    "The schedule was not saved: read back, the workbook as written differs from the list (%1). Nothing was written or replaced.":
        "График не записан: записанная книга, прочитанная заново, расходится со списком (%1). Ничего не записано "
        "и не заменено.",
    'worksheet "%1", row %2': "лист «%1», строка %2",
    'worksheet "%1", rows %2': "лист «%1», строки %2",
    "%1 and %2 more": "%1 и ещё %2",
    "(no name)": "(без имени)",
    'the worksheet "%1" is missing': "нет листа «%1»",
    'a worksheet "%1" is added': "лишний лист «%1»",
    "it gives the date %1, which is not among the days of the calendar of %2 (%3 to %4)":
        "в нём дата %1 — вне дней календаря %2 года (с %3 по %4)",
    "it gives no date of %1": "в нём нет ни одной даты %1 года",
    'Calendar file "%1" is not used: %2; the program\'s own calendar of %3 is used instead':
        "Файл календаря «%1» не используется: %2; вместо него действует встроенный календарь %3 года",
    "'%1' is not a subcommand; usage: otpusk [FILE] or otpusk SUBCOMMAND ARGUMENTS, the subcommands being %2":
        "«%1» — не подкоманда; вызов: otpusk [ФАЙЛ] или otpusk ПОДКОМАНДА АРГУМЕНТЫ, подкоманды: %2",
    "Operation not permitted": "операция не разрешена",
    "No such device or address": "нет такого устройства или адреса",
    "Resource temporarily unavailable": "ресурс временно недоступен",
    "Cannot allocate memory": "не хватает памяти",
    "Invalid cross-device link": "файл нельзя перенести на другое устройство",
    "No such device": "нет такого устройства",
    "Not a directory": "это не папка",
    "Invalid argument": "недопустимый аргумент",
    "Too many open files in system": "в системе открыто слишком много файлов",
    "Text file busy": "файл занят",
    "File too large": "файл слишком велик",
    "Broken pipe": "канал закрыт",
    "Too many levels of symbolic links": "слишком много уровней символьных ссылок",
    "Disk quota exceeded": "превышена дисковая квота",
    "Value too large for defined data type": "значение слишком велико для типа данных",
    "The window needs a display, and there is none (neither DISPLAY nor WAYLAND_DISPLAY is set). The subcommands run without one: %1":
        "Окну нужен дисплей, а его нет (не заданы ни DISPLAY, ни WAYLAND_DISPLAY). Подкоманды работают и без "
        "него: %1",
    'The worksheet "%1" is damaged: its rows %2 to %3 stand after the record that ends it. They are loaded, but other programs may not show them; a save writes them in their place.':
        "Лист «%1» повреждён: его строки с %2 по %3 стоят после записи, которой лист кончается. Они загружены, "
        "но другие программы могут их не показать; при записи они встанут на своё место.",
    "The window needs a display, and the one named cannot be reached (%1). The subcommands run without one: %2":
        "Окну нужен дисплей, а указанный недоступен (%1). Подкоманды работают и без него: %2",
    # store: the schedule store's addresses, refusals and conflicts, and its subcommands.
    "%1; --replace replaces it": "%1; чтобы заменить его, укажите --replace",
    '"%1" names no schedule: write STORE#NAME': "В «%1» не указан график: напишите ХРАНИЛИЩЕ#ИМЯ",
    '"%1" is not a role\'s name the program gives rights to':
        "«%1» — не имя роли, которой программа даёт права",
    'The server has no role "%1"': "На сервере нет роли «%1»",
    'The store "%1" is on a network file system (%2). SQLite cannot lock a database file safely there, and two '
    "people saving at once could corrupt the schedule. Keep the file on this computer's own disk, or share the "
    "schedule through a PostgreSQL server (postgresql://SERVER/DATABASE#NAME).":
        "Хранилище «%1» лежит в сетевой файловой системе (%2). SQLite не может надёжно блокировать там файл базы, "
        "и два одновременных сохранения могут испортить график. Держите файл на собственном диске компьютера "
        "или ведите общий график на сервере PostgreSQL (postgresql://СЕРВЕР/БАЗА#ИМЯ).",
    'The schedule is no longer in the store "%1"': "Графика больше нет в хранилище «%1»",
    "A row of the schedule is no longer in the store: the schedule was imported anew after it was opened. Open it again":
        "Строки графика больше нет в хранилище: после открытия график импортировали заново. Откройте его ещё раз",
    "%1 was changed by someone else after it was shown; nothing is saved. Compare the two versions and choose":
        "%1: запись изменил кто-то другой после того, как она была показана; ничего не сохранено. "
        "Сравните две версии и выберите",
    "The row": "Строка",
    "%1 rows were changed by someone else after they were shown; nothing is saved. Compare the versions and choose":
        "Строк, изменённых кем-то другим после показа: %1; ничего не сохранено. Сравните версии и выберите",
    'You may not change the rows of the department "%1": it is not given to you. Nothing is saved':
        "Вы не можете менять строки подразделения «%1»: оно вам не поручено. Ничего не сохранено",
    "A row cannot exchange places with itself": "Строку нельзя поменять местами с ней самой",
    "Only rows of one worksheet exchange places": "Местами меняются только строки одного листа",
    'The store "%1" already holds a schedule "%2"': "В хранилище «%1» уже есть график «%2»",
    "A schedule in a store needs a name: write STORE#NAME": "Графику в хранилище нужно имя: напишите ХРАНИЛИЩЕ#ИМЯ",
    'The store "%1" was written by a later version of the program (its tables are at version %2, this program '
    "knows %3): update the program":
        "Хранилище «%1» записано более новой версией программы (его таблицы версии %2, эта программа знает %3): "
        "обновите программу",
    "Cannot bring the store's tables to version %1: %2": "Не удаётся перевести таблицы хранилища на версию %1: %2",
    "A store's address must not hold a password: the program keeps no password. Put it in ~/.pgpass or a service "
    "file, or let the program ask for it":
        "В адресе хранилища не должно быть пароля: программа паролей не хранит. Запишите его в ~/.pgpass или "
        "файл служб либо дайте программе спросить его",
    '"%1" is not a PostgreSQL address: %2': "«%1» — не адрес PostgreSQL: %2",
    '"%1" is not a port number': "«%1» — не номер порта",
    'The PostgreSQL address has "%1", which the program does not pass on; it takes %2':
        "В адресе PostgreSQL есть «%1», а программа его не передаёт; она принимает %2",
    'The SQLite address "%1" names no file: write sqlite:PATH#NAME':
        "В адресе SQLite «%1» не указан файл: напишите sqlite:ПУТЬ#ИМЯ",
    '"%1" is not a store\'s address: write sqlite:PATH#NAME or postgresql://SERVER/DATABASE#NAME':
        "«%1» — не адрес хранилища: напишите sqlite:ПУТЬ#ИМЯ или postgresql://СЕРВЕР/БАЗА#ИМЯ",
    'The PostgreSQL address\'s %1 holds a ";", which cannot be passed to the server':
        "В параметре %1 адреса PostgreSQL есть «;», его нельзя передать серверу",
    "Qt's %1 driver is not installed (Debian's package %2)": "Драйвер Qt %1 не установлен (пакет Debian %2)",
    'The store "%1" is not a file': "Хранилище «%1» — не файл",
    'There is no store "%1"': "Хранилища «%1» нет",
    'Cannot create the store "%1": %2': "Не удаётся создать хранилище «%1»: %2",
    'Cannot open the store "%1": %2': "Не удаётся открыть хранилище «%1»: %2",
    'The store "%1": %2': "Хранилище «%1»: %2",
    'The store "%1" holds no schedule "%2"': "В хранилище «%1» нет графика «%2»",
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
