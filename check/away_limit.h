// The most employees of one worksheet who may be on vacation on the same day: a number of
// employees, or a percentage of the worksheet's employees. Unset, nobody is limited.
#pragma once

#include <QString>
#include <optional>

class AwayLimit {
public:
    AwayLimit() = default;
    static AwayLimit employees(int count);
    static AwayLimit percent(double share);

    // "3", "25%", "12,5 %"; blanks around it are allowed and an empty text is an unset limit.
    // Anything else (a negative number, a fraction of an employee, more than 100%) gives nullopt.
    static std::optional<AwayLimit> parse(const QString &text);

    bool isSet() const { return m_kind != Kind::None; }
    bool isPercent() const { return m_kind == Kind::Percent; }
    // What parse reads back: "3", "25%", "" when unset.
    QString text() const;

    // How many of a worksheet's `employeeCount` employees may be away at once; -1 when unset.
    int allowed(int employeeCount) const;

    bool operator==(const AwayLimit &other) const = default;

private:
    enum class Kind { None, Employees, Percent };
    Kind m_kind = Kind::None;
    double m_value = 0;
};
