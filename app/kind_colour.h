// kindColour: the display colour of a vacation kind text, in the card's grids, its kinds menu and
// the overview's bars.
#pragma once

#include <QString>
#include <QtGlobal>

// 0xAARRGGBB, the layout of QRgb: QColor::fromRgb(kindColour(kind)) gives the colour.
using KindRgb = quint32;

KindRgb kindColour(const QString &kind);
