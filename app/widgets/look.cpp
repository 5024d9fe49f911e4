/*
 * Supplies the fonts, tooltip colours, month names and labels the pages draw with.
 * applyToolTipLook() changes the application-wide state of QToolTip; the other functions just
 * return a new value or widget.
 */
#include "app/widgets/look.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QToolTip>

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

void applyToolTipLook()
{
    QPalette palette = QToolTip::palette();
    // Tooltips are not active windows and take their colours from the Inactive group, so setting
    // Active alone would not show. The palette's other roles keep their values.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, ToolTipBackground);
        palette.setColor(group, QPalette::ToolTipText, ToolTipText);
    }
    QToolTip::setPalette(palette);
    QToolTip::setFont(fontOf(QStringLiteral("Tahoma"), 12));
}

QString monthCaption(int month)
{
    static const char *const names[12] = {
        QT_TRANSLATE_NOOP("Look", "January"),   QT_TRANSLATE_NOOP("Look", "February"),
        QT_TRANSLATE_NOOP("Look", "March"),     QT_TRANSLATE_NOOP("Look", "April"),
        QT_TRANSLATE_NOOP("Look", "May"),       QT_TRANSLATE_NOOP("Look", "June"),
        QT_TRANSLATE_NOOP("Look", "July"),      QT_TRANSLATE_NOOP("Look", "August"),
        QT_TRANSLATE_NOOP("Look", "September"), QT_TRANSLATE_NOOP("Look", "October"),
        QT_TRANSLATE_NOOP("Look", "November"),  QT_TRANSLATE_NOOP("Look", "December"),
    };
    // Month 1 reads names[0] and month 12 reads names[11]; 0 or 13 gives an empty string instead
    // of reading outside the array.
    return month >= 1 && month <= 12 ? QCoreApplication::translate("Look", names[month - 1]) : QString();
}

QLabel *transparentLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Comes after setFont(), because the size is measured with the label's font. Under a parent
    // already visible, the label stays hidden until the caller shows it.
    label->adjustSize();
    return label;
}
