// The program's name as the user meets it: the window's caption and title, the about page, the
// desktop's menu. A name and not a text, so no translation changes it; it is the executable's too.
#pragma once

#include <QString>

inline const QString ProductName = QStringLiteral("Otpusk");
