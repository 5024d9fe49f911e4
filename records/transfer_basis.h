// The document a vacation part was moved on (worksheet column 8, art. 124, 125): an employee's
// request, an order or a memo, with its number and date, read from and written as one text such
// as «Заявление работника № 5 от 01.03.2027». The words are the workbook's, in Russian.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct TransferBasis {
    enum class Kind { EmployeeRequest, Order, Memo };

    Kind kind = Kind::EmployeeRequest;
    QString number; // one word as the document gives it ("5", "12-к", "3/1"); empty when it has none
    QDate date;     // invalid when the text gives none

    // «Заявление работника № 5 от 01.03.2027»; the number and the date are left out when not given.
    QString text() const;

    // What the program writes and what officers type: the kind's words in any case («заявление»
    // alone is an employee's request), then a number after «№» (or «N») and a date after «от», in
    // either order; nullopt for any other text (and one of more than 200 characters), which the part
    // then keeps as it stands.
    static std::optional<TransferBasis> parse(const QString &text);

    bool operator==(const TransferBasis &) const = default;
};

// «Заявление работника», «Приказ», «Служебная записка».
QString transferBasisKindText(TransferBasis::Kind kind);
