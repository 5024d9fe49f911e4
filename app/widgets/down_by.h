// A widget set down from the top of the room a layout gives it: the window's and the pages'
// controls stand at their own heights in a row, as they were drawn.
#pragma once

class QVBoxLayout;
class QWidget;

// A column holding `widget` at its size hint, `top` pixels below the top of its room. It is as
// wide as the widget, and takes no room at all while the widget is hidden (unless its size policy
// keeps its place when hidden).
QVBoxLayout *downBy(int top, QWidget *widget);
