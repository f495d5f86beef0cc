// Where a click on the board lands: the 2 x 2 block whose centre, the corner
// where its four tiles meet, lies nearest, and which way the button turns it.
#pragma once

#include "turn.h"

#include <QPoint>
#include <Qt>

#include <optional>

struct BoardGeometry {
    int Left = 0; // the first tile's top-left pixel in the window
    int Top = 0;
    int Size = 3; // N
    int Pitch = 32;
    int TileSize = 25;
};

// The turn a click at pos makes, or nothing for a click beside the tiles or
// with a button that turns nothing: the left button turns counter-clockwise,
// the right one clockwise.
std::optional<Turn> TurnAtClick(const BoardGeometry &board, QPoint pos, Qt::MouseButton button);

// Whether pos lies on the tiles or within a few pixels of them: a right
// click there is meant for the board, even where it turns nothing.
bool NearBoard(const BoardGeometry &board, QPoint pos);
