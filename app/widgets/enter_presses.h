// Enter presses the button that has the focus, as Space does: Qt gives a tool button Space only,
// and the officer who walks the window with Tab expects either.
#pragma once

class QAbstractButton;

void pressWithEnter(QAbstractButton *button);
