<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbsenceChart</name>
    <message>
        <source>%1: в отпуске %2 из %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>
… и ещё %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Период %1: %2–%3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(без вида)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, дней: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 пересекается с другим периодом сотрудника</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>пн</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>вт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ср</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>чт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>пт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>сб</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>вс</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отпуска подразделения</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AbsenceChartPainter</name>
    <message>
        <source>пересечение</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>выходной</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>праздник</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>В отпуске</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CalendarCache</name>
    <message>
        <source>There is no calendar for the year %1; the years available are %2</source>
        <translation>Для %1 года нет производственного календаря; есть календари на %2</translation>
    </message>
</context>
<context>
    <name>CalendarDocuments</name>
    <message>
        <source>Calendar file "%1" is not used: %2</source>
        <translation>Файл календаря «%1» не используется: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, too large for a calendar</source>
        <translation>он больше %1 байт — слишком велик для календаря</translation>
    </message>
    <message>
        <source>%1 is not a planning year between %2 and %3</source>
        <translation>%1 — не год планирования от %2 до %3</translation>
    </message>
</context>
<context>
    <name>CardCalendarModel</name>
    <message>
        <source>Пн</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Вт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ср</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Чт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Пт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>СБ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ВС</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, сокращённый день</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, выходной</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, праздник</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, рабочий день</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>; отпуск: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CardMessages</name>
    <message>
        <source>Период %1: %2 дн. от %3 не умещаются в производственный календарь — период оставлен как был.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>число дней не задано.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 дн.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Период %1 пересчитан по производственному календарю: %2, записано %3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>без дат</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Периоды %1 пересчитаны по производственному календарю: записаны другие даты.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Расчёт по производственному календарю дополнил запись (вид отпуска, число периодов).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 «Сохр.» — записать, «Отмена» — оставить как было.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Период %1: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CardPage</name>
    <message>
        <source>Период %1: число дней не задано. Введите его в столбце «Дни», затем выберите день начала.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Период %1: число дней «%2» — не целое число. Введите его заново в столбце «Дни»; период не изменён.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Период %1: «%2» — не число дней. Число дней вводится цифрами; %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>число дней не задано.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>оставлено %1 дн.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 дн. от %2 не умещаются в производственный календарь</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 дн. — слишком много</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Период %1: %2 — период оставлен как был: %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(без вида)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>без дат</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, %1 дн.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Показаны записанные даты; по производственному календарю они другие. Пересчитает их любая правка карточки или «Расчёт» в списке.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Расчет</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Подразделение :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Подразделение</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Таб № :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Таб№</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ФИО :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ФИО</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Должн Проф :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Должн Проф</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Всего :</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Дни: введите число дней; правая кнопка мыши: вид отпуска, добавить или удалить строку</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Добавить строку</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Удалить строку</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Апрель – март следующего года</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Январь – декабрь</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Предыдущий сотрудник</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Пред.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Следующий сотрудник</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>След.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить изменения</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохр.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Вернуться к списку</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Список</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Проверка</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Проверка графика</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>К списку</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Вернуться к списку сотрудников</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Основной отпуск не меньше, дн.:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сколько дней основного отпуска в году положено каждому (ст. 115 ТК РФ: 28)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>На листе</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>в отпуске одновременно не больше</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>без ограничения</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Число сотрудников (3) или доля сотрудников листа (25%); пусто — без ограничения</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Замечаний нет</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Замечаний: %1, сотрудников с замечаниями: %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>'%1' is not an away limit: give a number of employees or a percentage, such as 3 or 25%</source>
        <translation>«%1» — не предел отсутствующих: укажите число сотрудников или процент, например 3 или 25%</translation>
    </message>
    <message>
        <source>--max-away needs a number of employees or a percentage, such as 3 or 25%</source>
        <translation>После --max-away нужно число сотрудников или процент, например 3 или 25%</translation>
    </message>
    <message>
        <source>'%1' is not a year; the years available are %2</source>
        <translation>«%1» — не год; есть календари на %2</translation>
    </message>
    <message>
        <source>unknown year %1; the years available are %2</source>
        <translation>для %1 года нет календаря; есть календари на %2</translation>
    </message>
    <message>
        <source>--year needs a year; the years available are %1</source>
        <translation>После --year нужен год; есть календари на %1</translation>
    </message>
    <message>
        <source>Cannot read standard input</source>
        <translation>Не удаётся прочитать стандартный ввод</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>There is not enough memory for this command</source>
        <translation>Для этой команды не хватает памяти</translation>
    </message>
    <message>
        <source>Cannot write to standard output. %1</source>
        <translation>Не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1: страница %2 из %3</translation>
    </message>
</context>
<context>
    <name>DocumentProgressDialog</name>
    <message>
        <source>Writing the PDF</source>
        <translation>Запись PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Writing the PDF…</source>
        <translation>Запись PDF…</translation>
    </message>
    <message>
        <source>Writing the PDF: page %1 of %2</source>
        <translation>Запись PDF: страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>EntitlementModel</name>
    <message>
        <source>Начало</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Окончание</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Вид отпуска</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Дни</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Число дней не задано</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Период начинается до %1 года: он не рассчитывается для этого года и не отмечен в календаре</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Не удаётся открыть файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Не удаётся создать файл «%1»: %2</translation>
    </message>
    <message>
        <source>File "%1" is empty: it holds no workbook</source>
        <translation>Файл «%1» пуст: в нём нет книги</translation>
    </message>
    <message>
        <source>It is a directory</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>record %1 at byte %2 of the workbook stream</source>
        <translation>запись %1 на байте %2 потока книги</translation>
    </message>
    <message>
        <source>worksheet "%1", record %2 at byte %3 of the workbook stream</source>
        <translation>лист «%1», запись %2 на байте %3 потока книги</translation>
    </message>
    <message>
        <source>worksheet "%1", row %2, record %3 at byte %4 of the workbook stream</source>
        <translation>лист «%1», строка %2, запись %3 на байте %4 потока книги</translation>
    </message>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Для его чтения не хватает памяти</translation>
    </message>
</context>
<context>
    <name>FindingsModel</name>
    <message>
        <source>Лист</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Строка</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сотрудник</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Код</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Замечание</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source> Ном</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Таб</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> ФИО , должность</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Период отпуска</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  Вид отпуска</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Дни</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Всего</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ListPage</name>
    <message>
        <source>Главная</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Выбрать файл</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Подразделение</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Переместить вверх</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Переместить вниз</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Рассчитать все записи</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Расчёт</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Записать в файл Excel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Запись</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Кто когда в отпуске (Ctrl+G)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Обзор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Год:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Год планирования</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Оставить год как есть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Оставить даты как есть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Год планирования изменён на %1: даты окончания в списке остались от прежнего года.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Пересчитать для %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Открыть папку</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Большинство отпусков в этой книге начинается в %1 году, а расчёт идёт по календарю %2 года.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Перейти на %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Проверить график по Трудовому кодексу</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Проверка</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Печать графика отпусков (Ctrl+P) и уведомлений о начале отпуска</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LoadXls</name>
    <message>
        <source>The workbook would give %1 employee lines, more than the %2 that can be loaded (the worksheet "%3" alone gives %4: every row from the fifth to its last used row is an employee)</source>
        <translation>Книга дала бы %1 строк сотрудников — больше, чем можно загрузить (%2); один лист «%3» даёт %4: сотрудник — каждая строка от пятой до последней заполненной</translation>
    </message>
    <message>
        <source>Лист «%1», строка %2, столбец %3: значений больше пяти (%4), загружены первые пять; не вошли: %5</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Январь</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Февраль</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Март</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Апрель</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Май</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Июнь</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Июль</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Август</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сентябрь</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Октябрь</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ноябрь</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Декабрь</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Тальвиса</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Планирование отпусков   вер.1.0.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Тальвиса %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Свернуть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Х</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Справка:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>о программе «Тальвиса»</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Выбрать файл</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Записать в файл Excel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Не удалось открыть папку «%1»: не найдена программа для просмотра папок.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Не удалось открыть «%1»: не найден браузер.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Не удалось открыть «%1»: не найдена программа для таких файлов.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Книги Excel (*.xls *.xlsx)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Чтение %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>В книге «%1» нет листов с графиком: лист «%2» программа не читает.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Книги Excel (*.xlsx)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Книги Excel 97-2003 (*.xls)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Файл «%1» уже существует.
Заменить его?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Не все календари пользователя удалось прочитать:
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Внутренняя ошибка программы</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, строка %2, %3: %4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить обзор</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NoticesDialog</name>
    <message>
        <source>Уведомления о начале отпуска</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Отпуска, начинающиеся с</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>по</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Организация:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Руководитель кадровой службы:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Вручить до</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сотрудник</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Подразделение</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Начало</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Окончание</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Дней</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Просмотр…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Печать…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить уведомления</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 — просрочено</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Уведомление следовало вручить не позднее %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>В выбранный период отпусков нет.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Уведомлений: %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Уведомлений: %1, из них просрочено: %2.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OverviewExport</name>
    <message>
        <source>В подразделении %1 сотрудников: это слишком много для одной картинки. Сохраните обзор в PDF.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Не удалось построить картинку обзора</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>стр. %1 из %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Год</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Полгода</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Квартал</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Месяц</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сколько дней видно по ширине</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Сохранить обзор картинкой</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Сохранить обзор для печати</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Список</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Вернуться к списку (Esc)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: отпуска %2 года</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сотрудников: %1. В %2 году никто не в отпуске.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сотрудников: %1. Больше всего в отпуске одновременно: %2 (%3)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>. Допустимо %1, превышено в %2 дн.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>. Допустимо %1, не превышено.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Картинки PNG (*.png)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Обзор</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Масштаб:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PrintMenu</name>
    <message>
        <source>График отпусков (форма Т-7)…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Уведомления о начале отпуска…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProductionCalendar</name>
    <message>
        <source>The calendar document is not well-formed XML: %1 (line %2, column %3)</source>
        <translation>Документ календаря — не правильный XML: %1 (строка %2, столбец %3)</translation>
    </message>
</context>
<context>
    <name>RecalcReport</name>
    <message>
        <source>%1, строка %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Рассчитано сотрудников: %1 из %2, с замечаниями: %3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Не удалось рассчитать:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RunWindow</name>
    <message>
        <source>Тальвиса</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScheduleCheck</name>
    <message>
        <source>Лист «%1»: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>сотрудника</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>сотрудников</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>части</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>частей</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>число дней периода %1 («%2») не является целым числом</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>у периода %1 на %2 дн. не указана дата начала</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>у периода %1 на %2 дн. неверная дата начала «%3»</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>у периода %1 с %2 не указано число дней</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>период %1 с %2 на %3 дн. не заканчивается в пределах производственного календаря</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>период %1 начинается %2, до начала %3 года</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>период %1 начинается %2, после конца %3 года</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>периоды %1 (%2) и %3 (%4) пересекаются</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>основной отпуск составляет %1 дн., меньше %2 дн.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>отпуск разделён на %1, и ни одна из них не составляет 14 дней</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 в отпуске одновременно %2 из %3, допустимо не больше %4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>с %1 по %2 в отпуске одновременно до %3 из %4, допустимо не больше %5</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>The worksheet "%1" has %2 employees; an Excel 97-2003 worksheet holds at most %3</source>
        <translation>На листе «%1» %2 сотрудников, а лист Excel 97-2003 вмещает не более %3</translation>
    </message>
    <message>
        <source>The schedule is not saved over "%1": it is the loaded workbook or its working copy</source>
        <translation>График не записан поверх «%1»: это загруженная книга или её рабочая копия</translation>
    </message>
</context>
<context>
    <name>SchedulePrintDialog</name>
    <message>
        <source>дд.мм.гггг</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>График отпусков (форма Т-7)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Организация и документ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Наименование:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>по ОКПО:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Номер документа:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Дата составления:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>На год:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Мнение профсоюзной организации учтено</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>от:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>№:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>УТВЕРЖДАЮ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Должность:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Расшифровка подписи:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Дата:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Руководитель кадровой службы</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Листы</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Все листы</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Только лист «%1»</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Просмотр…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Печать…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Сохранить график отпусков</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Дата составления</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Мнение профсоюзной организации от</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Дата утверждения</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Строк в графике: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
</context>
<context>
    <name>SheetsError</name>
    <message>
        <source>A BIFF record was begun inside another</source>
        <translation>Запись BIFF начата внутри другой записи</translation>
    </message>
    <message>
        <source>A BIFF record of more than 8224 bytes cannot be written</source>
        <translation>Запись BIFF длиннее 8224 байт не может быть записана</translation>
    </message>
    <message>
        <source>A name of more than 255 characters cannot be written</source>
        <translation>Имя длиннее 255 знаков не может быть записано</translation>
    </message>
    <message>
        <source>A text of more than 32767 characters cannot be written to a cell</source>
        <translation>Текст длиннее 32767 знаков не может быть записан в ячейку</translation>
    </message>
    <message>
        <source>Could not read the password protected file</source>
        <translation>Файл защищён паролем и не может быть прочитан</translation>
    </message>
    <message>
        <source>String in SST (Options byte is 0x%1) can not be processed.</source>
        <translation>Строку таблицы строк (байт параметров 0x%1) не удаётся прочитать.</translation>
    </message>
    <message>
        <source>Unexpected end of data</source>
        <translation>Данные обрываются раньше, чем должны</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Не удаётся открыть файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read file. %1</source>
        <translation>Не удаётся прочитать файл: %1</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне границ (%1)</translation>
    </message>
    <message>
        <source>Cell value is not %1</source>
        <translation>Значение ячейки — не %1</translation>
    </message>
    <message>
        <source>A stream below 4096 bytes cannot be written without a mini stream</source>
        <translation>Поток короче 4096 байт не может быть записан без мини-потока</translation>
    </message>
    <message>
        <source>A stream above 2 GiB cannot be written to a version 3 compound file</source>
        <translation>Поток больше 2 ГиБ не может быть записан в составной файл версии 3</translation>
    </message>
    <message>
        <source>A compound-file stream name must have 1 to 31 characters</source>
        <translation>Имя потока составного файла должно содержать от 1 до 31 знака</translation>
    </message>
    <message>
        <source>A compound-file element name must have 1 to 31 characters</source>
        <translation>Имя элемента составного файла должно содержать от 1 до 31 знака</translation>
    </message>
    <message>
        <source>A compound-file element must lie in an earlier storage</source>
        <translation>Элемент составного файла должен лежать в хранилище, описанном раньше</translation>
    </message>
    <message>
        <source>Two elements of one compound-file storage share a name</source>
        <translation>Два элемента одного хранилища составного файла носят одно имя</translation>
    </message>
    <message>
        <source>A compound file above 4 GiB cannot be written</source>
        <translation>Составной файл больше 4 ГиБ не может быть записан</translation>
    </message>
    <message>
        <source>Seek before the start of a stream</source>
        <translation>Переход за начало потока</translation>
    </message>
    <message>
        <source>File is not valid Excel Workbook</source>
        <translation>Файл не является правильной книгой Excel</translation>
    </message>
    <message>
        <source>Number format index %1 is out of range</source>
        <translation>Номер числового формата %1 вне допустимых пределов</translation>
    </message>
    <message>
        <source>File is not an Excel file</source>
        <translation>Файл не является файлом Excel</translation>
    </message>
    <message>
        <source>The workbook stream ends inside a record</source>
        <translation>Поток книги обрывается внутри записи</translation>
    </message>
    <message>
        <source>CONTINUE record is not found in the stream</source>
        <translation>В потоке нет ожидаемой записи CONTINUE</translation>
    </message>
    <message>
        <source>File is not defined.</source>
        <translation>Файл не указан.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>WideStrings index out of bounds</source>
        <translation>Индекс списка строк вне границ</translation>
    </message>
    <message>
        <source>The workbook cannot be rewritten record by record: %1</source>
        <translation>Книгу не удаётся переписать запись за записью: %1</translation>
    </message>
    <message>
        <source>A worksheet row beyond 65536 cannot be written</source>
        <translation>Строка листа дальше 65536-й не может быть записана</translation>
    </message>
    <message>
        <source>A workbook needs at least one worksheet</source>
        <translation>В книге должен быть хотя бы один лист</translation>
    </message>
    <message>
        <source>The worksheet name "%1" cannot be written to an Excel workbook</source>
        <translation>Имя листа «%1» не может быть записано в книгу Excel</translation>
    </message>
    <message>
        <source>Two worksheets are named "%1"</source>
        <translation>Два листа называются «%1»</translation>
    </message>
    <message>
        <source>The worksheet "%1" has a cell beyond row 65536 or column 256</source>
        <translation>На листе «%1» есть ячейка дальше 65536-й строки или 256-го столбца</translation>
    </message>
    <message>
        <source>A workbook of more than 4000 cell formats cannot be written</source>
        <translation>Книга с более чем 4000 форматов ячеек не может быть записана</translation>
    </message>
    <message>
        <source>The workbook's zip package is damaged: %1</source>
        <translation>Zip-пакет книги повреждён: %1</translation>
    </message>
    <message>
        <source>The workbook's zip package holds more than %1 entries and is refused</source>
        <translation>В zip-пакете книги больше %1 элементов; файл отклонён</translation>
    </message>
    <message>
        <source>The workbook's zip package holds an entry with an unsafe name ("%1"): it is refused</source>
        <translation>В zip-пакете книги есть элемент с небезопасным именем («%1»); файл отклонён</translation>
    </message>
    <message>
        <source>The workbook's part "%1" is missing</source>
        <translation>В книге нет части «%1»</translation>
    </message>
    <message>
        <source>The workbook's part "%1" unpacks to more than %2; the file is refused</source>
        <translation>Часть книги «%1» распаковывается больше чем в %2; файл отклонён</translation>
    </message>
    <message>
        <source>The workbook's part "%1" expands more than %2-fold; a file packed this tightly is refused as a zip bomb</source>
        <translation>Часть книги «%1» при распаковке растёт больше чем в %2 раз; столь плотно упакованный файл отклонён как zip-бомба</translation>
    </message>
    <message>
        <source>The workbook's zip package cannot be written: %1</source>
        <translation>Zip-пакет книги не удаётся записать: %1</translation>
    </message>
    <message>
        <source>The workbook's relationship "%1" of "%2" leads to the part "%3", which is missing</source>
        <translation>Связь «%1» части «%2» ведёт к части «%3», которой нет</translation>
    </message>
    <message>
        <source>The workbook's relationship "%1" of "%2" leads back to "%3"; a package whose relationships go round is refused</source>
        <translation>Связь «%1» части «%2» ведёт обратно к «%3»; пакет с замкнутыми связями отклонён</translation>
    </message>
    <message>
        <source>The workbook's relationship target "%1" leads out of the package; it is refused</source>
        <translation>Цель связи «%1» ведёт за пределы пакета; файл отклонён</translation>
    </message>
    <message>
        <source>The workbook is in Excel's binary format (.xlsb), which is not read</source>
        <translation>Книга записана в двоичном формате Excel (.xlsb), который программа не читает</translation>
    </message>
    <message>
        <source>The workbook's sheet "%1" names the relationship "%2", which is missing</source>
        <translation>Лист книги «%1» ссылается на связь «%2», которой нет</translation>
    </message>
    <message>
        <source>The workbook's relationship "%1" leads to the part "%2" of another sheet; the package is refused</source>
        <translation>Связь «%1» ведёт к части «%2» другого листа; пакет отклонён</translation>
    </message>
    <message>
        <source>The worksheet part "%1" has a row beyond the worksheet's rows</source>
        <translation>В части листа «%1» есть строка за пределами строк листа</translation>
    </message>
    <message>
        <source>The worksheet part "%1" has a cell beyond the worksheet's columns</source>
        <translation>В части листа «%1» есть ячейка за пределами столбцов листа</translation>
    </message>
    <message>
        <source>The worksheet part "%1" has no sheetData</source>
        <translation>В части листа «%1» нет данных листа (sheetData)</translation>
    </message>
    <message>
        <source>The workbook has no worksheet number %1</source>
        <translation>В книге нет листа номер %1</translation>
    </message>
    <message>
        <source>The worksheet "%1" has a cell at %2, beyond the 1,048,576 rows and 16,384 columns a worksheet holds; the file is refused</source>
        <translation>На листе «%1» есть ячейка %2 — за пределами 1 048 576 строк и 16 384 столбцов листа; файл отклонён</translation>
    </message>
    <message>
        <source>The worksheet "%1" has a cell whose reference "%2" is not a cell reference</source>
        <translation>На листе «%1» есть ячейка с адресом «%2», который не является адресом ячейки</translation>
    </message>
    <message>
        <source>The workbook's part "%1" declares a document type or entities; such XML is refused</source>
        <translation>Часть книги «%1» объявляет тип документа или сущности; такой XML отклонён</translation>
    </message>
    <message>
        <source>The workbook's part "%1" is not well-formed XML (line %2: %3)</source>
        <translation>Часть книги «%1» — не правильный XML (строка %2: %3)</translation>
    </message>
    <message>
        <source>The workbook's format cannot be converted</source>
        <translation>Формат книги не удаётся преобразовать</translation>
    </message>
    <message>
        <source>It is a directory</source>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>Это именованный канал, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Это устройство, а не обычный файл</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Это сокет, а не обычный файл</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No such file or directory</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>на диске нет места</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>файловая система только для чтения</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>файл уже существует</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>устройство или ресурс заняты</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>TextConversions</name>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
        <translation>«%1» — не дата</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
</context>
<context>
    <name>WorkbookCheck</name>
    <message>
        <source>Замечания: %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WorkbookSave</name>
    <message>
        <source>The worksheet %1 has more employees than an Excel 97-2003 worksheet holds</source>
        <translation>На листе %1 больше сотрудников, чем вмещает лист Excel 97-2003</translation>
    </message>
    <message>
        <source>Записано в «%1»: сотрудников — %2, листов — %3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Файл преобразован в формат Excel 97-2003.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Книга записана заново по значениям ячеек: часть оформления могла не сохраниться.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>