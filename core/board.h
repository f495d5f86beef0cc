// The puzzle model: the board of numbers, the 2 x 2 selection frame, its
// moves and rotations, the solved test and the shuffle plan of a new game.
// Plain data with operations; it knows nothing of any window.
#pragma once

#include <cstdint>
#include <vector>

// Windows virtual-key codes: the game's commands are bound to these codes,
// and the window translates its toolkit's keys into them.
constexpr int KeyEscape = 27, KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
constexpr int KeyComma = 188, KeyPeriod = 190; // counter-clockwise, clockwise
constexpr int KeyH = 'H';                      // a hint

struct BoardState {
    int BoardSize = 3;                            // N: 3, 4 or 5 in the window, up to 9 for the solver
    std::vector<std::vector<std::int32_t>> Board; // Board[r][c], row 0 at the top
    int FramePos = 1;                             // CellIndex of the frame's top-left cell
};

int FrameRow(const BoardState &s);
int FrameCol(const BoardState &s);
void ResetToOrder(BoardState &s, int n);
void LoadFromList(BoardState &s, const std::vector<std::int32_t> &list);
bool MoveFrameLeft(BoardState &s); // true when the frame moved
bool MoveFrameRight(BoardState &s);
bool MoveFrameUp(BoardState &s);
bool MoveFrameDown(BoardState &s);
void RotateCounterClockwise(BoardState &s);
void RotateClockwise(BoardState &s);
bool IsSolved(const BoardState &s);
void ApplyKeyCode(BoardState &s, int keyCode);

std::uint32_t TimeOfDaySeed();                          // milliseconds since midnight, UTC
std::vector<std::int32_t> MakeRandomPermutation(int n); // seeded from TimeOfDaySeed()
std::vector<std::int32_t> MakeRandomPermutation(int n, std::uint32_t seed);
std::vector<int> ExpandTour(int n);
