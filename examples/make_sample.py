#!/usr/bin/python3
"""Makes examples/график_отпусков.xls, the sample vacation schedule of a small company for 2027,
the year a personnel officer plans at the end of 2026.

The workbook is written by LibreOffice Calc from a flat ODS document (scripts/flat_ods.py) of the
worksheets built here: one per department, four heading rows in the manner of form Т-7, one row
per employee from the fifth.
A few rows carry the mistakes real schedules have: an empty days cell, a period that starts in
December of the year before, an empty row between employees, a signature row below the table.

    /usr/bin/python3 examples/make_sample.py      (needs soffice; the result is committed)
"""
import datetime
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "scripts"))
from flat_ods import write_xls  # noqa: E402

TARGET = os.path.join(HERE, "график_отпусков.xls")
COMPANY = "ООО «Тальвиса»"
# №, position, name, personnel number, days, periods, fact, grounds, transfer, kind.
COLUMN_WIDTHS = ["1.2cm", "6cm", "6cm", "3.2cm", "3.2cm", "9cm", "3.2cm", "6cm", "3.2cm", "6cm"]

YEAR = 2027

# The public holidays of the year and of January after it (not counted in a vacation, which grows by
# one day for each, whatever weekday they fall on: 9 May 2027 is a Sunday and still not counted).
HOLIDAYS = {datetime.date(y, 1, d) for y in (YEAR, YEAR + 1) for d in range(1, 9)} | {
    datetime.date(YEAR, 2, 23), datetime.date(YEAR, 3, 8), datetime.date(YEAR, 5, 1),
    datetime.date(YEAR, 5, 9), datetime.date(YEAR, 6, 12), datetime.date(YEAR, 11, 4)}

# (position, full name, personnel number, kinds of the periods); kinds from the program's menu.
DEPARTMENTS = [
    ("Администрация", [
        ("Генеральный директор", "Корнилов Андрей Викторович", "0001", ["Основной", "Ненорм"]),
        ("Заместитель генерального директора", "Лебедева Ирина Павловна", "0002", ["Основной", "Ненорм"]),
        ("Главный инженер", "Тарасов Михаил Юрьевич", "0005", ["Основной", "Основной", "Ненорм"]),
        ("Начальник отдела кадров", "Гусева Людмила Петровна", "0011", ["Основной", "Основной"]),
        ("Специалист по кадрам", "Мельникова Ольга Андреевна", "0014", ["Основной"]),
        ("Юрисконсульт", "Фролов Денис Сергеевич", "0017", ["Основной", "Основной"]),
        ("Секретарь руководителя", "Зуева Алёна Игоревна", "0023", ["Основной", "Основной", "Основной"]),
        ("Системный администратор", "Ковалёв Артём Олегович", "0031", ["Основной", "Ненорм"]),
        ("Водитель легкового автомобиля", "Сорокин Виктор Николаевич", "0036", ["Основной", "Основной"]),
    ]),
    ("Бухгалтерия", [
        ("Главный бухгалтер", "Назарова Татьяна Михайловна", "0003", ["Основной", "Ненорм"]),
        ("Заместитель главного бухгалтера", "Ершова Марина Валентиновна", "0008", ["Основной", "Основной"]),
        ("Бухгалтер по расчёту заработной платы", "Антонова Светлана Викторовна", "0019",
         ["Основной", "Основной"]),
        ("Бухгалтер-кассир", "Павлова Екатерина Дмитриевна", "0024", ["Основной"]),
        ("Бухгалтер по учёту материалов", "Королёва Надежда Ивановна", "0027",
         ["Основной", "Основной", "Стаж"]),
        ("Экономист", "Белова Юлия Александровна", "0033", ["Основной", "Основной"]),
        ("Экономист по планированию", "Медведев Илья Константинович", "0041", ["Основной"]),
    ]),
    ("Производственный цех", [
        ("Начальник цеха", "Григорьев Сергей Анатольевич", "0102", ["Основной", "Ненорм", "Вредность"]),
        ("Мастер участка", "Яковлев Роман Евгеньевич", "0105", ["Основной", "Вредность"]),
        ("Мастер участка", "Степанова Галина Васильевна", "0106", ["Основной", "Основной", "Вредность"]),
        ("Технолог", "Никитин Алексей Романович", "0110", ["Основной", "Основной"]),
        ("Токарь 5 разряда", "Соловьёв Николай Иванович", "0114", ["Основной", "Вредность", "КолДоговор"]),
        ("Токарь 4 разряда", "Васильев Константин Петрович", "0117", ["Основной", "Вредность"]),
        ("Фрезеровщик 5 разряда", "Морозов Геннадий Степанович", "0121", ["Основной", "Вредность", "Стаж"]),
        ("Фрезеровщик 3 разряда", "Кузьмин Евгений Олегович", "0125", ["Основной", "Вредность"]),
        ("Слесарь механосборочных работ", "Попов Владимир Алексеевич", "0128",
         ["Основной", "Основной", "Вредность", "КолДоговор"]),
        ("Слесарь-ремонтник", "Андреев Юрий Викторович", "0130", ["Основной", "Вредность"]),
        ("Электрогазосварщик 6 разряда", "Тимофеев Игорь Владимирович", "0133",
         ["Основной", "Вредность", "Вредность", "Стаж", "КолДоговор"]),
        ("Электрогазосварщик 4 разряда", "Беляев Максим Андреевич", "0137", ["Основной", "Вредность"]),
        ("Оператор станков с ЧПУ", "Комаров Антон Сергеевич", "0140", ["Основной", "Основной"]),
        ("Маляр", "Дмитриева Вера Николаевна", "0144", ["Основной", "Вредность"]),
        ("Контролёр ОТК", "Волкова Лариса Геннадьевна", "0148", ["Основной", "Основной"]),
        ("Электромонтёр", "Захаров Пётр Ильич", "0151", ["Основной", "Вредность", "Основной"]),
        ("Наладчик оборудования", "Орлов Дмитрий Васильевич", "0155", ["Основной", "Основной"]),
        ("Уборщик производственных помещений", "Шестакова Зинаида Фёдоровна", "0158", ["Основной"]),
    ]),
    ("Склад", [
        ("Заведующий складом", "Макаров Олег Борисович", "0201", ["Основной", "Ненорм"]),
        ("Кладовщик", "Федорова Анна Сергеевна", "0204", ["Основной", "Основной"]),
        ("Кладовщик", "Гаврилова Тамара Ивановна", "0207", ["Основной", "Основной", "Стаж"]),
        ("Водитель погрузчика", "Пестов Василий Михайлович", "0210", ["Основной", "Основной"]),
        ("Грузчик", "Кудрявцев Степан Андреевич", "0213", ["Основной"]),
        ("Грузчик", "Блинов Артур Ринатович", "0216", ["Основной", "Основной"]),
        ("Водитель грузового автомобиля", "Жуков Леонид Павлович", "0219", ["Основной", "Основной", "Основной"]),
        ("Экспедитор", "Ширяев Кирилл Дмитриевич", "0222", ["Основной", "Основной"]),
    ]),
]

# Days of the main vacation and of each additional kind.
KIND_DAYS = {"Основной": 28, "Ненорм": 7, "Вредность": 7, "Стаж": 3, "КолДоговор": 2, "Дополн": 5}

HEADINGS = ["№ п/п", "Должность (специальность, профессия)", "Фамилия, имя, отчество",
            "Табельный номер", "Количество календарных дней", "Дата запланированная",
            "Дата фактическая", "Перенесение отпуска: основание (документ)",
            "Дата предполагаемого отпуска", "Вид отпуска"]


def vacation_end(start, days):
    day, counted = start, 0
    while True:
        if day not in HOLIDAYS:
            counted += 1
            if counted == days:
                return day
        day += datetime.timedelta(days=1)


def schedule(rng, kinds):
    """Day counts and periods of one employee: the main 28 days split into parts, then the rest."""
    parts = []
    main_parts = kinds.count("Основной")
    if main_parts == 1:
        parts.append(("Основной", 28))
    elif main_parts == 2:
        first = rng.choice([14, 14, 21])
        parts += [("Основной", first), ("Основной", 28 - first)]
    elif main_parts == 3:
        parts += [("Основной", 14), ("Основной", 7), ("Основной", 7)]
    parts += [(k, KIND_DAYS[k]) for k in kinds if k != "Основной"]

    periods = []
    start = datetime.date(YEAR, rng.choice([2, 3, 4, 5, 6]), rng.randint(1, 20))
    for _kind, days in parts:
        end = vacation_end(start, days)
        # Now and then the end was counted without the holidays, as happens by hand.
        if rng.random() < 0.15:
            end = start + datetime.timedelta(days=days - 1)
        periods.append((start, end))
        gap = rng.randint(25, 75)
        if end + datetime.timedelta(days=gap + 20) > datetime.date(YEAR, 12, 31):
            gap = 3
        start = end + datetime.timedelta(days=gap)
    return parts, periods


def period_text(rng, start, end):
    sep = " - " if rng.random() < 0.5 else "-"
    return start.strftime("%d.%m.%Y") + sep + end.strftime("%d.%m.%Y")


def department_rows(rng, name, staff, sheet_no):
    rows = [
        [COMPANY, None, None, None, None, None, None, None, "Форма по ОКУД", "0301020"],
        ["ГРАФИК ОТПУСКОВ № %d на %d год" % (11 + sheet_no, YEAR), None, None, None, None,
         "УТВЕРЖДАЮ: Генеральный директор ____________ А.В. Корнилов", None, None, None,
         datetime.date(YEAR - 1, 12, 10)],
        ["Структурное подразделение: " + name, None, None, None, None,
         "Мнение выборного органа первичной профсоюзной организации учтено"],
        HEADINGS,
    ]
    for number, (position, person, tab, kinds) in enumerate(staff, start=1):
        parts, periods = schedule(rng, kinds)
        days = [d for _k, d in parts]
        days_cell = days[0] if len(days) == 1 else " ".join(str(d) for d in days)
        periods_cell = " ".join(period_text(rng, s, e) for s, e in periods)
        kinds_cell = " ".join(k for k, _d in parts)
        actual = transfer = transfer_date = None
        if rng.random() < 0.12:
            actual = periods[0][0].strftime("%d.%m.%Y")
        if rng.random() < 0.08:
            moved = periods[-1][0] + datetime.timedelta(days=21)
            transfer = "Заявление работника от %s" % (periods[-1][0] - datetime.timedelta(days=30)).strftime("%d.%m.%Y")
            transfer_date = datetime.date(moved.year, moved.month, moved.day)
        rows.append([number, position, person, tab, days_cell, periods_cell, actual, transfer,
                     transfer_date, kinds_cell])
    return rows


def add_mistakes(departments):
    """departments: name -> employee rows (from row 5)."""
    admin = departments["Администрация"]
    # The specialist's days were never filled in.
    admin[4][4] = None
    # The chief accountant's vacation carries over from December of the year before: 28 days from
    # 24 December end on 28 January, the eight January holidays not counted.
    books = departments["Бухгалтерия"]
    books[0][4] = "28 7"
    books[0][5] = "24.12.%d - 28.01.%d 12.08.%d-18.08.%d" % (YEAR - 1, YEAR, YEAR, YEAR)
    # An empty row between two employees, and the signature below the table.
    shop = departments["Производственный цех"]
    shop.insert(14, [])
    admin += [[], [None, "Руководитель кадровой службы ____________ Л.П. Гусева"]]


def days_of(rows):
    total = 0
    for row in rows:
        if len(row) > 4 and row[4] not in (None, "") and row[0] is not None:
            total += sum(int(d) for d in str(row[4]).split())
    return total


def main():
    rng = random.Random(2013)
    departments = {}
    for i, (name, staff) in enumerate(DEPARTMENTS):
        departments[name] = department_rows(rng, name, staff, i)
    employees = {name: rows[4:] for name, rows in departments.items()}
    add_mistakes(employees)
    for name, rows in employees.items():
        departments[name] = departments[name][:4] + rows

    summary = [
        [COMPANY],
        ["Сводка графика отпусков на %d год" % YEAR],
        ["Составил: отдел кадров, Гусева Л.П."],
        ["Подразделение", "Численность", "Дней отпуска по графику"],
    ]
    for name, staff in DEPARTMENTS:
        summary.append([name, len(staff), days_of(departments[name][4:])])
    summary.append(["Итого", sum(len(staff) for _n, staff in DEPARTMENTS), None])

    order = ["Администрация", "Бухгалтерия", "Тальвиса", "Производственный цех", "Склад"]
    sheets = [(name, summary if name == "Тальвиса" else departments[name]) for name in order]
    write_xls(TARGET, sheets, COLUMN_WIDTHS)


if __name__ == "__main__":
    main()
