#include "import/record_text.h"

namespace {

// Whether the text holds a "~" or a control character, and its double quotes.
struct TextLook {
    qsizetype quotes = 0;
    qsizetype lastQuote = -1;
    bool plain = true;
};

TextLook lookAt(QStringView text)
{
    TextLook look;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"') {
            ++look.quotes;
            look.lastQuote = i;
        } else if (c == u'~' || c < 32) {
            look.plain = false;
        }
    }
    return look;
}

} // namespace

bool isRecordSafe(QStringView text)
{
    const TextLook look = lookAt(text);
    return look.plain && look.quotes % 2 == 0;
}

void appendRecordSafe(QString &line, QStringView text)
{
    const TextLook look = lookAt(text);
    const bool plain = look.plain;
    const qsizetype quotes = look.quotes;
    qsizetype lastQuote = look.lastQuote;
    if (plain && quotes % 2 == 0) {
        line += text;
        return;
    }
    if (quotes % 2 == 0)
        lastQuote = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'~') {
            line += QChar(SafeTilde);
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // A line break written as CR LF is one break, so it becomes one blank.
            continue;
        } else if (c < 32) {
            line += QLatin1Char(' ');
        } else if (i == lastQuote) {
            line += QChar(SafeDoubleQuote);
        } else {
            line += QChar(c);
        }
    }
}

QString recordSafeText(QStringView text)
{
    QString safe;
    safe.reserve(text.size());
    appendRecordSafe(safe, text);
    return safe;
}
