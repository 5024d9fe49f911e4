#include "records/transfer_basis.h"

#include "records/text_conversions.h"

#include <QRegularExpression>

QString transferBasisKindText(TransferBasis::Kind kind)
{
    switch (kind) {
    case TransferBasis::Kind::EmployeeRequest:
        return QStringLiteral("Заявление работника");
    case TransferBasis::Kind::Order:
        return QStringLiteral("Приказ");
    case TransferBasis::Kind::Memo:
        return QStringLiteral("Служебная записка");
    }
    return {};
}

QString TransferBasis::text() const
{
    QString text = transferBasisKindText(kind);
    if (!number.isEmpty())
        text += QStringLiteral(" № ") + number;
    if (date.isValid())
        text += QStringLiteral(" от ") + formatDate(date);
    return text;
}

std::optional<TransferBasis> TransferBasis::parse(const QString &text)
{
    // Russian documents give the number before the date («№ 5 от 01.03.2027») or after it
    // («от 01.03.2027 № 5»); both are read, and "г." after the date is allowed.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(заявление(?:\\s+работника)?|приказ|служебная\\s+записка)"
                       "(?:[\\s,]*(?:№|N|No\\.?)\\s*([^\\s,]+))?"
                       "(?:[\\s,]+от\\s+([0-9]{1,2}\\.[0-9]{1,2}\\.[0-9]{2,4})(?:\\s*г\\.?)?)?"
                       "(?:[\\s,]*(?:№|N|No\\.?)\\s*([^\\s,]+))?"
                       "\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // A basis is a line of a few words; a cell of anything longer is none, and blanks run together
    // so that a run of them cannot make the pattern try every way of splitting it.
    constexpr qsizetype longestBasis = 200;
    if (text.size() > longestBasis * 2)
        return std::nullopt;
    const QString simplified = text.simplified();
    if (simplified.size() > longestBasis)
        return std::nullopt;
    const QRegularExpressionMatch match = form.match(simplified);
    if (!match.hasMatch())
        return std::nullopt;
    const QString numberBefore = match.captured(2);
    const QString numberAfter = match.captured(4);
    if (!numberBefore.isEmpty() && !numberAfter.isEmpty())
        return std::nullopt;

    TransferBasis basis;
    const QString kind = match.captured(1).toLower();
    if (kind.startsWith(QStringLiteral("заявление")))
        basis.kind = Kind::EmployeeRequest;
    else if (kind == QStringLiteral("приказ"))
        basis.kind = Kind::Order;
    else
        basis.kind = Kind::Memo;
    basis.number = numberBefore.isEmpty() ? numberAfter : numberBefore;
    if (const QString date = match.captured(3); !date.isEmpty() && !tryParseDate(date, basis.date))
        return std::nullopt;
    return basis;
}
