// The pattern tables of the staged plans: for a few numbers, the least
// number of turns that brings them home wherever the others are, and the
// views through which a plan reads them.
#pragma once

#include "geometry.h"

namespace solver {

// The least number of turns that brings a few numbers home, wherever the
// others are: a lower bound for any board with those numbers where they are.
struct Pattern {
    int Side = 0;
    std::vector<std::uint8_t> Tiles;   // the numbers followed, each labelled by its home cell
    std::vector<std::uint32_t> Weight; // of each number's cell in a table index
    std::vector<std::uint8_t> Distance;

    Pattern(int m, std::vector<std::uint8_t> tiles);

    std::uint32_t Index(const std::uint8_t *pos) const
    {
        std::uint32_t index = 0;
        for (std::size_t i = 0; i < Tiles.size(); ++i) {
            index += pos[i] * Weight[i];
        }
        return index;
    }
};

// A pattern table as it is read: straight, or across the diagonal for the
// numbers of the mirrored cells, since the turns look the same both ways.
struct PatternView {
    const Pattern *Table = nullptr;
    bool Transposed = false;

    int Lookup(const Cells &where) const
    {
        const Pattern &p = *Table;
        const int m = p.Side;
        std::uint32_t index = 0;
        for (std::size_t i = 0; i < p.Tiles.size(); ++i) {
            const int tile = p.Tiles[i];
            const int cell = Transposed ? Transpose(where[Transpose(tile, m)], m) : where[tile];
            index += cell * p.Weight[i];
        }
        return p.Distance[index];
    }

    static int Transpose(int cell, int m) { return cell % m * m + cell / m; }
};

} // namespace solver
