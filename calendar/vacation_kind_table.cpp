#include "calendar/vacation_kind_table.h"

#include "records/text_conversions.h"

const std::array<VacationKindRule, 6> &vacationKindTable()
{
    // The basic leave: 28 days (art. 115); for harmful work at least 7 (art. 117); for an
    // irregular working day at least 3 (art. 119). The others are as the employer grants them.
    static const std::array<VacationKindRule, 6> table{{
        {QStringLiteral("Основной"), QStringLiteral("ежегодный основной оплачиваемый отпуск"), 28, 115},
        {QStringLiteral("Дополн"), QStringLiteral("ежегодный дополнительный оплачиваемый отпуск"), 0, 0},
        {QStringLiteral("Вредность"),
         QStringLiteral("ежегодный дополнительный оплачиваемый отпуск за работу во вредных условиях труда"), 7, 117},
        {QStringLiteral("Ненорм"),
         QStringLiteral("ежегодный дополнительный оплачиваемый отпуск за ненормированный рабочий день"), 3, 119},
        {QStringLiteral("КолДоговор"),
         QStringLiteral("ежегодный дополнительный оплачиваемый отпуск по коллективному договору"), 0, 0},
        {QStringLiteral("Стаж"), QStringLiteral("ежегодный дополнительный оплачиваемый отпуск за стаж работы"), 0, 0},
    }};
    return table;
}

const VacationKindRule *findVacationKind(const QString &kind)
{
    const QString name = trimBlanks(kind);
    for (const VacationKindRule &rule : vacationKindTable())
        if (!name.isEmpty() && name.compare(rule.name, Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

QString kindFullName(const QString &kind)
{
    if (const VacationKindRule *rule = findVacationKind(kind))
        return rule->fullName;
    const QString name = trimBlanks(kind);
    return name.isEmpty() ? QStringLiteral("ежегодный оплачиваемый отпуск") : QStringLiteral("отпуск (%1)").arg(name);
}

QString kindColumnWording(const QString &kind)
{
    const VacationKindRule *rule = findVacationKind(kind);
    return rule ? rule->fullName : kind;
}
