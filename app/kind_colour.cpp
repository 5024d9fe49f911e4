#include "app/kind_colour.h"

namespace {

constexpr KindRgb rgb(int red, int green, int blue)
{
    return 0xff000000u | (KindRgb(red) << 16) | (KindRgb(green) << 8) | KindRgb(blue);
}

} // namespace

// Each fragment found replaces the colour, so when a kind names several the last one tested wins.
KindRgb kindColour(const QString &kind)
{
    struct Fragment {
        const char16_t *text;
        KindRgb colour;
    };
    static constexpr Fragment fragments[] = {
        {u"Осн", rgb(3, 165, 32)},     {u"Доп", rgb(0, 255, 0)},      {u"Вред", rgb(255, 255, 0)},
        {u"Ненорм", rgb(255, 128, 0)}, {u"Стаж", rgb(253, 221, 138)},
    };
    KindRgb colour = rgb(166, 202, 240);
    for (const Fragment &fragment : fragments)
        if (kind.contains(QStringView(fragment.text), Qt::CaseSensitive))
            colour = fragment.colour;
    return colour;
}
