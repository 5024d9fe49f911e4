// The look the window and its pages share: the window's background colour, fonts asked for by
// family and pixel size (the layout is in pixels, whatever the screen's resolution), and labels
// drawn straight onto the background pictures.
#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QString;
class QWidget;

inline const QColor WindowColour(147, 184, 230);

QFont fontOf(const QString &family, int pixels, bool bold = false);
// The cells of the card's grids: Tahoma 11 px, underlined for the current period.
QFont gridCellFont(bool underline = false);

// "Январь" ... "Декабрь" for month 1..12, as the card's calendar and the overview title them.
QString monthCaption(int month);

// Every tooltip of the program alike: black on pale yellow in the grids' font. A style sheet of a
// control must name what it styles (QLabel#name, not a bare rule or QLabel), or its rules reach
// the tooltip shown over it too.
void applyToolTipLook();
inline const QColor ToolTipBackground(255, 255, 225);
inline const QColor ToolTipText(0, 0, 0);

// A label sized to its text, with no background of its own.
QLabel *transparentLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &colour = Qt::black);
