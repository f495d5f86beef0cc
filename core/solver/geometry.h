// The solver's own form of a board and of its turns, which every part of it
// shares: cells holding their numbers' home cells, the turns of a square of
// any side as move numbers, and the ways in from the game's board and out
// to its turns.
#pragma once

#include "board.h"
#include "shortest.h"
#include "turn.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace solver {

constexpr int MaxCells = 81;
using Cells = std::array<std::uint8_t, MaxCells>;

// A turn inside a square of side m, counted from its own top-left corner.
struct Step {
    std::uint8_t Row;
    std::uint8_t Col;
    bool Clockwise;
};
using Steps = std::vector<Step>;

// The same turn in a square whose top-left corner is rows down and cols right.
inline Step Shifted(Step step, int rows, int cols)
{
    return {std::uint8_t(step.Row + rows), std::uint8_t(step.Col + cols), step.Clockwise};
}

// Moves the numbers of the four cells of q one place on round them, as a turn does.
inline void Rotate(std::uint8_t *at, const std::array<std::uint8_t, 4> &q)
{
    const std::uint8_t last = at[q[3]];
    at[q[3]] = at[q[2]];
    at[q[2]] = at[q[1]];
    at[q[1]] = at[q[0]];
    at[q[0]] = last;
}

// The turns of a square of side m: move index 2 * block + (clockwise), so
// that a move's inverse is its index with the last bit flipped. Each move
// carries its four cells in the order the numbers travel round.
struct Geometry {
    int Side = 0;
    int CellCount = 0;
    int Moves = 0;
    std::vector<std::array<std::uint8_t, 4>> Cycle;
    std::vector<std::uint8_t> Dest;     // Dest[move * CellCount + cell]: where that cell's number goes
    std::vector<std::uint64_t> Touches; // the cells of a move's block; the pattern tables' sides only

    explicit Geometry(int m);

    int Row(int move) const { return move / 2 / (Side - 1); }
    int Col(int move) const { return move / 2 % (Side - 1); }
    Step ToStep(int move) const { return {std::uint8_t(Row(move)), std::uint8_t(Col(move)), move % 2 == 1}; }
    int Move(int row, int col, bool clockwise) const { return 2 * (row * (Side - 1) + col) + (clockwise ? 1 : 0); }
    // Whether two moves touch no common cell, so that their order does not matter.
    bool Disjoint(int a, int b) const { return std::abs(Row(a) - Row(b)) >= 2 || std::abs(Col(a) - Col(b)) >= 2; }
    void Apply(std::uint8_t *at, int move) const { Rotate(at, Cycle[move]); }
};

// The turns of every side from 3 to 9, made once.
const Geometry &GeometryOf(int m);

// The square of side m - 1 at the bottom right, relabelled as a board of its own.
Cells Inner(const Cells &at, int m);

// The board as cells holding their numbers' home cells, or nothing when it
// is no board of 3 to 9 holding each of 1 ... N x N once.
std::optional<Cells> CellsOf(const BoardState &s);
std::vector<Turn> TurnsOf(const Steps &steps);
// The first sixteen cells, as the 4 x 4 proof reads a board of that side.
std::array<std::uint8_t, 16> FourByFour(const Cells &at);
Steps StepsOf(const std::vector<ShortStep> &found);

} // namespace solver
