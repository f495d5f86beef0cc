// Where a click or a tap on the board lands: the 2 x 2 block whose centre,
// the corner where its four tiles meet, lies nearest. Every front end asks
// this one rule, in its own pixels.
#pragma once

#include "turn.h"

#include <optional>

struct BoardGeometry {
    int Left = 0; // the first tile's top-left pixel
    int Top = 0;
    int Size = 3; // N
    int Pitch = 32;
    int TileSize = 25;
};

// The turn of direction dir a press at x, y makes, or nothing for a press
// beside the tiles.
std::optional<Turn> TurnAtPoint(const BoardGeometry &board, int x, int y, Direction dir);
