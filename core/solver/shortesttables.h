// What the 4 x 4 proof searches with: its moves, and the pattern tables
// whose estimates add up over partitions of the sixteen numbers, read
// through the square's eight symmetries and through the board's inverse.
#pragma once

#include "geometry.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace solver::proof {

constexpr int Side = 4;
constexpr int CellCount = 16;
constexpr int Moves = 18; // 2 * block + (clockwise), so that a move's inverse flips the last bit

using Board = std::array<std::uint8_t, CellCount>;

// The turns of the 4 x 4 in arrays of fixed size, for the search.
struct MoveSet {
    std::array<std::array<std::uint8_t, 4>, Moves> Cycle {}; // the cells in the order the numbers travel
    std::array<std::array<std::uint8_t, CellCount>, Moves> Dest {};
    std::array<std::uint16_t, Moves> Touches {};
    std::array<std::array<bool, Moves>, Moves> Follows {}; // Follows[last][move]: move worth trying after last

    MoveSet();

    void Apply(Board &at, int move) const { Rotate(at.data(), Cycle[move]); }
};

const MoveSet &FourMoves();

using Tiles = std::vector<std::uint8_t>;

// One reading of a table through a symmetry: which of the board's numbers
// stand for the followed ones, and each one's cell already weighted into
// the index.
struct Reading {
    const std::uint8_t *Table = nullptr;
    int Count = 0;
    std::array<std::uint8_t, 6> Source {};
    // Weight[i][cell]: cell, seen through the symmetry, in the i-th followed number's place of the index.
    std::array<std::array<std::uint32_t, CellCount>, 6> Weight {};

    Reading(const std::vector<std::uint8_t> &table, const Tiles &tiles, const std::array<std::uint8_t, CellCount> &map);

    // From the cells of the numbers (or, for the board's inverse, the numbers of the cells).
    int Value(const Board &where) const
    {
        std::uint32_t index = 0;
        for (int i = 0; i < Count; ++i) {
            index |= Weight[i][where[Source[i]]];
        }
        return Table[index];
    }
};

// The readings of every partition through every symmetry, each reading
// alike in value to another kept once. The tables they read are built once
// a process and shared by every set of estimates that reads the same
// pattern; those not built yet are built side by side, one a thread.
struct Estimates {
    std::vector<std::vector<Reading>> Steps;

    explicit Estimates(const std::vector<std::vector<Tiles>> &partitions);

    // The numbers a reading follows, whatever their order: readings alike in
    // that are alike in value where the pattern is symmetric, and are kept once.
    static Tiles Followed(const Reading &r);
};

// The tables of about 33 MB that prove any board, built on first use.
const Estimates &Tables();
// Half of those, 16 MB: the two corner blocks of six and the four numbers
// between them, which prove the hardest boards sooner than all of them
// (fewer readings a board outweigh the weaker bound) and build in half
// the time.
const Estimates &ProofTables();
// The small tables of 256 KB, built in milliseconds.
const Estimates &SmallTables();

} // namespace solver::proof
