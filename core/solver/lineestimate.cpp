// The whole-board beam's estimate of a 5 x 5: tables of the steps a
// row's numbers need by themselves, read for every row and column through
// the square's symmetries, and a member's score kept up turn by turn.
#include "lineestimate.h"

#include "tasks.h"

namespace solver::lines {

namespace {

constexpr int Group = 5;                  // numbers a table follows: a row
constexpr std::uint32_t Places = 9765625; // 25 to the fifth, one byte each

// The steps the numbers of row r need by themselves, wherever the others
// are: a turn costs one step for each of the row's numbers it moves, none
// for the others. Index: the cells of the row's numbers, left to right,
// as the digits of a number in base 25, the first the lowest.
std::vector<std::uint8_t> BuildRowTable(int r)
{
    const Geometry &g = GeometryOf(Side);
    std::vector<std::uint8_t> steps(Places, 0xff);
    std::uint32_t home = 0;
    for (int i = Group - 1; i >= 0; --i) {
        home = home * CellCount + std::uint32_t(r * Side + i);
    }
    steps[home] = 0;
    // Every turn that moves one of the row's numbers costs at least a step,
    // so the places at d steps are all known once those nearer are spread;
    // a turn may cost more than one, so some d have none.
    for (int d = 0, deepest = 0; d <= deepest; ++d) {
        for (std::uint32_t index = 0; index < Places; ++index) {
            if (steps[index] != d) {
                continue;
            }
            std::array<std::uint8_t, Group> cell;
            for (std::uint32_t i = 0, rest = index; i < Group; ++i, rest /= CellCount) {
                cell[i] = std::uint8_t(rest % CellCount);
            }
            for (int move = 0; move < Moves; ++move) {
                const std::uint8_t *dest = &g.Dest[std::size_t(move) * CellCount];
                int cost = 0;
                std::uint32_t next = 0;
                for (int i = Group - 1; i >= 0; --i) {
                    cost += dest[cell[i]] != cell[i];
                    next = next * CellCount + dest[cell[i]];
                }
                if (cost > 0 && d + cost < steps[next]) {
                    steps[next] = std::uint8_t(d + cost);
                    deepest = std::max(deepest, d + cost);
                }
            }
        }
    }
    return steps;
}

// One row or column read through the symmetry that makes it row 0, 1 or
// 2: the turns look the same across the diagonal and upside down, and a
// turn moves as many of the numbers either way.
struct Reading {
    int Table = 0;
    std::array<std::uint8_t, Group> Source {}; // the numbers, by home cell, in the table's order
    // Weight[i][cell]: cell, seen through the symmetry, in the i-th number's place of the index.
    std::array<std::array<std::uint32_t, CellCount>, Group> Weight {};
};

} // namespace

struct Estimate {
    std::array<std::vector<std::uint8_t>, 3> Tables;
    std::array<Reading, 2 * Side> Readings; // the rows, then the columns
    // Each number is in one row and one column: in which place of each.
    std::array<std::array<std::uint8_t, 2>, CellCount> Slot {};

    explicit Estimate(int threads)
    {
        RunTasks(3, threads, [&](int r) { Tables[r] = BuildRowTable(r); });
        for (int k = 0; k < 2 * Side; ++k) {
            const bool column = k >= Side;
            const int line = k % Side;
            const bool upsideDown = line > 2; // the last two seen as the first two
            Reading &reading = Readings[k];
            reading.Table = upsideDown ? Side - 1 - line : line;
            const auto seen = [&](int cell) {
                const int t = column ? cell % Side * Side + cell / Side : cell;
                return upsideDown ? CellCount - 1 - t : t;
            };
            std::uint32_t power = 1;
            for (int i = 0; i < Group; ++i, power *= CellCount) {
                for (int cell = 0; cell < CellCount; ++cell) {
                    reading.Weight[i][cell] = std::uint32_t(seen(cell)) * power;
                    if (seen(cell) == reading.Table * Side + i) {
                        reading.Source[i] = std::uint8_t(cell);
                        Slot[cell][column] = std::uint8_t(i);
                    }
                }
            }
        }
    }

    std::uint8_t Value(int k, std::uint32_t index) const { return Tables[Readings[k].Table][index]; }
};

// Built once a process, by the threads of the first search that needs them.
const Estimate &EstimateOf(int threads)
{
    static const Estimate estimate(threads);
    return estimate;
}

Scored ScoreOf(const Estimate &e, const Board &board)
{
    Board pos {};
    for (int cell = 0; cell < CellCount; ++cell) {
        pos[board[cell]] = std::uint8_t(cell);
    }
    Scored s;
    for (int k = 0; k < 2 * Side; ++k) {
        const Reading &reading = e.Readings[k];
        s.Index[k] = 0;
        for (int i = 0; i < Group; ++i) {
            s.Index[k] += reading.Weight[i][pos[reading.Source[i]]];
        }
        s.Total += e.Value(k, s.Index[k]);
    }
    return s;
}

// The score after a turn: the moved numbers' rows and columns read again.
int ScoreAfter(const Estimate &e, const Geometry &g, const Board &board, const Scored &before, int move)
{
    Scored s = before;
    std::array<bool, 2 * Side> changed {};
    const std::array<std::uint8_t, 4> &q = g.Cycle[move];
    for (int j = 0; j < 4; ++j) {
        const int number = board[q[j]], from = q[j], to = q[(j + 1) % 4];
        for (int column = 0; column < 2; ++column) {
            const int k = column ? Side + number % Side : number / Side;
            const std::array<std::uint32_t, CellCount> &weight = e.Readings[k].Weight[e.Slot[number][column]];
            s.Index[k] += weight[to] - weight[from];
            changed[k] = true;
        }
    }
    for (int k = 0; k < 2 * Side; ++k) {
        if (changed[k]) {
            s.Total += int(e.Value(k, s.Index[k])) - int(e.Value(k, before.Index[k]));
        }
    }
    return s.Total;
}

} // namespace solver::lines
