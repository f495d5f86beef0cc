// The variants' boards as the solver sees them: a tile's label (its home
// cell, or its row in a rows-only game) and facing a cell, the turns as
// cell maps, and how many turns at least each tile needs on its own.
#pragma once

#include "board.h"
#include "turn.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vsolve {

constexpr int MostCells = MaxSide * MaxSide;

struct Position {
    std::array<std::uint8_t, MostCells> Label {};
    std::array<std::uint8_t, MostCells> Face {};

    friend bool operator==(const Position &, const Position &) = default;
};

struct Move {
    int Row = 0;
    int Col = 0;
    bool Clockwise = true;
    // The tile on Cells[k] goes to To[k].
    std::vector<std::uint8_t> Cells;
    std::vector<std::uint8_t> To;
};

struct Geometry {
    Variant Kind;
    int Cells = 0;
    int Moved = 0; // tiles a turn moves or turns
    std::vector<Move> Moves;
    std::vector<int> Inverse;             // the move that takes each back
    std::vector<std::vector<bool>> Meets; // whether two moves' blocks share a cell
    // Dist[(label * Cells + cell) * 4 + face]: the turns a tile of that
    // label needs, from that cell and facing, to a home of its own, upright.
    std::vector<std::uint8_t> Dist;
    // Reach[from * Cells + to]: the turns a tile needs from cell to cell,
    // however it faces.
    std::vector<std::uint8_t> Reach;

    explicit Geometry(const Variant &kind);
    int Distance(int label, int cell, int face) const { return Dist[(std::size_t(label) * Cells + cell) * 4 + face]; }
    int Labels() const { return Kind.RowsOnly ? Kind.Height : Cells; }
    int HomeLabel(int cell) const { return Kind.RowsOnly ? cell / Kind.Width : cell; }
    bool Solved(const Position &p) const;
    void Apply(Position &p, int move) const;
};

// The board as labels and facings; nothing when it is no board of its kind.
std::optional<Position> PositionOf(const BoardState &s);
Turn TurnOf(const Move &m);
// The index of t among the kind's moves.
int MoveOf(const Geometry &g, const Turn &t);

} // namespace vsolve
