#include "check/away_limit.h"

#include <QLocale>
#include <cmath>

AwayLimit AwayLimit::employees(int count)
{
    AwayLimit limit;
    limit.m_kind = Kind::Employees;
    limit.m_value = count;
    return limit;
}

AwayLimit AwayLimit::percent(double share)
{
    AwayLimit limit;
    limit.m_kind = Kind::Percent;
    limit.m_value = share;
    return limit;
}

std::optional<AwayLimit> AwayLimit::parse(const QString &text)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return AwayLimit();
    const bool isShare = number.endsWith(QChar(u'%'));
    if (isShare) {
        number.chop(1);
        number = number.trimmed();
        // A Russian user writes the decimal comma.
        number.replace(QChar(u','), QChar(u'.'));
        bool ok = false;
        const double share = QLocale::c().toDouble(number, &ok);
        if (!ok || !std::isfinite(share) || share < 0 || share > 100)
            return std::nullopt;
        return percent(share);
    }
    bool ok = false;
    const int count = number.toInt(&ok);
    if (!ok || count < 0)
        return std::nullopt;
    return employees(count);
}

QString AwayLimit::text() const
{
    switch (m_kind) {
    case Kind::None:
        return {};
    case Kind::Employees:
        return QString::number(int(m_value));
    case Kind::Percent:
        return QLocale::c().toString(m_value, 'g', 6) + QChar(u'%');
    }
    return {};
}

int AwayLimit::allowed(int employeeCount) const
{
    switch (m_kind) {
    case Kind::None:
        return -1;
    case Kind::Employees:
        return int(m_value);
    case Kind::Percent:
        // 25% of 10 employees lets 2 be away, not 3: a share is a ceiling. The small allowance keeps
        // 30% of 10 at 3 despite the binary fraction.
        return int(std::floor(m_value * employeeCount / 100.0 + 1e-9));
    }
    return -1;
}
