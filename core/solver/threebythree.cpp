// The 3 x 3 board's distance table, four bits a board, built once by a
// breadth-first search from order, and the shortest ways read from it.
#include "threebythree.h"

#include "solver.h"

#include <mutex>

namespace solver {

namespace {

constexpr int Factorial9 = 362880;
// The largest value four bits hold, so it can mark a board not yet reached only while every real
// distance stays below it.
constexpr std::uint8_t Unvisited = 15;

// Each count builds on the one for i / 2, filled earlier in the loop: counts[5] = counts[2] + 1 =
// 2.
constexpr std::array<std::uint8_t, 512> BitCounts()
{
    std::array<std::uint8_t, 512> counts {};
    for (int i = 1; i < 512; ++i) {
        counts[i] = std::uint8_t(counts[i / 2] + i % 2);
    }
    return counts;
}
constexpr std::array<std::uint8_t, 512> BitCount = BitCounts();

// The board's place in the lexicographic order of the 9! boards.
int RankOf(const std::uint8_t *at)
{
    static constexpr int Factorials[9] = {40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    int rank = 0;
    unsigned used = 0;
    for (int i = 0; i < 9; ++i) {
        const unsigned below = (1u << at[i]) - 1;
        // Numbers below at[i] less those already placed. For 1, 0, 2, 3 and so on in order, the
        // first cell gives 1 and the rest 0, so the rank is 40320.
        const int smallerUnused = at[i] - BitCount[used & below];
        rank += smallerUnused * Factorials[i];
        used |= 1u << at[i];
    }
    return rank;
}

// Two boards share a byte, the even rank in the low half: rank 5 is the high half of byte 2.
int Nibble(const std::vector<std::uint8_t> &table, int rank)
{
    return (table[rank / 2] >> (rank % 2 * 4)) & 15;
}

void SetNibble(std::vector<std::uint8_t> &table, int rank, int value)
{
    std::uint8_t &byte = table[rank / 2];
    byte = std::uint8_t((byte & ~(15 << (rank % 2 * 4))) | (value << (rank % 2 * 4)));
}

std::vector<std::uint8_t> BuildTable()
{
    const Geometry &g = GeometryOf(3);
    std::vector<std::uint8_t> table(Factorial9 / 2, 0xff);
    // Boards travel through the queue packed four bits a cell.
    std::vector<std::uint64_t> queue;
    // A board is queued only when first given a distance, so the queue never outgrows this.
    queue.reserve(Factorial9);
    std::uint64_t ordered = 0;
    for (int i = 0; i < 9; ++i) {
        ordered |= std::uint64_t(i) << (4 * i);
    }
    queue.push_back(ordered);
    SetNibble(table, 0, 0);
    std::uint8_t at[9];
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint64_t packed = queue[head];
        for (int i = 0; i < 9; ++i) {
            at[i] = (packed >> (4 * i)) & 15;
        }
        // The queue runs in order of distance, so the first visit to a board already gives its
        // least number of turns.
        const int next = Nibble(table, RankOf(at)) + 1;
        for (int move = 0; move < g.Moves; ++move) {
            g.Apply(at, move);
            const int rank = RankOf(at);
            if (Nibble(table, rank) == Unvisited) {
                SetNibble(table, rank, next);
                std::uint64_t moved = 0;
                for (int i = 0; i < 9; ++i) {
                    moved |= std::uint64_t(at[i]) << (4 * i);
                }
                queue.push_back(moved);
            }
            // Moves come in pairs that undo each other; this restores the board for the next one.
            g.Apply(at, move ^ 1);
        }
    }
    return table;
}

const std::vector<std::uint8_t> &Table()
{
    static std::once_flag once;
    static std::vector<std::uint8_t> table;
    // Callers arriving during the build wait for it; afterwards the table is only read.
    std::call_once(once, [] { table = BuildTable(); });
    return table;
}

} // namespace

int Distance3(const std::uint8_t *at)
{
    return Nibble(Table(), RankOf(at));
}

Steps Solve3(Cells at)
{
    const Geometry &g = GeometryOf(3);
    Steps steps;
    // A board at distance d has a neighbour at d - 1, so the first such turn is kept, and at stays
    // turned for the next round.
    for (int d = Distance3(at.data()); d > 0; --d) {
        for (int move = 0; move < g.Moves; ++move) {
            g.Apply(at.data(), move);
            if (Distance3(at.data()) == d - 1) {
                steps.push_back(g.ToStep(move));
                break;
            }
            g.Apply(at.data(), move ^ 1);
        }
    }
    return steps;
}

} // namespace solver

// Builds a new table at each call, apart from the shared one.
std::vector<std::uint8_t> BuildThreeByThreeTable()
{
    return solver::BuildTable();
}
