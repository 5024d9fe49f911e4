// Drawing shared by the card's owner-drawn grids: their models say in the data roles how every
// cell looks (background, font, text colour, alignment), and the grid's current cell is framed.
#pragma once

class QModelIndex;
class QPainter;
class QRect;
class QStyleOptionViewItem;

// Fills `cell` with the model's background, then draws the model's text, if any, inside
// `textRect` with the model's font, colour and alignment combined with `textFlags`.
void paintModelCell(QPainter *painter, const QRect &cell, const QRect &textRect, const QModelIndex &index,
                    int textFlags);

enum class UnfocusedFrame { Hidden, Faint };

// The navy frame around the view's current cell; while the view has no focus it is faint or absent.
void paintCurrentCellFrame(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                           UnfocusedFrame unfocused);
