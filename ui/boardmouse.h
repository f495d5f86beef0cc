// Where a click on the window's board lands, by the board's hit rule, and
// which way the button turns it.
#pragma once

#include "boardhit.h"

#include <QPoint>
#include <Qt>

#include <optional>

#include "board.h"

// The board of s with its first tile at left, top, at the window's pitch.
BoardGeometry GeometryOf(const BoardState &s, int left, int top);

// The turn a click at pos makes, or nothing for a click beside the tiles or
// with a button that turns nothing: the left button turns counter-clockwise,
// the right one clockwise.
std::optional<Turn> TurnAtClick(const BoardGeometry &board, QPoint pos, Qt::MouseButton button);

// Whether pos lies on the tiles or within a few pixels of them: a right
// click there is meant for the board, even where it turns nothing.
bool NearBoard(const BoardGeometry &board, QPoint pos);
