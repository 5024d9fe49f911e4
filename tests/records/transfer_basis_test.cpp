// The basis of a move as column 8 holds it: what officers type is read, what the program writes
// reads back as it was, anything else is no basis (and the part keeps the text as it stands).
#include "records/transfer_basis.h"
#include "records/text_conversions.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using Kind = TransferBasis::Kind;

QDate date(const char *text)
{
    return parseDate(QString::fromLatin1(text));
}

TEST(TransferBasis, ReadsWhatOfficersType)
{
    const struct {
        const char *text;
        Kind kind;
        const char *number;
        QDate date;
    } cases[] = {
        {"Заявление работника № 5 от 01.03.2027", Kind::EmployeeRequest, "5", date("01.03.2027")},
        {"заявление от 20.04.2013", Kind::EmployeeRequest, "", date("20.04.2013")},
        {"Приказ от 01.03.2027 № 12-к", Kind::Order, "12-к", date("01.03.2027")},
        {"ПРИКАЗ №3/1", Kind::Order, "3/1", QDate()},
        {"  Служебная  записка N 7, от 5.3.2027 г. ", Kind::Memo, "7", date("05.03.2027")},
        {"Приказ", Kind::Order, "", QDate()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TransferBasis> basis = TransferBasis::parse(QString::fromUtf8(c.text));
        ASSERT_TRUE(basis.has_value());
        EXPECT_EQ(basis->kind, c.kind);
        EXPECT_EQ(basis->number, QString::fromUtf8(c.number));
        EXPECT_EQ(basis->date, c.date);
    }
}

TEST(TransferBasis, AnyOtherTextIsNoBasis)
{
    for (const char *text : {"", "Распоряжение № 5 от 01.03.2027", "Приказ № 5 от 31.02.2027", "Приказ № 5 № 6",
                             "Приказ № 5 от 01.03.2027 и ещё", "по семейным обстоятельствам", "01.10.2027"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TransferBasis::parse(QString::fromUtf8(text)).has_value());
    }
    // A cell of blanks and commas after the kind is read at once, not tried every way.
    EXPECT_FALSE(TransferBasis::parse(QStringLiteral("Приказ") + QString(150, u' ') + QString(40, u',') + u'x'));
    EXPECT_FALSE(TransferBasis::parse(QStringLiteral("Приказ № 5") + QString(100000, u' ') + u'x'));
    EXPECT_TRUE(TransferBasis::parse(QStringLiteral("Приказ  \t № 5   от  01.03.2027")));
}

TEST(TransferBasis, WhatTheProgramWritesReadsBack)
{
    EXPECT_EQ((TransferBasis{Kind::EmployeeRequest, QStringLiteral("5"), date("01.03.2027")}.text()),
              "Заявление работника № 5 от 01.03.2027");
    for (Kind kind : {Kind::EmployeeRequest, Kind::Order, Kind::Memo})
        for (const QString &number : {QString(), QStringLiteral("12-к"), QStringLiteral("3/1")})
            for (const QDate &when : {QDate(), date("31.12.2026")}) {
                const TransferBasis basis{kind, number, when};
                SCOPED_TRACE(basis.text().toStdString());
                EXPECT_EQ(TransferBasis::parse(basis.text()), basis);
            }
}

} // namespace
