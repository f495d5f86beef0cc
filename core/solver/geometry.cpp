// The solver's turns of a square of each side, and its board's ways in from
// and out to the game's board and turns.
#include "geometry.h"

#include <algorithm>

namespace solver {

// Precomputes what every move does to every cell, and translates between the game's boards of
// numbers from 1 and labels from 0, where a board is solved once each cell holds its own index. A
// board comes in through CellsOf, searches read the tables that GeometryOf hands out, Inner strips
// a finished top row and left column, and TurnsOf takes the steps back to the game.
Geometry::Geometry(int m)
    : Side(m)
    , CellCount(m * m)
    , Moves(2 * (m - 1) * (m - 1))
    , Cycle(Moves)
    , Dest(std::size_t(Moves) * CellCount)
    , Touches(Moves, 0)
{
    for (int move = 0; move < Moves; ++move) {
        // With m = 5, move 13 is block 6: r = 1, c = 2, so tl = 7 and br = 13.
        const int block = move / 2, r = block / (m - 1), c = block % (m - 1);
        const std::uint8_t tl = r * m + c, tr = tl + 1, bl = tl + m, br = bl + 1;
        // Clockwise the top-left number goes right; counter-clockwise it goes down.
        Cycle[move]
            = move % 2 ? std::array<std::uint8_t, 4> {tl, tr, br, bl} : std::array<std::uint8_t, 4> {tl, bl, br, tr};
        for (int cell = 0; cell < CellCount; ++cell) {
            Dest[std::size_t(move) * CellCount + cell] = cell;
        }
        for (int i = 0; i < 4; ++i) {
            Dest[std::size_t(move) * CellCount + Cycle[move][i]] = Cycle[move][(i + 1) % 4];
            // A mask has 64 bits, so on side 9 the cells from 64 up are left out.
            if (Cycle[move][i] < 64) {
                Touches[move] |= std::uint64_t(1) << Cycle[move][i];
            }
        }
    }
}

const Geometry &GeometryOf(int m)
{
    // The first two entries only fill space, so that the index equals the side.
    static const std::array<Geometry, 10> all = {Geometry(2), Geometry(2), Geometry(2), Geometry(3), Geometry(4),
                                                 Geometry(5), Geometry(6), Geometry(7), Geometry(8), Geometry(9)};
    return all[m];
}

// Row 0 and column 0 must be home already, or label / m - 1 could fall below zero. With m = 4,
// label 6 in cell 5 becomes label 1 in cell 0.
Cells Inner(const Cells &at, int m)
{
    Cells inner {};
    const int k = m - 1;
    for (int r = 1; r < m; ++r) {
        for (int c = 1; c < m; ++c) {
            const int label = at[r * m + c];
            inner[(r - 1) * k + c - 1] = std::uint8_t((label / m - 1) * k + label % m - 1);
        }
    }
    return inner;
}

std::optional<Cells> CellsOf(const BoardState &s)
{
    const int n = s.BoardSize;
    if (n < 3 || n > 9 || int(s.Board.size()) != n) {
        return std::nullopt;
    }
    Cells at {};
    std::vector<bool> seen(n * n, false);
    for (int r = 0; r < n; ++r) {
        if (int(s.Board[r].size()) != n) {
            return std::nullopt;
        }
        for (int c = 0; c < n; ++c) {
            const std::int32_t value = s.Board[r][c];
            // The range is tested before seen is indexed; n * n distinct values in range leave no
            // number out.
            if (value < 1 || value > n * n || seen[value - 1]) {
                return std::nullopt;
            }
            seen[value - 1] = true;
            at[r * n + c] = std::uint8_t(value - 1);
        }
    }
    return at;
}

std::vector<Turn> TurnsOf(const Steps &steps)
{
    std::vector<Turn> turns;
    for (const Step &step : steps) {
        turns.push_back({step.Row, step.Col, step.Clockwise ? Direction::Clockwise : Direction::CounterClockwise});
    }
    return turns;
}

std::array<std::uint8_t, 16> FourByFour(const Cells &at)
{
    std::array<std::uint8_t, 16> cells {};
    std::copy(at.begin(), at.begin() + 16, cells.begin());
    return cells;
}

Steps StepsOf(const std::vector<ShortStep> &found)
{
    Steps steps;
    for (const ShortStep &s : found) {
        steps.push_back({std::uint8_t(s.Row), std::uint8_t(s.Col), s.Clockwise});
    }
    return steps;
}

} // namespace solver
