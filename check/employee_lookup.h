// Finding the items of one employee (notices, rows) as isSameEmployee tells employees apart: on
// one worksheet, by personnel number where both give one, else by full name. Each lookup costs
// about as much as what it finds, so that a register of many thousand notices is kept up with a
// schedule of many thousand rows in one pass, also when many rows share a name.
#pragma once

#include "records/text_conversions.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <vector>

class EmployeeLookup {
public:
    // Item `at` (numbered from 0 in the order added) of an employee, under `rest` (what else the
    // lookup asks to be equal; empty for nothing).
    void add(size_t at, const QString &worksheet, const QString &personnelNumber, const QString &fullName,
             const QString &rest = {})
    {
        const QString number = trimBlanks(personnelNumber);
        const QString name = key(worksheet, trimBlanks(fullName), rest);
        if (!number.isEmpty())
            m_byNumber[key(worksheet, number, rest)].at.push_back(at);
        else
            m_byNameWithoutNumber[name].at.push_back(at);
        m_byName[name].at.push_back(at);
    }

    // The first item, in the order added, of the employee under `rest` that `taken` does not hold
    // (taken items are passed by for good); -1 when there is none.
    template <typename Taken>
    qsizetype first(const QString &worksheet, const QString &personnelNumber, const QString &fullName,
                    const QString &rest, Taken taken)
    {
        const QString number = trimBlanks(personnelNumber);
        const QString name = key(worksheet, trimBlanks(fullName), rest);
        if (number.isEmpty())
            return headOf(m_byName, name, taken);
        const qsizetype byNumber = headOf(m_byNumber, key(worksheet, number, rest), taken);
        const qsizetype byName = headOf(m_byNameWithoutNumber, name, taken);
        if (byNumber < 0 || byName < 0)
            return std::max(byNumber, byName);
        return std::min(byNumber, byName);
    }

private:
    struct Items {
        std::vector<size_t> at;
        size_t next = 0;
    };

    static QString key(const QString &worksheet, const QString &who, const QString &rest)
    {
        return worksheet + u'\n' + who + u'\n' + rest;
    }

    template <typename Taken>
    static qsizetype headOf(QHash<QString, Items> &lists, const QString &key, Taken taken)
    {
        const auto found = lists.find(key);
        if (found == lists.end())
            return -1;
        Items &items = found.value();
        while (items.next < items.at.size() && taken(items.at[items.next]))
            ++items.next;
        return items.next < items.at.size() ? qsizetype(items.at[items.next]) : -1;
    }

    QHash<QString, Items> m_byNumber;            // those with a personnel number, by it
    QHash<QString, Items> m_byNameWithoutNumber; // those without one, by name
    QHash<QString, Items> m_byName;              // all, by name
};
