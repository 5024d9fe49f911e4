<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbsenceChart</name>
    <message>
        <source>Mo</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>We</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>вс</translation>
    </message>
    <message>
        <source>The department&apos;s vacations</source>
        <translation>Отпуска подразделения</translation>
    </message>
    <message>
        <source>%1: %2 of %3 away</source>
        <translation>%1: в отпуске %2 из %3</translation>
    </message>
    <message>
        <source>
… and %1 more</source>
        <translation>
… и ещё %1</translation>
    </message>
    <message>
        <source>Period %1: %2–%3</source>
        <translation>Период %1: %2–%3</translation>
    </message>
    <message>
        <source>(no kind)</source>
        <translation>(без вида)</translation>
    </message>
    <message>
        <source>, days: %1</source>
        <translation>, дней: %1</translation>
    </message>
    <message>
        <source>%1 overlaps another of the employee&apos;s periods</source>
        <translation>%1 пересекается с другим периодом сотрудника</translation>
    </message>
</context>
<context>
    <name>AbsenceChartPainter</name>
    <message>
        <source>Away</source>
        <translation>В отпуске</translation>
    </message>
    <message>
        <source>overlap</source>
        <translation>пересечение</translation>
    </message>
    <message>
        <source>day off</source>
        <translation>выходной</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>праздник</translation>
    </message>
</context>
<context>
    <name>ActualStartDialog</name>
    <message>
        <source>Period %1 began</source>
        <translation>Период %1 начат</translation>
    </message>
    <message>
        <source>The day period %1 actually began; its end is counted from it.</source>
        <translation>День, когда период %1 фактически начался; окончание считается от него.</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>дд.мм.гггг</translation>
    </message>
    <message>
        <source>Began on:</source>
        <translation>Начат:</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <source>Calendar file &quot;%1&quot; is not used: %2</source>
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
    <message>
        <source>it gives the date %1, which is not among the days of the calendar of %2 (%3 to %4)</source>
        <translation>в нём дата %1 — вне дней календаря %2 года (с %3 по %4)</translation>
    </message>
    <message>
        <source>it gives no date of %1</source>
        <translation>в нём нет ни одной даты %1 года</translation>
    </message>
    <message>
        <source>Calendar file &quot;%1&quot; is not used: %2; the program&apos;s own calendar of %3 is used instead</source>
        <translation>Файл календаря «%1» не используется: %2; вместо него действует встроенный календарь %3 года</translation>
    </message>
</context>
<context>
    <name>CardCalendarModel</name>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>СБ</translation>
    </message>
    <message>
        <source>SU</source>
        <translation>ВС</translation>
    </message>
    <message>
        <source>, shortened day</source>
        <translation>, сокращённый день</translation>
    </message>
    <message>
        <source>, day off</source>
        <translation>, выходной</translation>
    </message>
    <message>
        <source>, public holiday</source>
        <translation>, праздник</translation>
    </message>
    <message>
        <source>, working day</source>
        <translation>, рабочий день</translation>
    </message>
    <message>
        <source>; vacation: %1</source>
        <translation>; отпуск: %1</translation>
    </message>
    <message>
        <source>; planned before it was moved: %1</source>
        <translation>; было запланировано до переноса: %1</translation>
    </message>
</context>
<context>
    <name>CardEditing</name>
    <message>
        <source>Period %1: no day count given. Type it in the &quot;Days&quot; column, then choose the start day.</source>
        <translation>Период %1: число дней не задано. Введите его в столбце «Дни», затем выберите день начала.</translation>
    </message>
    <message>
        <source>Period %1: the day count &quot;%2&quot; is not a whole number. Type it again in the &quot;Days&quot; column; the period is unchanged.</source>
        <translation>Период %1: число дней «%2» — не целое число. Введите его заново в столбце «Дни»; период не изменён.</translation>
    </message>
    <message>
        <source>Period %1: %2 is outside the production calendar, which runs from %3 to %4; the period is left as it was.</source>
        <translation>Период %1: %2 — вне производственного календаря (с %3 по %4); период оставлен как был.</translation>
    </message>
    <message>
        <source>Period %1: &quot;%2&quot; is no day count. A day count is typed in digits; %3</source>
        <translation>Период %1: «%2» — не число дней. Число дней вводится цифрами; %3</translation>
    </message>
    <message>
        <source>no day count given.</source>
        <translation>число дней не задано.</translation>
    </message>
    <message>
        <source>%1 days kept.</source>
        <translation>оставлено %1 дн.</translation>
    </message>
    <message>
        <source>Period %1: «%2» is no day count: a period has one day or more. The period is left as it was: %3</source>
        <translation>Период %1: «%2» — не число дней: в периоде не меньше одного дня. Период оставлен как был: %3</translation>
    </message>
    <message>
        <source>%1 days from %2 do not fit into the production calendar</source>
        <translation>%1 дн. от %2 не умещаются в производственный календарь</translation>
    </message>
    <message>
        <source>%1 days is too many</source>
        <translation>%1 дн. — слишком много</translation>
    </message>
    <message>
        <source>Period %1: %2; the period is left as it was: %3</source>
        <translation>Период %1: %2 — период оставлен как был: %3</translation>
    </message>
    <message>
        <source>(no kind)</source>
        <translation>(без вида)</translation>
    </message>
    <message>
        <source>no dates</source>
        <translation>без дат</translation>
    </message>
    <message>
        <source>, %1 days</source>
        <translation>, %1 дн.</translation>
    </message>
    <message>
        <source>Choose a period of the grid that holds a vacation, then move it or record its start.</source>
        <translation>Выберите в таблице период с отпуском, затем перенесите его или отметьте начало.</translation>
    </message>
</context>
<context>
    <name>CardMessages</name>
    <message>
        <source>Period %1: %2</source>
        <translation>Период %1: %2</translation>
    </message>
    <message>
        <source>Period %1: %2 days from %3 do not fit into the production calendar; the period is left as it was.</source>
        <translation>Период %1: %2 дн. от %3 не умещаются в производственный календарь — период оставлен как был.</translation>
    </message>
    <message>
        <source>no day count given.</source>
        <translation>число дней не задано.</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>Period %1 recalculated against the production calendar: %2, the record says %3.</source>
        <translation>Период %1 пересчитан по производственному календарю: %2, записано %3.</translation>
    </message>
    <message>
        <source>no dates</source>
        <translation>без дат</translation>
    </message>
    <message>
        <source>Periods %1 recalculated against the production calendar: the record has other dates.</source>
        <translation>Периоды %1 пересчитаны по производственному календарю: записаны другие даты.</translation>
    </message>
    <message>
        <source>The calculation against the production calendar completed the record (the kind of vacation, the number of periods).</source>
        <translation>Расчёт по производственному календарю дополнил запись (вид отпуска, число периодов).</translation>
    </message>
    <message>
        <source>%1 &quot;Save&quot; keeps it, &quot;Cancel&quot; leaves it as it was.</source>
        <translation>%1 «Сохр.» — записать, «Отмена» — оставить как было.</translation>
    </message>
</context>
<context>
    <name>CardPage</name>
    <message>
        <source>The recorded dates are shown; by the production calendar they are different. Any edit on the card, or &quot;Calculate&quot; on the list, recalculates them.</source>
        <translation>Показаны записанные даты; по производственному календарю они другие. Пересчитает их любая правка карточки или «Расчёт» в списке.</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Расчет</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Подразделение :</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Personnel No.:</source>
        <translation>Таб № :</translation>
    </message>
    <message>
        <source>Personnel No.</source>
        <translation>Таб№</translation>
    </message>
    <message>
        <source>Full name:</source>
        <translation>ФИО :</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Должн Проф :</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Должн Проф</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Всего :</translation>
    </message>
    <message>
        <source>Add a row</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Delete the row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>April to March of the next year</source>
        <translation>Апрель – март следующего года</translation>
    </message>
    <message>
        <source>January to December</source>
        <translation>Январь – декабрь</translation>
    </message>
    <message>
        <source>Previous employee</source>
        <translation>Предыдущий сотрудник</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Пред.</translation>
    </message>
    <message>
        <source>Next employee</source>
        <translation>Следующий сотрудник</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>След.</translation>
    </message>
    <message>
        <source>Save the changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>Cancel the changes</source>
        <translation>Отменить изменения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Вернуться к списку</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Days: type the day count; right mouse button: the kind of vacation, add a row (%1) or delete it (%2), move the period (%3) or record its actual start (%4)</source>
        <translation>Дни: введите число дней; правая кнопка мыши: вид отпуска, добавить строку (%1) или удалить её (%2), перенести период (%3) или отметить его фактическое начало (%4)</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Перенести…</translation>
    </message>
    <message>
        <source>Began…</source>
        <translation>Начат…</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Schedule check</source>
        <translation>Проверка графика</translation>
    </message>
    <message>
        <source>To the list</source>
        <translation>К списку</translation>
    </message>
    <message>
        <source>Back to the list of employees</source>
        <translation>Вернуться к списку сотрудников</translation>
    </message>
    <message>
        <source>Basic leave at least, days:</source>
        <translation>Основной отпуск не меньше, дн.:</translation>
    </message>
    <message>
        <source>How many days of basic leave a year every employee is entitled to (art. 115 of the Labour Code: 28)</source>
        <translation>Сколько дней основного отпуска в году положено каждому (ст. 115 ТК РФ: 28)</translation>
    </message>
    <message>
        <source>On the worksheet</source>
        <translation>На листе</translation>
    </message>
    <message>
        <source>away at once, at most</source>
        <translation>в отпуске одновременно не больше</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>без ограничения</translation>
    </message>
    <message>
        <source>A number of employees (3) or a share of the worksheet&apos;s employees (25%); empty: no limit</source>
        <translation>Число сотрудников (3) или доля сотрудников листа (25%); пусто — без ограничения</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Замечаний нет</translation>
    </message>
    <message>
        <source>Findings: %1, employees with findings: %2</source>
        <translation>Замечаний: %1, сотрудников с замечаниями: %2</translation>
    </message>
</context>
<context>
    <name>ChecksController</name>
    <message>
        <source>The checks could not be run: %1</source>
        <translation>Проверку выполнить не удалось: %1</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>&apos;%1&apos; is not an away limit: give a number of employees or a percentage, such as 3 or 25%</source>
        <translation>«%1» — не предел отсутствующих: укажите число сотрудников или процент, например 3 или 25%</translation>
    </message>
    <message>
        <source>--max-away needs a number of employees or a percentage, such as 3 or 25%</source>
        <translation>После --max-away нужно число сотрудников или процент, например 3 или 25%</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year; the years available are %2</source>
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
        <source>%1 is before the calendar of the year %2, which starts on %3</source>
        <translation>%1 — раньше календаря %2 года, который начинается %3</translation>
    </message>
    <message>
        <source>No end within the calendar for %1 days from %2</source>
        <translation>Для %1 дн. от %2 нет конца в пределах календаря</translation>
    </message>
    <message>
        <source>--to %1 is before --from %2</source>
        <translation>--to %1 раньше, чем --from %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a subcommand; usage: otpusk [FILE] or otpusk SUBCOMMAND ARGUMENTS, the subcommands being %2</source>
        <translation>«%1» — не подкоманда; вызов: otpusk [ФАЙЛ] или otpusk ПОДКОМАНДА АРГУМЕНТЫ, подкоманды: %2</translation>
    </message>
    <message>
        <source>%1; --replace replaces it</source>
        <translation>%1; чтобы заменить его, укажите --replace</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no schedule: write STORE#NAME</source>
        <translation>В «%1» не указан график: напишите ХРАНИЛИЩЕ#ИМЯ</translation>
    </message>
    <message>
        <source>%1: page %2 of %3</source>
        <translation>%1: страница %2 из %3</translation>
    </message>
    <message>
        <source>%1: the document would be wrong about these lines; mend them, or give --force to make it all the same:
%2</source>
        <translation>%1: документ был бы неверен в этих строках; исправьте их или укажите --force, чтобы сделать его всё равно:
%2</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>Changed by someone else</source>
        <translation>Изменено другим пользователем</translation>
    </message>
    <message>
        <source>%1 was changed by someone else after you opened the card. Choose for each field which version is saved.</source>
        <translation>Запись «%1» изменена другим пользователем после того, как вы открыли карточку. Выберите для каждого поля, какое значение сохранить.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Ваше</translation>
    </message>
    <message>
        <source>In the store now</source>
        <translation>Сейчас в графике</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Save the Choice</source>
        <translation>Сохранить выбранное</translation>
    </message>
    <message>
        <source>Keep Theirs</source>
        <translation>Оставить их вариант</translation>
    </message>
</context>
<context>
    <name>DocumentFindings</name>
    <message>
        <source>%1, row %2, %3: %4 (%5)</source>
        <translation>%1, строка %2, %3: %4 (%5)</translation>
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
    <name>EmployeeLine</name>
    <message>
        <source>personnel No. %1</source>
        <translation>таб. № %1</translation>
    </message>
</context>
<context>
    <name>EntitlementModel</name>
    <message>
        <source>Type the start as dd.mm.yyyy, or click its day in the calendar</source>
        <translation>Введите дату начала (дд.мм.гггг) или щёлкните её день в календаре</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Kind of vacation</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>No day count given</source>
        <translation>Число дней не задано</translation>
    </message>
    <message>
        <source>The period starts before %1: it is not calculated for this year and not marked in the calendar</source>
        <translation>Период начинается до %1 года: он не рассчитывается для этого года и не отмечен в календаре</translation>
    </message>
    <message>
        <source>%1 ✓</source>
        <translation>%1 ✓</translation>
    </message>
    <message>
        <source>%1 →</source>
        <translation>%1 →</translation>
    </message>
    <message>
        <source>Planned: no dates</source>
        <translation>По графику: без дат</translation>
    </message>
    <message>
        <source>Planned: %1</source>
        <translation>По графику: %1</translation>
    </message>
    <message>
        <source>Moved to %1</source>
        <translation>Перенесён на %1</translation>
    </message>
    <message>
        <source>Moved to: &quot;%1&quot; is no date</source>
        <translation>Перенесён на: «%1» — не дата</translation>
    </message>
    <message>
        <source>Basis: %1</source>
        <translation>Основание: %1</translation>
    </message>
    <message>
        <source>Began on %1</source>
        <translation>Фактически начат %1</translation>
    </message>
    <message>
        <source>Began on: &quot;%1&quot; is no date</source>
        <translation>Фактически начат: «%1» — не дата</translation>
    </message>
    <message>
        <source>Carried over into %1 (art. 124 of the Labour Code)</source>
        <translation>Перенесён на %1 год (ст. 124 ТК РФ)</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>KiB</source>
        <translation>КиБ</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>МиБ</translation>
    </message>
    <message>
        <source>GiB</source>
        <translation>ГиБ</translation>
    </message>
    <message>
        <source>TiB</source>
        <translation>ТиБ</translation>
    </message>
    <message>
        <source>PiB</source>
        <translation>ПиБ</translation>
    </message>
    <message>
        <source>EiB</source>
        <translation>ЭиБ</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1»: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is empty: it holds no workbook</source>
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
        <source>worksheet &quot;%1&quot;, record %2 at byte %3 of the workbook stream</source>
        <translation>лист «%1», запись %2 на байте %3 потока книги</translation>
    </message>
    <message>
        <source>worksheet &quot;%1&quot;, row %2, record %3 at byte %4 of the workbook stream</source>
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
        <source>%1, row %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>Kind of finding</source>
        <translation>Вид замечания</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Сотрудник</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Замечание</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History: %1</source>
        <translation>История: %1</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Кто</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Old → new</source>
        <translation>Было → стало</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Основание</translation>
    </message>
    <message>
        <source>Nothing was changed since the schedule came into the store.</source>
        <translation>С момента загрузки графика изменений не было.</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>This list of keys</source>
        <translation>Этот список клавиш</translation>
    </message>
    <message>
        <source>The next or the previous control of the page</source>
        <translation>Следующий или предыдущий элемент страницы</translation>
    </message>
    <message>
        <source>Press the button or the link that has the focus</source>
        <translation>Нажать кнопку или ссылку, на которой фокус</translation>
    </message>
    <message>
        <source>Open a workbook</source>
        <translation>Открыть книгу</translation>
    </message>
    <message>
        <source>Save the schedule into a workbook</source>
        <translation>Записать график в книгу</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Записать как…</translation>
    </message>
    <message>
        <source>Recalculate every period</source>
        <translation>Рассчитать все записи</translation>
    </message>
    <message>
        <source>Check the schedule against the labour rules</source>
        <translation>Проверить график по Трудовому кодексу</translation>
    </message>
    <message>
        <source>Who is away when</source>
        <translation>Кто когда в отпуске</translation>
    </message>
    <message>
        <source>Print the schedule (form T-7)</source>
        <translation>Печать графика отпусков (форма Т-7)</translation>
    </message>
    <message>
        <source>Find an employee by name or personnel number on every worksheet</source>
        <translation>Найти сотрудника по ФИО или табельному номеру на всех листах</translation>
    </message>
    <message>
        <source>The next employee found</source>
        <translation>Следующий найденный сотрудник</translation>
    </message>
    <message>
        <source>The previous employee found</source>
        <translation>Предыдущий найденный сотрудник</translation>
    </message>
    <message>
        <source>From the search field back to the list</source>
        <translation>Из поля поиска — обратно к списку</translation>
    </message>
    <message>
        <source>Open the card of the selected or the found employee</source>
        <translation>Открыть карточку выбранного или найденного сотрудника</translation>
    </message>
    <message>
        <source>Letters or digits typed in the list start a search</source>
        <translation>Буквы или цифры, набранные в списке, начинают поиск</translation>
    </message>
    <message>
        <source>Cancel the changes, or back to the list when there are none</source>
        <translation>Отменить изменения, а если их нет — вернуться к списку</translation>
    </message>
    <message>
        <source>The next employee</source>
        <translation>Следующий сотрудник</translation>
    </message>
    <message>
        <source>The previous employee</source>
        <translation>Предыдущий сотрудник</translation>
    </message>
    <message>
        <source>Add a row to the periods (in their grid)</source>
        <translation>Добавить строку периодов (в таблице периодов)</translation>
    </message>
    <message>
        <source>Delete the row of the periods (in their grid)</source>
        <translation>Удалить строку периодов (в таблице периодов)</translation>
    </message>
    <message>
        <source>The framed day of the calendar starts the current period</source>
        <translation>Выделенный день календаря — начало текущего периода</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Вернуться к списку</translation>
    </message>
    <message>
        <source>Open the card of the finding&apos;s employee</source>
        <translation>Открыть карточку сотрудника, о котором замечание</translation>
    </message>
    <message>
        <source>A year across</source>
        <translation>Масштаб: год</translation>
    </message>
    <message>
        <source>Half a year across</source>
        <translation>Масштаб: полгода</translation>
    </message>
    <message>
        <source>A quarter across</source>
        <translation>Масштаб: квартал</translation>
    </message>
    <message>
        <source>A month across</source>
        <translation>Масштаб: месяц</translation>
    </message>
    <message>
        <source>A…Z, 0…9</source>
        <translation>А…Я, 0…9</translation>
    </message>
    <message>
        <source>Anywhere in the window</source>
        <translation>Везде в окне</translation>
    </message>
    <message>
        <source>The list of employees</source>
        <translation>Список сотрудников</translation>
    </message>
    <message>
        <source>The employee&apos;s card</source>
        <translation>Карточка сотрудника</translation>
    </message>
    <message>
        <source>The check of the schedule</source>
        <translation>Проверка графика</translation>
    </message>
    <message>
        <source>The overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Save the card&apos;s changes into the schedule</source>
        <translation>Сохранить изменения карточки в графике</translation>
    </message>
    <message>
        <source>Save the schedule into the workbook, the card&apos;s changes with it</source>
        <translation>Записать график в книгу Excel вместе с изменениями карточки</translation>
    </message>
    <message>
        <source>Open a shared schedule</source>
        <translation>Открыть общий график</translation>
    </message>
    <message>
        <source>The employee&apos;s history in the shared schedule</source>
        <translation>История изменений сотрудника в общем графике</translation>
    </message>
    <message>
        <source>The register of notices: who was handed over which notice, and when</source>
        <translation>Журнал уведомлений: кому какое уведомление вручено и когда</translation>
    </message>
    <message>
        <source>Move the current period to another start</source>
        <translation>Перенести текущий период на другую дату</translation>
    </message>
    <message>
        <source>Record the day the current period actually began</source>
        <translation>Отметить фактическое начало текущего периода</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Что делает</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source> No.</source>
        <translation> Ном</translation>
    </message>
    <message>
        <source> Pers. No.</source>
        <translation> Таб</translation>
    </message>
    <message>
        <source> Full name, position</source>
        <translation> ФИО , должность</translation>
    </message>
    <message>
        <source> Vacation period</source>
        <translation> Период отпуска</translation>
    </message>
    <message>
        <source>  Kind of vacation</source>
        <translation>  Вид отпуска</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> Дни</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>ListPage</name>
    <message>
        <source>Name or personnel number</source>
        <translation>ФИО или табельный номер</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Save Workbook</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Save the schedule into the workbook that is open</source>
        <translation>Записать график в открытую книгу</translation>
    </message>
    <message>
        <source>Save Workbook As…</source>
        <translation>Записать как…</translation>
    </message>
    <message>
        <source>Save the schedule into a copy of the workbook under another name</source>
        <translation>Записать график в копию книги под другим именем</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Calculate all records</source>
        <translation>Рассчитать все записи</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Save to an Excel file</source>
        <translation>Записать в файл Excel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Who is away when</source>
        <translation>Кто когда в отпуске</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Check the schedule against the Labour Code</source>
        <translation>Проверить график по Трудовому кодексу</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Print the vacation schedule (%1) and the vacation notices</source>
        <translation>Печать графика отпусков (%1) и уведомлений о начале отпуска</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Planning year</source>
        <translation>Год планирования</translation>
    </message>
    <message>
        <source>Keep the year</source>
        <translation>Оставить год как есть</translation>
    </message>
    <message>
        <source>Keep the dates</source>
        <translation>Оставить даты как есть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The planning year is now %1: the end dates in the list are still those of the previous year.</source>
        <translation>Год планирования изменён на %1: даты окончания в списке остались от прежнего года.</translation>
    </message>
    <message>
        <source>Recalculate for %1</source>
        <translation>Пересчитать для %1</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Most vacations in this workbook start in %1, but the calculation uses the calendar of %2.</source>
        <translation>Большинство отпусков в этой книге начинается в %1 году, а расчёт идёт по календарю %2 года.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Перейти на %1</translation>
    </message>
    <message>
        <source>Open a Shared Schedule…</source>
        <translation>Открыть общий график…</translation>
    </message>
</context>
<context>
    <name>LoadXls</name>
    <message>
        <source>The workbook would give %1 employee lines, more than the %2 that can be loaded (the worksheet &quot;%3&quot; alone gives %4: every row from the fifth to its last used row is an employee)</source>
        <translation>Книга дала бы %1 строк сотрудников — больше, чем можно загрузить (%2); один лист «%3» даёт %4: сотрудник — каждая строка от пятой до последней заполненной</translation>
    </message>
    <message>
        <source>Worksheet «%1»: row %2 and the rows below it are not loaded: %3 blank rows part them from the table above. The save leaves them as they are.</source>
        <translation>Лист «%1»: строка %2 и строки ниже не загружены — от таблицы над ними их отделяют пустые строки (%3). При записи они остаются как были.</translation>
    </message>
    <message>
        <source>Worksheet &quot;%1&quot;, row %2, column %3: more than five values (%4), the first five loaded; left out: %5</source>
        <translation>Лист «%1», строка %2, столбец %3: значений больше пяти (%4), загружены первые пять; не вошли: %5</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; is damaged: its rows %2 to %3 stand after the record that ends it. They are loaded, but other programs may not show them; a save writes them in their place.</source>
        <translation>Лист «%1» повреждён: его строки с %2 по %3 стоят после записи, которой лист кончается. Они загружены, но другие программы могут их не показать; при записи они встанут на своё место.</translation>
    </message>
    <message>
        <source>Worksheet &quot;%1&quot;, row %2: %3</source>
        <translation>Лист «%1», строка %2: %3</translation>
    </message>
    <message>
        <source>Worksheet &quot;%1&quot;: %2 more values of columns 7 to 9 are no part&apos;s, as above; they are kept as they stand.</source>
        <translation>Лист «%1»: ещё значений граф 7–9, не относящихся ни к одной части, как выше: %2; они сохранены как есть.</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>January</source>
        <translation>Январь</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Март</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Май</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Июль</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Август</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Декабрь</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>• changes not saved</source>
        <translation>• изменения не записаны</translation>
    </message>
    <message>
        <source>There are changes not yet saved into the workbook</source>
        <translation>Есть изменения, ещё не записанные в книгу</translation>
    </message>
    <message>
        <source>%1, row %2, %3: %4</source>
        <translation>%1, строка %2, %3: %4</translation>
    </message>
    <message>
        <source>Could not open the folder &quot;%1&quot;: no program to show folders was found.</source>
        <translation>Не удалось открыть папку «%1»: не найдена программа для просмотра папок.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: no web browser was found.</source>
        <translation>Не удалось открыть «%1»: не найден браузер.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: no program for such files was found.</source>
        <translation>Не удалось открыть «%1»: не найдена программа для таких файлов.</translation>
    </message>
    <message>
        <source>Internal program error</source>
        <translation>Внутренняя ошибка программы</translation>
    </message>
    <message>
        <source>%1 — vacation planning   v.1.0.</source>
        <translation>%1 — планирование отпусков   вер.1.0.</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>X</source>
        <translation>Х</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Справка:</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>о программе «%1»</translation>
    </message>
    <message>
        <source>Some of your own calendars could not be read:
</source>
        <translation>Не все календари пользователя удалось прочитать:
</translation>
    </message>
    <message>
        <source>Save the overview</source>
        <translation>Сохранить обзор</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Чтение %1</translation>
    </message>
    <message>
        <source>Drag to make the window larger or smaller</source>
        <translation>Потяните, чтобы увеличить или уменьшить окно</translation>
    </message>
</context>
<context>
    <name>NoticeRegister</name>
    <message>
        <source>to be handed over</source>
        <translation>к вручению</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>просрочено</translation>
    </message>
    <message>
        <source>handed over</source>
        <translation>вручено</translation>
    </message>
    <message>
        <source>handed over late</source>
        <translation>вручено с опозданием</translation>
    </message>
    <message>
        <source>void</source>
        <translation>аннулировано</translation>
    </message>
    <message>
        <source>There is no notice No. %1</source>
        <translation>Уведомления № %1 нет</translation>
    </message>
    <message>
        <source>Notice No. %1 is void: the vacation it announces was moved or is no longer planned</source>
        <translation>Уведомление № %1 аннулировано: отпуск, о котором оно извещает, перенесён или больше не запланирован</translation>
    </message>
    <message>
        <source>The day the notice was handed over is not a date</source>
        <translation>День вручения уведомления не является датой</translation>
    </message>
    <message>
        <source>%1 is after today, %2: a notice is recorded as handed over once the employee has signed it</source>
        <translation>%1 позже сегодняшнего дня, %2: уведомление отмечается врученным, когда работник расписался в нём</translation>
    </message>
</context>
<context>
    <name>NoticeRegisterDialog</name>
    <message>
        <source>Register of notices</source>
        <translation>Журнал уведомлений</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Сотрудник</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Часть</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дней</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Hand over by</source>
        <translation>Вручить не позднее</translation>
    </message>
    <message>
        <source>Handed over</source>
        <translation>Вручено</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>&quot;Handed over&quot;: type the day the employee signed the notice (dd.mm.yyyy)</source>
        <translation>«Вручено»: введите день, когда сотрудник расписался в уведомлении (дд.мм.гггг)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>The register on paper, with the columns the employees sign and date</source>
        <translation>Журнал на бумаге, с графами для подписи сотрудника и даты</translation>
    </message>
    <message>
        <source>No notices: no vacation of the year has a start yet.</source>
        <translation>Уведомлений нет: ни у одного отпуска года ещё нет даты начала.</translation>
    </message>
    <message>
        <source>Notices: %1, overdue: %2.</source>
        <translation>Уведомлений: %1, из них просрочено: %2.</translation>
    </message>
    <message>
        <source>Notice No. %1: %2</source>
        <translation>Уведомление № %1: %2</translation>
    </message>
</context>
<context>
    <name>NoticesDialog</name>
    <message>
        <source>Vacation notices</source>
        <translation>Уведомления о начале отпуска</translation>
    </message>
    <message>
        <source>Vacations starting from</source>
        <translation>Отпуска, начинающиеся с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Organisation:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Head of personnel:</source>
        <translation>Руководитель кадровой службы:</translation>
    </message>
    <message>
        <source>Hand over by</source>
        <translation>Вручить до</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Сотрудник</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дней</translation>
    </message>
    <message>
        <source>Save the notices</source>
        <translation>Сохранить уведомления</translation>
    </message>
    <message>
        <source>%1, overdue</source>
        <translation>%1 — просрочено</translation>
    </message>
    <message>
        <source>The notice was due by %1</source>
        <translation>Уведомление следовало вручить не позднее %1</translation>
    </message>
    <message>
        <source>No vacation starts in the chosen span.</source>
        <translation>В выбранный период отпусков нет.</translation>
    </message>
    <message>
        <source>Notices: %1.</source>
        <translation>Уведомлений: %1.</translation>
    </message>
    <message>
        <source>Notices: %1, overdue: %2.</source>
        <translation>Уведомлений: %1, из них просрочено: %2.</translation>
    </message>
    <message>
        <source>for worksheets whose heading names none</source>
        <translation>для листов, в заголовке которых номер не указан</translation>
    </message>
    <message>
        <source>Schedule number:</source>
        <translation>Номер графика:</translation>
    </message>
</context>
<context>
    <name>OverviewExport</name>
    <message>
        <source>The department has %1 employees, too many for one picture. Save the overview as PDF.</source>
        <translation>В подразделении %1 сотрудников: это слишком много для одной картинки. Сохраните обзор в PDF.</translation>
    </message>
    <message>
        <source>Could not draw the picture of the overview</source>
        <translation>Не удалось построить картинку обзора</translation>
    </message>
    <message>
        <source>p. %1 of %2</source>
        <translation>стр. %1 из %2</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Half a year</source>
        <translation>Полгода</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Квартал</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>How many days the width shows</source>
        <translation>Сколько дней видно по ширине</translation>
    </message>
    <message>
        <source>Save the overview as a picture</source>
        <translation>Сохранить обзор картинкой</translation>
    </message>
    <message>
        <source>Save the overview for printing</source>
        <translation>Сохранить обзор для печати</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Back to the list</source>
        <translation>Вернуться к списку</translation>
    </message>
    <message>
        <source>%1: the vacations of %2</source>
        <translation>%1: отпуска %2 года</translation>
    </message>
    <message>
        <source>Employees: %1. Nobody is away in %2.</source>
        <translation>Сотрудников: %1. В %2 году никто не в отпуске.</translation>
    </message>
    <message>
        <source>Employees: %1. Most away at once: %2 (%3)</source>
        <translation>Сотрудников: %1. Больше всего в отпуске одновременно: %2 (%3)</translation>
    </message>
    <message>
        <source>. Allowed: %1, exceeded on %2 days.</source>
        <translation>. Допустимо %1, превышено в %2 дн.</translation>
    </message>
    <message>
        <source>. Allowed: %1, never exceeded.</source>
        <translation>. Допустимо %1, не превышено.</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Картинки PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PartCells</name>
    <message>
        <source>column %1 gives &quot;%2&quot; on line %3, for a period the row does not have; it is kept as it stands</source>
        <translation>в столбце %1 в строке %3 указано «%2» для периода, которого в строке нет; значение сохранено как есть</translation>
    </message>
    <message>
        <source>column %1 gives &quot;%2&quot;, which fits none of the row&apos;s periods; it is kept as it stands</source>
        <translation>в столбце %1 указано «%2», что не подходит ни к одному из периодов строки; значение сохранено как есть</translation>
    </message>
    <message>
        <source>column %1 gives &quot;%2&quot;, which could be any of several periods; write one line per period in the cell; it is kept as it stands</source>
        <translation>в столбце %1 указано «%2», что подходит к нескольким периодам; напишите в ячейке по строке на каждый период; значение сохранено как есть</translation>
    </message>
    <message>
        <source>column %1 gives &quot;%2&quot; on line %3, after the fifth period&apos;s; it is kept as it stands</source>
        <translation>в столбце %1 в строке %3 указано «%2», после строки пятого периода; значение сохранено как есть</translation>
    </message>
</context>
<context>
    <name>PartMove</name>
    <message>
        <source>Period %1 holds no vacation</source>
        <translation>В периоде %1 нет отпуска</translation>
    </message>
    <message>
        <source>The day count of period %1 (&quot;%2&quot;) is no whole number of days above zero</source>
        <translation>Число дней периода %1 («%2») не является целым числом больше нуля</translation>
    </message>
    <message>
        <source>The actual start is not a date</source>
        <translation>Фактическое начало не является датой</translation>
    </message>
    <message>
        <source>%1 is after today, %2: only a vacation that has begun is recorded as begun</source>
        <translation>%1 позже сегодняшнего дня, %2: начатым отмечается только отпуск, который уже начался</translation>
    </message>
    <message>
        <source>From %1, %2 days do not end within the production calendar</source>
        <translation>С %1 %2 дн. не заканчиваются в пределах производственного календаря</translation>
    </message>
    <message>
        <source>The basis of a move needs its date</source>
        <translation>У основания переноса должна быть дата</translation>
    </message>
    <message>
        <source>The number of the basis, &quot;%1&quot;, is to be one word, such as 5 or 12-к</source>
        <translation>Номер основания, «%1», должен быть одним словом, например 5 или 12-к</translation>
    </message>
    <message>
        <source>Period %1 has no start to move it from</source>
        <translation>У периода %1 нет даты начала, с которой его можно перенести</translation>
    </message>
    <message>
        <source>Period %1 began on %2; a vacation that has begun is not moved</source>
        <translation>Период %1 начался %2; начавшийся отпуск не переносится</translation>
    </message>
    <message>
        <source>The new start is not a date</source>
        <translation>Новое начало не является датой</translation>
    </message>
    <message>
        <source>%1 is before the year %2: a vacation is moved within its year or into the next one</source>
        <translation>%1 — раньше %2 года: отпуск переносится в пределах своего года или на следующий</translation>
    </message>
    <message>
        <source>Of the %1 days of period %2, 1 to %1 can be moved, not %3</source>
        <translation>Из %1 дн. периода %2 можно перенести от 1 до %1, но не %3</translation>
    </message>
    <message>
        <source>Period %1 already starts on %2</source>
        <translation>Период %1 уже начинается %2</translation>
    </message>
    <message>
        <source>All five periods of this employee are in use: the %1 days that stay have no period of their own; move all %2 days or free a period first</source>
        <translation>У сотрудника заняты все пять периодов: остающимся %1 дн. некуда встать отдельным периодом; перенесите все %2 дн. или сначала освободите период</translation>
    </message>
</context>
<context>
    <name>PartMoveDialog</name>
    <message>
        <source>Move period %1</source>
        <translation>Перенос периода %1</translation>
    </message>
    <message>
        <source>Period %1: %2 days from %3. The planned dates stay in the schedule; the move fills the columns of the transfer.</source>
        <translation>Период %1: %2 дн. с %3. Даты по графику остаются; перенос заполняет графы переноса.</translation>
    </message>
    <message>
        <source>dd.mm.yyyy, or click a day on the calendar</source>
        <translation>дд.мм.гггг или щёлкните день в календаре</translation>
    </message>
    <message>
        <source>Fewer days: the rest stays a period of its own where the period stood</source>
        <translation>Меньше дней: остаток остаётся отдельным периодом на прежних датах</translation>
    </message>
    <message>
        <source>the employee&apos;s request</source>
        <translation>заявление работника</translation>
    </message>
    <message>
        <source>an order</source>
        <translation>приказ</translation>
    </message>
    <message>
        <source>a memo</source>
        <translation>служебная записка</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>дд.мм.гггг</translation>
    </message>
    <message>
        <source>New start:</source>
        <translation>Новое начало:</translation>
    </message>
    <message>
        <source>Days moved:</source>
        <translation>Переносится дней:</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Основание:</translation>
    </message>
    <message>
        <source>Its number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Its date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>A move into %1: the vacation of %2 carried over into the next year (art. 124 of the Labour Code)</source>
        <translation>Перенос на %1 год: отпуск за %2 год переносится на следующий год (ст. 124 ТК РФ)</translation>
    </message>
    <message>
        <source>The basis of a move needs its date</source>
        <translation>У основания переноса должна быть дата</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Preview…</source>
        <translation>Просмотр…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Сохранить в PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The workbook&apos;s heading rows and its columns 7 to 9 could not be read again: %1
The fields they fill are left empty: type what the document needs.</source>
        <translation>Строки заголовка книги и её столбцы 7–9 не удалось прочитать повторно: %1
Поля, которые они заполняют, оставлены пустыми: введите то, что нужно документу.</translation>
    </message>
</context>
<context>
    <name>PrintMenu</name>
    <message>
        <source>Vacation schedule (form T-7)…</source>
        <translation>График отпусков (форма Т-7)…</translation>
    </message>
    <message>
        <source>Vacation notices…</source>
        <translation>Уведомления о начале отпуска…</translation>
    </message>
    <message>
        <source>Register of notices…</source>
        <translation>Журнал уведомлений…</translation>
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
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>RecalcReport</name>
    <message>
        <source>%1, row %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>Employees calculated: %1 of %2, with findings: %3.</source>
        <translation>Рассчитано сотрудников: %1 из %2, с замечаниями: %3.</translation>
    </message>
    <message>
        <source>Could not be calculated:</source>
        <translation>Не удалось рассчитать:</translation>
    </message>
</context>
<context>
    <name>RegisterPrintDialog</name>
    <message>
        <source>Register of notices</source>
        <translation>Журнал уведомлений</translation>
    </message>
    <message>
        <source>Save the register of notices</source>
        <translation>Сохранить журнал уведомлений</translation>
    </message>
    <message>
        <source>Organisation:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Notices in the register: %1</source>
        <translation>Уведомлений в журнале: %1</translation>
    </message>
</context>
<context>
    <name>RunWindow</name>
    <message>
        <source>The window needs a display, and there is none (neither DISPLAY nor WAYLAND_DISPLAY is set). The subcommands run without one: %1</source>
        <translation>Окну нужен дисплей, а его нет (не заданы ни DISPLAY, ни WAYLAND_DISPLAY). Подкоманды работают и без него: %1</translation>
    </message>
    <message>
        <source>The window needs a display, and the one named cannot be reached (%1). The subcommands run without one: %2</source>
        <translation>Окну нужен дисплей, а указанный недоступен (%1). Подкоманды работают и без него: %2</translation>
    </message>
</context>
<context>
    <name>SaveReadBack</name>
    <message>
        <source>The schedule was not saved: the workbook as written cannot be read back (%1). Nothing was written or replaced.</source>
        <translation>График не записан: записанную книгу не удалось прочитать заново (%1). Ничего не записано и не заменено.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>worksheet &quot;%1&quot;, row %2</source>
        <translation>лист «%1», строка %2</translation>
    </message>
    <message>
        <source>worksheet &quot;%1&quot;, rows %2</source>
        <translation>лист «%1», строки %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>the worksheet &quot;%1&quot; is missing</source>
        <translation>нет листа «%1»</translation>
    </message>
    <message>
        <source>a worksheet &quot;%1&quot; is added</source>
        <translation>лишний лист «%1»</translation>
    </message>
    <message>
        <source>The schedule was not saved: read back, the workbook as written differs from the list (%1). Nothing was written or replaced.</source>
        <translation>График не записан: записанная книга, прочитанная заново, расходится со списком (%1). Ничего не записано и не заменено.</translation>
    </message>
    <message>
        <source>the worksheet &quot;%1&quot; differs</source>
        <translation>лист «%1» отличается</translation>
    </message>
</context>
<context>
    <name>ScheduleCheck</name>
    <message>
        <source>no valid start date</source>
        <translation>нет верной даты начала</translation>
    </message>
    <message>
        <source>no day count</source>
        <translation>не указано число дней</translation>
    </message>
    <message>
        <source>no end within the calendar</source>
        <translation>нет конца в календаре</translation>
    </message>
    <message>
        <source>periods overlap</source>
        <translation>периоды пересекаются</translation>
    </message>
    <message>
        <source>basic leave below the norm</source>
        <translation>основной отпуск меньше нормы</translation>
    </message>
    <message>
        <source>no part of 14 days</source>
        <translation>нет части в 14 дней</translation>
    </message>
    <message>
        <source>day count not a whole number</source>
        <translation>число дней не целое</translation>
    </message>
    <message>
        <source>before the planning year</source>
        <translation>до года планирования</translation>
    </message>
    <message>
        <source>after the planning year</source>
        <translation>после года планирования</translation>
    </message>
    <message>
        <source>more away than the limit</source>
        <translation>в отпуске больше допустимого</translation>
    </message>
    <message>
        <source>no full name</source>
        <translation>нет ФИО</translation>
    </message>
    <message>
        <source>vacation days, dates or kinds are given, but no full name</source>
        <translation>указаны дни, даты или вид отпуска, но нет ФИО</translation>
    </message>
    <message>
        <source>row %1 gives vacation days, dates or kinds but neither a full name nor a personnel number, so it is not counted as an employee</source>
        <translation>в строке %1 указаны дни, даты или вид отпуска, но нет ни ФИО, ни табельного номера, поэтому она не считается сотрудником</translation>
    </message>
    <message>
        <source>Worksheet &quot;%1&quot;: %2</source>
        <translation>Лист «%1»: %2</translation>
    </message>
    <message>
        <source>employee</source>
        <translation>сотрудника</translation>
    </message>
    <message>
        <source>employees</source>
        <comment>after 21, 31, …, not 11</comment>
        <translation>сотрудника</translation>
    </message>
    <message>
        <source>employees</source>
        <translation>сотрудников</translation>
    </message>
    <message>
        <source>parts</source>
        <comment>after 2, 3 or 4</comment>
        <translation>части</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>частей</translation>
    </message>
    <message>
        <source>the day count of period %1 (&quot;%2&quot;) is not a whole number</source>
        <translation>число дней периода %1 («%2») не является целым числом</translation>
    </message>
    <message>
        <source>period %1 of %2 days has no start date</source>
        <translation>у периода %1 на %2 дн. не указана дата начала</translation>
    </message>
    <message>
        <source>period %1 of %2 days has an invalid start date &quot;%3&quot;</source>
        <translation>у периода %1 на %2 дн. неверная дата начала «%3»</translation>
    </message>
    <message>
        <source>period %1 from %2 has no day count</source>
        <translation>у периода %1 с %2 не указано число дней</translation>
    </message>
    <message>
        <source>period %1 from %2 of %3 days does not end within the production calendar</source>
        <translation>период %1 с %2 на %3 дн. не заканчивается в пределах производственного календаря</translation>
    </message>
    <message>
        <source>period %1 starts on %2, before the year %3 begins</source>
        <translation>период %1 начинается %2, до начала %3 года</translation>
    </message>
    <message>
        <source>period %1 starts on %2, after the year %3 ends</source>
        <translation>период %1 начинается %2, после конца %3 года</translation>
    </message>
    <message>
        <source>periods %1 (%2) and %3 (%4) overlap</source>
        <translation>периоды %1 (%2) и %3 (%4) пересекаются</translation>
    </message>
    <message>
        <source>the basic leave is %1 days, less than %2 days</source>
        <translation>основной отпуск составляет %1 дн., меньше %2 дн.</translation>
    </message>
    <message>
        <source>on %1, %2 of %3 are away at once, at most %4 are allowed</source>
        <translation>%1 в отпуске одновременно %2 из %3, допустимо не больше %4</translation>
    </message>
    <message>
        <source>from %1 to %2, up to %3 of %4 are away at once, at most %5 are allowed</source>
        <translation>с %1 по %2 в отпуске одновременно до %3 из %4, допустимо не больше %5</translation>
    </message>
    <message>
        <source>the schedule is approved on %1, after %2, the last day two weeks before the year %3 begins (art. 123)</source>
        <translation>график утверждён %1, позже %2 — последнего дня за две недели до начала %3 года (ст. 123)</translation>
    </message>
    <message>
        <source>the schedule is drawn up on %1, after its approval on %2</source>
        <translation>график составлен %1, после его утверждения %2</translation>
    </message>
    <message>
        <source>row %1 of worksheet &quot;%2&quot; (%3)</source>
        <translation>строке %1 листа «%2» (%3)</translation>
    </message>
    <message>
        <source>the employee is also on %1</source>
        <translation>сотрудник указан также в %1</translation>
    </message>
    <message>
        <source>the leave &quot;%1&quot; is %2 days, less than the %3 days art. %4 of the Labour Code grants at least</source>
        <translation>отпуск «%1» составляет %2 дн., меньше %3 дн., положенных не менее чем по ст. %4 ТК РФ</translation>
    </message>
    <message>
        <source>notice No. %1 of the vacation from %2 was to be handed over by %3 and has not been (art. 123)</source>
        <translation>уведомление № %1 об отпуске с %2 нужно было вручить не позднее %3, а оно не вручено (ст. 123)</translation>
    </message>
    <message>
        <source>notice No. %1 of the vacation from %2 was handed over on %3, after %4, the last day for it (art. 123)</source>
        <translation>уведомление № %1 об отпуске с %2 вручено %3, позже %4, последнего дня для него (ст. 123)</translation>
    </message>
    <message>
        <source>period %1 has no kind of vacation</source>
        <translation>у периода %1 не указан вид отпуска</translation>
    </message>
    <message>
        <source>period %1 is of the kind &quot;%2&quot;, which is none the program knows (%3)</source>
        <translation>у периода %1 вид «%2», которого программа не знает (%3)</translation>
    </message>
    <message>
        <source>period %1 has %2 days: a vacation has one day at least</source>
        <translation>у периода %1 %2 дн.: в отпуске должен быть хотя бы один день</translation>
    </message>
    <message>
        <source>period %1 starts on %2, a public holiday; its first day that counts is %3</source>
        <translation>период %1 начинается %2, в праздничный день; первый учитываемый день — %3</translation>
    </message>
    <message>
        <source>period %1 of the year %2 is moved into the next year, to %3 (art. 124: to be used within 12 months after the end of its working year)</source>
        <translation>период %1 %2 года перенесён на следующий год, на %3 (ст. 124: использовать не позднее 12 месяцев после окончания рабочего года, за который он предоставляется)</translation>
    </message>
    <message>
        <source>the leave is split into %1, and no part of it, alone or together with the parts right before and after it, is 14 days long</source>
        <translation>отпуск разделён на %1, и ни одна из них ни сама, ни вместе с частями сразу до и после неё не составляет 14 дней</translation>
    </message>
    <message>
        <source>no kind of vacation</source>
        <translation>не указан вид отпуска</translation>
    </message>
    <message>
        <source>unknown kind of vacation</source>
        <translation>неизвестный вид отпуска</translation>
    </message>
    <message>
        <source>day count not above zero</source>
        <translation>число дней не больше нуля</translation>
    </message>
    <message>
        <source>starts on a public holiday</source>
        <translation>начало в праздничный день</translation>
    </message>
    <message>
        <source>moved into the next year</source>
        <translation>перенос на следующий год</translation>
    </message>
    <message>
        <source>below its legal minimum</source>
        <translation>меньше минимума по закону</translation>
    </message>
    <message>
        <source>employee on two rows</source>
        <translation>сотрудник в двух строках</translation>
    </message>
    <message>
        <source>notice not handed over in time</source>
        <translation>уведомление не вручено в срок</translation>
    </message>
    <message>
        <source>notice handed over late</source>
        <translation>уведомление вручено с опозданием</translation>
    </message>
    <message>
        <source>approved late</source>
        <translation>график утверждён поздно</translation>
    </message>
    <message>
        <source>drawn up after its approval</source>
        <translation>составлен после утверждения</translation>
    </message>
    <message>
        <source>the employee is also on %1 and on other rows (other rows in all: %2)</source>
        <translation>сотрудник указан также в %1 и в других строках (всего других строк: %2)</translation>
    </message>
</context>
<context>
    <name>ScheduleExport</name>
    <message>
        <source>The worksheet &quot;%1&quot; has %2 employees; an Excel 97-2003 worksheet holds at most %3</source>
        <translation>На листе «%1» %2 сотрудников, а лист Excel 97-2003 вмещает не более %3</translation>
    </message>
    <message>
        <source>The schedule is not saved over &quot;%1&quot;: it is the loaded workbook or its working copy</source>
        <translation>График не записан поверх «%1»: это загруженная книга или её рабочая копия</translation>
    </message>
</context>
<context>
    <name>SchedulePrintDialog</name>
    <message>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>дд.мм.гггг</translation>
    </message>
    <message>
        <source>Vacation schedule (form T-7)</source>
        <translation>График отпусков (форма Т-7)</translation>
    </message>
    <message>
        <source>Organisation and document</source>
        <translation>Организация и документ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Наименование:</translation>
    </message>
    <message>
        <source>OKPO code:</source>
        <translation>по ОКПО:</translation>
    </message>
    <message>
        <source>Document number:</source>
        <translation>Номер документа:</translation>
    </message>
    <message>
        <source>Date of drawing up:</source>
        <translation>Дата составления:</translation>
    </message>
    <message>
        <source>For the year:</source>
        <translation>На год:</translation>
    </message>
    <message>
        <source>The trade union&apos;s opinion was taken into account</source>
        <translation>Мнение профсоюзной организации учтено</translation>
    </message>
    <message>
        <source>dated:</source>
        <translation>от:</translation>
    </message>
    <message>
        <source>No.:</source>
        <translation>№:</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>УТВЕРЖДАЮ</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Должность:</translation>
    </message>
    <message>
        <source>Name of the signatory:</source>
        <translation>Расшифровка подписи:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Head of personnel</source>
        <translation>Руководитель кадровой службы</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Листы</translation>
    </message>
    <message>
        <source>All worksheets</source>
        <translation>Все листы</translation>
    </message>
    <message>
        <source>Only the worksheet &quot;%1&quot;</source>
        <translation>Только лист «%1»</translation>
    </message>
    <message>
        <source>Save the vacation schedule</source>
        <translation>Сохранить график отпусков</translation>
    </message>
    <message>
        <source>Date of drawing up</source>
        <translation>Дата составления</translation>
    </message>
    <message>
        <source>The trade union&apos;s opinion dated</source>
        <translation>Мнение профсоюзной организации от</translation>
    </message>
    <message>
        <source>Date of approval</source>
        <translation>Дата утверждения</translation>
    </message>
    <message>
        <source>Rows in the schedule: %1</source>
        <translation>Строк в графике: %1</translation>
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
        <source>Cannot open file &quot;%1&quot;. %2</source>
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
        <source>The worksheet name &quot;%1&quot; cannot be written to an Excel workbook</source>
        <translation>Имя листа «%1» не может быть записано в книгу Excel</translation>
    </message>
    <message>
        <source>Two worksheets are named &quot;%1&quot;</source>
        <translation>Два листа называются «%1»</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; has a cell beyond row 65536 or column 256</source>
        <translation>На листе «%1» есть ячейка дальше 65536-й строки или 256-го столбца</translation>
    </message>
    <message>
        <source>A workbook of more than 4000 cell formats cannot be written</source>
        <translation>Книга с более чем 4000 форматов ячеек не может быть записана</translation>
    </message>
    <message>
        <source>The workbook&apos;s zip package is damaged: %1</source>
        <translation>Zip-пакет книги повреждён: %1</translation>
    </message>
    <message>
        <source>The workbook&apos;s zip package holds more than %1 entries and is refused</source>
        <translation>В zip-пакете книги больше %1 элементов; файл отклонён</translation>
    </message>
    <message>
        <source>The workbook&apos;s zip package holds an entry with an unsafe name (&quot;%1&quot;): it is refused</source>
        <translation>В zip-пакете книги есть элемент с небезопасным именем («%1»); файл отклонён</translation>
    </message>
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; is missing</source>
        <translation>В книге нет части «%1»</translation>
    </message>
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; unpacks to more than %2; the file is refused</source>
        <translation>Часть книги «%1» распаковывается больше чем в %2; файл отклонён</translation>
    </message>
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; expands more than %2-fold; a file packed this tightly is refused as a zip bomb</source>
        <translation>Часть книги «%1» при распаковке растёт больше чем в %2 раз; столь плотно упакованный файл отклонён как zip-бомба</translation>
    </message>
    <message>
        <source>The workbook&apos;s zip package cannot be written: %1</source>
        <translation>Zip-пакет книги не удаётся записать: %1</translation>
    </message>
    <message>
        <source>The workbook&apos;s relationship &quot;%1&quot; of &quot;%2&quot; leads to the part &quot;%3&quot;, which is missing</source>
        <translation>Связь «%1» части «%2» ведёт к части «%3», которой нет</translation>
    </message>
    <message>
        <source>The workbook&apos;s relationship &quot;%1&quot; of &quot;%2&quot; leads back to &quot;%3&quot;; a package whose relationships go round is refused</source>
        <translation>Связь «%1» части «%2» ведёт обратно к «%3»; пакет с замкнутыми связями отклонён</translation>
    </message>
    <message>
        <source>The workbook&apos;s relationship target &quot;%1&quot; leads out of the package; it is refused</source>
        <translation>Цель связи «%1» ведёт за пределы пакета; файл отклонён</translation>
    </message>
    <message>
        <source>The workbook is in Excel&apos;s binary format (.xlsb), which is not read</source>
        <translation>Книга записана в двоичном формате Excel (.xlsb), который программа не читает</translation>
    </message>
    <message>
        <source>The workbook&apos;s sheet &quot;%1&quot; names the relationship &quot;%2&quot;, which is missing</source>
        <translation>Лист книги «%1» ссылается на связь «%2», которой нет</translation>
    </message>
    <message>
        <source>The workbook&apos;s relationship &quot;%1&quot; leads to the part &quot;%2&quot; of another sheet; the package is refused</source>
        <translation>Связь «%1» ведёт к части «%2» другого листа; пакет отклонён</translation>
    </message>
    <message>
        <source>The worksheet part &quot;%1&quot; has a row beyond the worksheet&apos;s rows</source>
        <translation>В части листа «%1» есть строка за пределами строк листа</translation>
    </message>
    <message>
        <source>The worksheet part &quot;%1&quot; has a cell beyond the worksheet&apos;s columns</source>
        <translation>В части листа «%1» есть ячейка за пределами столбцов листа</translation>
    </message>
    <message>
        <source>The worksheet part &quot;%1&quot; has no sheetData</source>
        <translation>В части листа «%1» нет данных листа (sheetData)</translation>
    </message>
    <message>
        <source>The workbook has no worksheet number %1</source>
        <translation>В книге нет листа номер %1</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; has a cell at %2, beyond the 1,048,576 rows and 16,384 columns a worksheet holds; the file is refused</source>
        <translation>На листе «%1» есть ячейка %2 — за пределами 1 048 576 строк и 16 384 столбцов листа; файл отклонён</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; has a cell whose reference &quot;%2&quot; is not a cell reference</source>
        <translation>На листе «%1» есть ячейка с адресом «%2», который не является адресом ячейки</translation>
    </message>
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; declares a document type or entities; such XML is refused</source>
        <translation>Часть книги «%1» объявляет тип документа или сущности; такой XML отклонён</translation>
    </message>
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; is not well-formed XML (line %2: %3)</source>
        <translation>Часть книги «%1» — не правильный XML (строка %2: %3)</translation>
    </message>
    <message>
        <source>The workbook&apos;s format cannot be converted</source>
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
    <message>
        <source>The workbook&apos;s part &quot;%1&quot; cannot take a new worksheet</source>
        <translation>В часть книги «%1» нельзя добавить новый лист</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; cannot be added: a worksheet&apos;s name has 1 to 31 characters</source>
        <translation>Лист «%1» нельзя добавить: в имени листа от 1 до 31 символа</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; cannot be added: a worksheet&apos;s name holds none of [ ] : * ? / \ and neither starts nor ends with an apostrophe</source>
        <translation>Лист «%1» нельзя добавить: в имени листа не может быть знаков [ ] : * ? / \, и оно не может начинаться или заканчиваться апострофом</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; cannot be added: the workbook has a sheet of that name</source>
        <translation>Лист «%1» нельзя добавить: в книге уже есть лист с таким именем</translation>
    </message>
    <message>
        <source>The worksheet &quot;%1&quot; is added twice</source>
        <translation>Лист «%1» добавляется дважды</translation>
    </message>
</context>
<context>
    <name>SpoilingLinesPanel</name>
    <message>
        <source>The document would be wrong about these lines</source>
        <translation>Документ будет неверен в этих строках</translation>
    </message>
    <message>
        <source>Go to the line</source>
        <translation>Перейти к строке</translation>
    </message>
    <message>
        <source>Close the dialog and open the card of the chosen line to put it right</source>
        <translation>Закрыть окно и открыть карточку выбранной строки, чтобы исправить её</translation>
    </message>
    <message>
        <source>Print anyway</source>
        <translation>Всё равно печатать</translation>
    </message>
    <message>
        <source>%1, row %2, %3: %4</source>
        <translation>%1, строка %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>&quot;%1&quot; is not a role&apos;s name the program gives rights to</source>
        <translation>«%1» — не имя роли, которой программа даёт права</translation>
    </message>
    <message>
        <source>The server has no role &quot;%1&quot;</source>
        <translation>На сервере нет роли «%1»</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is on a network file system (%2). SQLite cannot lock a database file safely there, and two people saving at once could corrupt the schedule. Keep the file on this computer&apos;s own disk, or share the schedule through a PostgreSQL server (postgresql://SERVER/DATABASE#NAME).</source>
        <translation>Хранилище «%1» лежит в сетевой файловой системе (%2). SQLite не может надёжно блокировать там файл базы, и два одновременных сохранения могут испортить график. Держите файл на собственном диске компьютера или ведите общий график на сервере PostgreSQL (postgresql://СЕРВЕР/БАЗА#ИМЯ).</translation>
    </message>
    <message>
        <source>The schedule is no longer in the store &quot;%1&quot;</source>
        <translation>Графика больше нет в хранилище «%1»</translation>
    </message>
    <message>
        <source>A row of the schedule is no longer in the store: the schedule was imported anew after it was opened. Open it again</source>
        <translation>Строки графика больше нет в хранилище: после открытия график импортировали заново. Откройте его ещё раз</translation>
    </message>
    <message>
        <source>%1 was changed by someone else after it was shown; nothing is saved. Compare the two versions and choose</source>
        <translation>%1: запись изменил кто-то другой после того, как она была показана; ничего не сохранено. Сравните две версии и выберите</translation>
    </message>
    <message>
        <source>The row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>%1 rows were changed by someone else after they were shown; nothing is saved. Compare the versions and choose</source>
        <translation>Строк, изменённых кем-то другим после показа: %1; ничего не сохранено. Сравните версии и выберите</translation>
    </message>
    <message>
        <source>You may not change the rows of the department &quot;%1&quot;: it is not given to you. Nothing is saved</source>
        <translation>Вы не можете менять строки подразделения «%1»: оно вам не поручено. Ничего не сохранено</translation>
    </message>
    <message>
        <source>A row cannot exchange places with itself</source>
        <translation>Строку нельзя поменять местами с ней самой</translation>
    </message>
    <message>
        <source>Only rows of one worksheet exchange places</source>
        <translation>Местами меняются только строки одного листа</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; already holds a schedule &quot;%2&quot;</source>
        <translation>В хранилище «%1» уже есть график «%2»</translation>
    </message>
    <message>
        <source>A schedule in a store needs a name: write STORE#NAME</source>
        <translation>Графику в хранилище нужно имя: напишите ХРАНИЛИЩЕ#ИМЯ</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; was written by a later version of the program (its tables are at version %2, this program knows %3): update the program</source>
        <translation>Хранилище «%1» записано более новой версией программы (его таблицы версии %2, эта программа знает %3): обновите программу</translation>
    </message>
    <message>
        <source>Cannot bring the store&apos;s tables to version %1: %2</source>
        <translation>Не удаётся перевести таблицы хранилища на версию %1: %2</translation>
    </message>
    <message>
        <source>A store&apos;s address must not hold a password: the program keeps no password. Put it in ~/.pgpass or a service file, or let the program ask for it</source>
        <translation>В адресе хранилища не должно быть пароля: программа паролей не хранит. Запишите его в ~/.pgpass или файл служб либо дайте программе спросить его</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PostgreSQL address: %2</source>
        <translation>«%1» — не адрес PostgreSQL: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number</source>
        <translation>«%1» — не номер порта</translation>
    </message>
    <message>
        <source>The PostgreSQL address has &quot;%1&quot;, which the program does not pass on; it takes %2</source>
        <translation>В адресе PostgreSQL есть «%1», а программа его не передаёт; она принимает %2</translation>
    </message>
    <message>
        <source>The SQLite address &quot;%1&quot; names no file: write sqlite:PATH#NAME</source>
        <translation>В адресе SQLite «%1» не указан файл: напишите sqlite:ПУТЬ#ИМЯ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a store&apos;s address: write sqlite:PATH#NAME or postgresql://SERVER/DATABASE#NAME</source>
        <translation>«%1» — не адрес хранилища: напишите sqlite:ПУТЬ#ИМЯ или postgresql://СЕРВЕР/БАЗА#ИМЯ</translation>
    </message>
    <message>
        <source>The PostgreSQL address&apos;s %1 holds a &quot;;&quot;, which cannot be passed to the server</source>
        <translation>В параметре %1 адреса PostgreSQL есть «;», его нельзя передать серверу</translation>
    </message>
    <message>
        <source>Qt&apos;s %1 driver is not installed (Debian&apos;s package %2)</source>
        <translation>Драйвер Qt %1 не установлен (пакет Debian %2)</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; is not a file</source>
        <translation>Хранилище «%1» — не файл</translation>
    </message>
    <message>
        <source>There is no store &quot;%1&quot;</source>
        <translation>Хранилища «%1» нет</translation>
    </message>
    <message>
        <source>Cannot create the store &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open the store &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot;: %2</source>
        <translation>Хранилище «%1»: %2</translation>
    </message>
    <message>
        <source>The store &quot;%1&quot; holds no schedule &quot;%2&quot;</source>
        <translation>В хранилище «%1» нет графика «%2»</translation>
    </message>
    <message>
        <source>Choose a schedule of the store %1</source>
        <translation>Выберите график в хранилище %1</translation>
    </message>
</context>
<context>
    <name>StoreController</name>
    <message>
        <source>Colleagues&apos; changes can no longer be shown: %1</source>
        <translation>Изменения коллег больше не отображаются: %1</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; has no worksheet with employees.</source>
        <translation>В графике «%1» нет листа с сотрудниками.</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was imported anew in the store: the list shows it as it is now.</source>
        <translation>График «%1» загружен в хранилище заново: список показывает его текущее состояние.</translation>
    </message>
    <message>
        <source>Password of %1 (used for this opening only):</source>
        <translation>Пароль для %1 (только для этого открытия, нигде не хранится):</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>StoreFields</name>
    <message>
        <source>Worksheet</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>ФИО</translation>
    </message>
    <message>
        <source>Personnel number</source>
        <translation>Табельный номер</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Строк</translation>
    </message>
    <message>
        <source>Spare field</source>
        <translation>Резервное поле</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид отпуска</translation>
    </message>
    <message>
        <source>Actual start</source>
        <translation>Фактическое начало</translation>
    </message>
    <message>
        <source>Basis of the move</source>
        <translation>Основание переноса</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>Перенесён на</translation>
    </message>
    <message>
        <source>Place in the list</source>
        <translation>Место в списке</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Загружен</translation>
    </message>
    <message>
        <source>Imported anew</source>
        <translation>Загружен заново</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Утверждён</translation>
    </message>
    <message>
        <source>Planning year</source>
        <translation>Год планирования</translation>
    </message>
    <message>
        <source>Part %1, %2</source>
        <translation>Часть %1, %2</translation>
    </message>
</context>
<context>
    <name>StoreOpenDialog</name>
    <message>
        <source>Open a Shared Schedule</source>
        <translation>Открыть общий график</translation>
    </message>
    <message>
        <source>Opened before:</source>
        <translation>Открывались ранее:</translation>
    </message>
    <message>
        <source>sqlite:/path/file.sqlite or postgresql://server/database</source>
        <translation>sqlite:/путь/файл.sqlite или postgresql://сервер/база</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Файл…</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Store:</source>
        <translation>Хранилище:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>График:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Give the store: an SQLite file or a PostgreSQL connection string</source>
        <translation>Укажите хранилище: файл SQLite или строку подключения PostgreSQL</translation>
    </message>
    <message>
        <source>Choose a schedule store</source>
        <translation>Выберите хранилище графиков</translation>
    </message>
    <message>
        <source>Schedule stores (*.sqlite *.db)</source>
        <translation>Хранилища графиков (*.sqlite *.db)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The store %1 holds no schedule yet: import a workbook with otpusk import</source>
        <translation>В хранилище %1 пока нет графиков: загрузите книгу командой otpusk import</translation>
    </message>
    <message>
        <source>Choose a schedule of the store %1</source>
        <translation>Выберите график в хранилище %1</translation>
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
    <message>
        <source>Not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>операция не разрешена</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>нет такого устройства или адреса</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>ресурс временно недоступен</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>файл нельзя перенести на другое устройство</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>нет такого устройства</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>недопустимый аргумент</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>в системе открыто слишком много файлов</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>файл занят</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>канал закрыт</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>слишком много уровней символьных ссылок</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>превышена дисковая квота</translation>
    </message>
    <message>
        <source>Value too large for defined data type</source>
        <translation>значение слишком велико для типа данных</translation>
    </message>
</context>
<context>
    <name>TextConversions</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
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
        <source>Findings: %1</source>
        <translation>Замечания: %1</translation>
    </message>
</context>
<context>
    <name>WorkbookController</name>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; was changed on disk after it was opened (by another program or in another window).
Write the schedule over it?</source>
        <translation>Книга «%1» изменена на диске после того, как её открыли (другой программой или в другом окне).
Записать график поверх неё?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xls *.xlsx)</source>
        <translation>Книги Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; has no worksheet with a schedule: the program does not read the worksheet &quot;%2&quot;.</source>
        <translation>В книге «%1» нет листов с графиком: лист «%2» программа не читает.</translation>
    </message>
    <message>
        <source>Save to an Excel file</source>
        <translation>Записать в файл Excel</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Книги Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel 97-2003 workbooks (*.xls)</source>
        <translation>Книги Excel 97-2003 (*.xls)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Replace it?</source>
        <translation>Файл «%1» уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Запись %1</translation>
    </message>
</context>
<context>
    <name>WorkbookReplacement</name>
    <message>
        <source>The workbook &quot;%1&quot; was changed on disk after it was loaded: it is not written over</source>
        <translation>Книга «%1» изменена на диске после загрузки: она не перезаписана</translation>
    </message>
</context>
<context>
    <name>WorkbookSave</name>
    <message>
        <source>The worksheet %1 has more employees than an Excel 97-2003 worksheet holds</source>
        <translation>На листе %1 больше сотрудников, чем вмещает лист Excel 97-2003</translation>
    </message>
    <message>
        <source>The worksheet %1 has more rows than an Excel 2007 worksheet holds (1,048,576)</source>
        <translation>На листе %1 больше строк, чем вмещает лист Excel 2007 (1 048 576)</translation>
    </message>
    <message>
        <source>Saved: %1 employees, %2 worksheets; the previous version is in &quot;%3&quot;.</source>
        <translation>Записано: сотрудников — %1, листов — %2; прежняя версия — в «%3».</translation>
    </message>
    <message>
        <source>The workbook &quot;%1&quot; is too large to be saved into; save the schedule into a new workbook instead</source>
        <translation>Книга «%1» слишком велика, чтобы записать график в неё; запишите график в новую книгу</translation>
    </message>
    <message>
        <source>Saved into &quot;%1&quot;: %2 employees, %3 worksheets.</source>
        <translation>Записано в «%1»: сотрудников — %2, листов — %3.</translation>
    </message>
    <message>
        <source>%1 The file was converted to the Excel 97-2003 format.</source>
        <translation>%1 Файл преобразован в формат Excel 97-2003.</translation>
    </message>
    <message>
        <source>%1 The workbook was written anew from its cell values: some of its formatting may be lost.</source>
        <translation>%1 Книга записана заново по значениям ячеек: часть оформления могла не сохраниться.</translation>
    </message>
</context>
</TS>
