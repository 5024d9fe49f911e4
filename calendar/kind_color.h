// KindColor: the display colour of a vacation kind text in both card grids.
#pragma once

#include <QRgb>
#include <QString>

QRgb KindColor(const QString &kind);
