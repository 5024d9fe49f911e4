#include "app/window/look.h"

#include <QLabel>

QFont fontOf(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont gridCellFont(bool underline)
{
    QFont font = fontOf(QStringLiteral("Tahoma"), 11);
    font.setUnderline(underline);
    return font;
}

QLabel *transparentLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->adjustSize();
    return label;
}
