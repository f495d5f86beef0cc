// The puzzle model: the board of numbers, the selection frame over the
// block that turns (2 x 2 in the square games), its moves and rotations,
// the solved test and the shuffle plan of a new game.
// Plain data with operations; it knows nothing of any window.
#pragma once

#include "variant.h"

#include <cstdint>
#include <vector>

// Windows virtual-key codes: the game's commands are bound to these codes,
// and the window translates its toolkit's keys into them.
constexpr int KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
constexpr int KeyComma = 188, KeyPeriod = 190; // counter-clockwise, clockwise
constexpr int KeyH = 'H';                      // a hint

// Where a tile's top points, in quarter turns clockwise from upright.
enum Facing : std::int8_t { FacingUp = 0, FacingRight = 1, FacingDown = 2, FacingLeft = 3 };

struct BoardState {
    int BoardSize = 3;                            // the width: N on a square board, 3 to 5 in the window's own sizes
    std::vector<std::vector<std::int32_t>> Board; // Board[r][c], row 0 at the top, Kind.Height rows
    int FramePos = 1;                             // CellIndex of the frame's top-left cell
    Variant Kind = SquareVariant(3);              // its Width is BoardSize
    // Each tile's orientation, Facing[r][c]; all upright unless Kind.Orientable.
    std::vector<std::vector<std::int8_t>> Facing;
};

int FrameRow(const BoardState &s);
int FrameCol(const BoardState &s);
void ResetToOrder(BoardState &s, int n);
// The ordered board of a game of kind v, every tile upright.
void ResetToOrder(BoardState &s, const Variant &v);
void LoadFromList(BoardState &s, const std::vector<std::int32_t> &list);
// The tiles' orientations in reading order.
void LoadFacing(BoardState &s, const std::vector<std::int8_t> &list);
bool MoveFrameLeft(BoardState &s); // true when the frame moved
bool MoveFrameRight(BoardState &s);
bool MoveFrameUp(BoardState &s);
bool MoveFrameDown(BoardState &s);
// A quarter turn of the block under the frame, its tiles turning with it.
void RotateCounterClockwise(BoardState &s);
void RotateClockwise(BoardState &s);
// Every tile home: its number's cell, or in a rows-only game its row; and
// upright where orientation counts.
bool IsSolved(const BoardState &s);
void ApplyKeyCode(BoardState &s, int keyCode);

std::uint32_t TimeOfDaySeed();                          // milliseconds since midnight, UTC
std::vector<std::int32_t> MakeRandomPermutation(int n); // seeded from TimeOfDaySeed()
std::vector<std::int32_t> MakeRandomPermutation(int n, std::uint32_t seed);
std::vector<int> ExpandTour(int n);
