// The kinds of vacation as the kinds menu of the card lists them, in menu order (the entry's tag is
// its index). The computation takes its default kinds from the first two.
#pragma once

#include <QString>
#include <array>

namespace VacationKinds {

inline const std::array<QString, 6> &captions()
{
    static const std::array<QString, 6> list{
        QStringLiteral("Основной"), QStringLiteral("Дополн"),     QStringLiteral("Вредность"),
        QStringLiteral("Ненорм"),   QStringLiteral("КолДоговор"), QStringLiteral("Стаж"),
    };
    return list;
}

inline const QString &main()
{
    return captions()[0];
} // "Основной", menu entry N1
inline const QString &additional()
{
    return captions()[1];
} // "Дополн", menu entry N2

} // namespace VacationKinds
