// kindColour: the display colour of a vacation kind text in both card grids.
#pragma once

#include <QString>
#include <QtGlobal>

// 0xAARRGGBB, the layout of QRgb (the calendar stays free of QtGui): QColor(kindColour(kind))
// or QColor::fromRgb(kindColour(kind)) gives the colour.
using KindRgb = quint32;

KindRgb kindColour(const QString &kind);
