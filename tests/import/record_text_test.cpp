// Worksheet texts must stand as one field of a record line, whatever they hold.
#include "support/qstring_printer.h"
#include "import/record_text.h"
#include "records/record_line.h"

#include <gtest/gtest.h>

namespace {

TEST(recordSafeText, KeepsTextsReadableAndFieldsWhole)
{
    const struct {
        const char *name;
        QString text;
        QString safe;
    } cases[] = {
        {"plain text unchanged", QStringLiteral("Иванов Иван"), QStringLiteral("Иванов Иван")},
        {"paired quotes unchanged", QStringLiteral("ООО \"Север\""), QStringLiteral("ООО \"Север\"")},
        {"lone quote", QStringLiteral("ООО \"Север"), QStringLiteral("ООО \u2033Север")},
        {"three quotes: the last one", QStringLiteral("\"a\" \"b"), QStringLiteral("\"a\" \u2033b")},
        {"tilde", QStringLiteral("Мастер~участка"), QStringLiteral("Мастер\u223Cучастка")},
        {"line breaks and tabs", QStringLiteral("Смирнова\r\nЕлена\tА."), QStringLiteral("Смирнова Елена А.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordSafeText(c.text), c.safe);
    }
}

TEST(recordSafeText, LineOfSafeTextsSplitsIntoTheSameFields)
{
    const QStringList texts{QStringLiteral("ООО \"Север"), QStringLiteral("a~b"), QStringLiteral("\"x~y\""),
                            QStringLiteral("\""), QStringLiteral("tail")};
    QStringList safe;
    for (const QString &t : texts)
        safe.append(recordSafeText(t));
    const RecordLine::Fields fields(safe.join(QChar(u'~')));
    ASSERT_EQ(fields.count(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(fields.field(i + 1), safe.at(i));
}

} // namespace
