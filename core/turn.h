// A turn of the player's: the block, named by its top-left cell, and the
// way its numbers go round. The history, the solver and the saved
// game all speak in turns.
#pragma once

#include "board.h"

enum class Direction { CounterClockwise, Clockwise };

struct Turn {
    int Row = 0; // the block's top-left cell, counted from 0 at the top left
    int Col = 0;
    Direction Dir = Direction::Clockwise;

    friend bool operator==(const Turn &, const Turn &) = default;
};

// The turn that takes t back: the same block the other way round.
Turn Reversed(const Turn &t);
// Whether t names a block of an n x n board of 2 x 2 blocks.
bool FitsBoard(const Turn &t, int n);
// Whether t names a place of the block on a board of kind v.
bool FitsBoard(const Turn &t, const Variant &v);
// The key code that makes a turn of direction d at the frame.
int KeyCodeOf(Direction d);
Direction DirectionOfKey(int keyCode);

// Puts the frame's top-left corner on the cell at row, col.
void PlaceFrame(BoardState &s, int row, int col);
// Places the frame on t's block and turns it.
void ApplyTurn(BoardState &s, const Turn &t);
