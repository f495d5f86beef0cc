// Where a click or a tap on the board lands. A block of even side turns
// round a corner where tiles meet: the block whose centre lies nearest.
// A block of odd side turns round its centre tile: the block whose centre
// tile is under the press, or the nearest one near the edges. Every front
// end asks this one rule, in its own pixels.
#pragma once

#include "turn.h"

#include <optional>

struct BoardGeometry {
    int Left = 0; // the first tile's top-left pixel
    int Top = 0;
    int Size = 3; // the width: N of a square board
    int Pitch = 32;
    int TileSize = 25;
    int Height = 0; // the rows; 0 for as many as Size
    int Block = 2;  // the turning square's side
};

// The turn of direction dir a press at x, y makes, or nothing for a press
// beside the tiles.
std::optional<Turn> TurnAtPoint(const BoardGeometry &board, int x, int y, Direction dir);
