// The proven shortest way for a 4 x 4 board: an iterative-deepening search
// whose estimates add up pattern tables over partitions of the sixteen
// numbers, read through the square's eight symmetries and through the
// board's inverse (the turns that order a board, taken back in reverse
// order, order its inverse, so both have the same distance).
#include "shortest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr int Side = 4;
constexpr int Cells = 16;
constexpr int Moves = 18; // 2 * block + (clockwise), so that a move's inverse flips the last bit

using Board = std::array<std::uint8_t, Cells>;

struct MoveSet {
    std::array<std::array<std::uint8_t, 4>, Moves> Cycle {}; // the cells in the order the numbers travel
    std::array<std::array<std::uint8_t, Cells>, Moves> Dest {};
    std::array<std::uint16_t, Moves> Touches {};
    std::array<std::array<bool, Moves>, Moves> Follows {}; // Follows[last][move]: move worth trying after last

    MoveSet()
    {
        for (int move = 0; move < Moves; ++move) {
            const int block = move / 2, r = block / 3, c = block % 3;
            const std::uint8_t tl = std::uint8_t(r * Side + c), tr = tl + 1, bl = tl + Side, br = bl + 1;
            Cycle[move] = move % 2 ? std::array<std::uint8_t, 4> {tl, tr, br, bl}
                                   : std::array<std::uint8_t, 4> {tl, bl, br, tr};
            for (int cell = 0; cell < Cells; ++cell) {
                Dest[move][cell] = std::uint8_t(cell);
            }
            for (int i = 0; i < 4; ++i) {
                Dest[move][Cycle[move][i]] = Cycle[move][(i + 1) % 4];
                Touches[move] |= std::uint16_t(1u << Cycle[move][i]);
            }
        }
        for (int last = 0; last < Moves; ++last) {
            for (int move = 0; move < Moves; ++move) {
                const int lb = last / 2, mb = move / 2;
                const bool apart = std::abs(lb / 3 - mb / 3) >= 2 || std::abs(lb % 3 - mb % 3) >= 2;
                // Taking the last turn back, and twice counter-clockwise (the same as
                // twice clockwise), are never shortest; of two turns with no common
                // cell only one order is tried.
                Follows[last][move] = move != (last ^ 1) && !(move == last && move % 2 == 0) && !(apart && mb < lb);
            }
        }
    }

    void Apply(Board &at, int move) const
    {
        const auto &q = Cycle[move];
        const std::uint8_t kept = at[q[3]];
        at[q[3]] = at[q[2]];
        at[q[2]] = at[q[1]];
        at[q[1]] = at[q[0]];
        at[q[0]] = kept;
    }
};

const MoveSet &Geometry()
{
    static const MoveSet moves;
    return moves;
}

using Tiles = std::vector<std::uint8_t>;

// A pattern table: for every placing of a few numbers, wherever the others
// are, the least number of steps that brings them home, a step being one
// followed number moved by one turn. A turn moves four numbers, so the steps
// of a partition of all sixteen, summed over its parts and divided by four,
// never exceed the turns still needed: a bound that adds up, where tables
// counting turns could only be maxed, a turn moving numbers of several
// parts at once. Indexed by the followed numbers' cells, four bits each.
std::vector<std::uint8_t> BuildPattern(const Tiles &tiles)
{
    const MoveSet &g = Geometry();
    const int k = int(tiles.size());
    std::vector<std::uint8_t> distance(std::size_t(1) << (4 * k), 255);
    std::uint32_t home = 0;
    for (int i = 0; i < k; ++i) {
        home |= std::uint32_t(tiles[i]) << (4 * i);
    }
    // Costs are small whole numbers: a queue for each, taken in order.
    std::vector<std::vector<std::uint32_t>> queues(1);
    queues[0].push_back(home);
    distance[home] = 0;
    for (std::size_t d = 0; d < queues.size(); ++d) {
        for (std::size_t head = 0; head < queues[d].size(); ++head) {
            const std::uint32_t index = queues[d][head];
            if (distance[index] != d) {
                continue; // reached more cheaply since
            }
            unsigned occupied = 0;
            for (int i = 0; i < k; ++i) {
                occupied |= 1u << ((index >> (4 * i)) & 15);
            }
            for (int move = 0; move < Moves; ++move) {
                const unsigned moved = g.Touches[move] & occupied;
                if (!moved) {
                    continue;
                }
                const std::size_t next = d + std::size_t(__builtin_popcount(moved));
                std::uint32_t to = 0;
                for (int i = 0; i < k; ++i) {
                    to |= std::uint32_t(g.Dest[move][(index >> (4 * i)) & 15]) << (4 * i);
                }
                if (next < distance[to]) {
                    distance[to] = std::uint8_t(next);
                    if (queues.size() <= next) {
                        queues.resize(next + 1);
                    }
                    queues[next].push_back(to);
                }
            }
        }
        std::vector<std::uint32_t>().swap(queues[d]);
    }
    return distance;
}

// The square's symmetries as cell maps; a board seen through one is
// relabelled too, so that order stays order, and a reflection swaps the
// two ways round, which the tables do not tell apart.
std::array<std::array<std::uint8_t, Cells>, 8> SymmetryMaps()
{
    std::array<std::array<std::uint8_t, Cells>, 8> maps {};
    for (int which = 0; which < 8; ++which) {
        for (int r = 0; r < Side; ++r) {
            for (int c = 0; c < Side; ++c) {
                int r2 = which & 1 ? Side - 1 - r : r, c2 = which & 2 ? Side - 1 - c : c;
                if (which & 4) {
                    std::swap(r2, c2);
                }
                maps[which][r * Side + c] = std::uint8_t(r2 * Side + c2);
            }
        }
    }
    return maps;
}

// One reading of a table through a symmetry: which of the board's numbers
// stand for the followed ones, and each one's cell already weighted into
// the index.
struct Reading {
    const std::uint8_t *Table = nullptr;
    int Count = 0;
    std::array<std::uint8_t, 6> Source {};
    // Weight[i][cell]: cell, seen through the symmetry, in the i-th followed number's place of the index.
    std::array<std::array<std::uint32_t, Cells>, 6> Weight {};

    Reading(const std::vector<std::uint8_t> &table, const Tiles &tiles, const std::array<std::uint8_t, Cells> &map)
        : Table(table.data())
        , Count(int(tiles.size()))
    {
        std::array<std::uint8_t, Cells> back {};
        for (int cell = 0; cell < Cells; ++cell) {
            back[map[cell]] = std::uint8_t(cell);
        }
        for (int i = 0; i < Count; ++i) {
            Source[i] = back[tiles[i]];
            for (int cell = 0; cell < Cells; ++cell) {
                Weight[i][cell] = std::uint32_t(map[cell]) << (4 * i);
            }
        }
    }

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

// Partitions of all sixteen numbers, counted in steps, each through every
// symmetry: two opposite corner blocks and the four numbers between them;
// a top and bottom hook around an S of the middle.
const std::vector<std::vector<Tiles>> StepPartitions {
    {{0, 1, 2, 4, 5, 6}, {15, 14, 13, 11, 10, 9}, {3, 7, 8, 12}},
    {{0, 1, 2, 3, 7}, {15, 14, 13, 12, 8}, {4, 5, 6, 9, 10, 11}},
};

// Four numbers a part, 64 KB a table, built in milliseconds: far weaker,
// enough to prove boards a few turns from order within a hint's budget.
// The corner blocks, and the rows (the columns through the symmetries).
const std::vector<std::vector<Tiles>> SmallStepPartitions {
    {{0, 1, 4, 5}, {2, 3, 6, 7}, {13, 12, 9, 8}, {15, 14, 11, 10}},
    {{0, 1, 2, 3}, {4, 5, 6, 7}, {11, 10, 9, 8}, {15, 14, 13, 12}},
};

struct Estimates {
    std::vector<std::pair<Tiles, std::vector<std::uint8_t>>> Built; // each pattern once
    std::vector<std::vector<Reading>> Steps;

    const std::vector<std::uint8_t> &TableOf(const Tiles &tiles)
    {
        for (const auto &[built, table] : Built) {
            if (built == tiles) {
                return table;
            }
        }
        Built.emplace_back(tiles, BuildPattern(tiles));
        return Built.back().second;
    }

    // The numbers a reading follows, whatever their order: readings alike in
    // that are alike in value where the pattern is symmetric, and are kept once.
    static Tiles Followed(const Reading &r)
    {
        Tiles tiles(r.Source.begin(), r.Source.begin() + r.Count);
        std::sort(tiles.begin(), tiles.end());
        return tiles;
    }

    explicit Estimates(const std::vector<std::vector<Tiles>> &partitions)
    {
        Built.reserve(16); // the readings point into the tables
        const auto maps = SymmetryMaps();
        std::vector<std::vector<Tiles>> seenSteps;
        for (const auto &partition : partitions) {
            for (const auto &map : maps) {
                std::vector<Reading> parts;
                std::vector<Tiles> key;
                for (const Tiles &tiles : partition) {
                    // A part that is another's image by the half turn is read
                    // from that one's table through the half turn.
                    Tiles turned(tiles.size());
                    std::transform(tiles.begin(), tiles.end(), turned.begin(),
                                   [](std::uint8_t cell) { return std::uint8_t(Cells - 1 - cell); });
                    const bool isImage = std::find(partition.data(), &tiles, turned) != &tiles;
                    std::array<std::uint8_t, Cells> through = map;
                    if (isImage) {
                        for (std::uint8_t &cell : through) {
                            cell = std::uint8_t(Cells - 1 - cell);
                        }
                    }
                    const Tiles &read = isImage ? turned : tiles;
                    parts.emplace_back(TableOf(read), read, through);
                    key.push_back(Followed(parts.back()));
                }
                std::sort(key.begin(), key.end());
                if (std::find(seenSteps.begin(), seenSteps.end(), key) == seenSteps.end()) {
                    seenSteps.push_back(key);
                    Steps.push_back(parts);
                }
            }
        }
    }
};

const Estimates &Tables()
{
    static std::once_flag once;
    static const Estimates *estimates = nullptr;
    std::call_once(once, [] { estimates = new Estimates(StepPartitions); });
    return *estimates;
}

const Estimates &SmallTables()
{
    static const Estimates estimates(SmallStepPartitions);
    return estimates;
}

int Parity(const Board &at)
{
    int parity = 0;
    for (int i = 0; i < Cells; ++i) {
        for (int j = i + 1; j < Cells; ++j) {
            parity ^= at[i] > at[j];
        }
    }
    return parity;
}

class Search
{
public:
    Search(const Estimates &estimates, const Board &at, std::int64_t budget)
        : m_moves(Geometry())
        , m_estimates(estimates)
        , m_at(at)
        , m_budget(budget)
    {
        for (int cell = 0; cell < Cells; ++cell) {
            m_pos[m_at[cell]] = std::uint8_t(cell);
        }
    }

    // The largest estimate over every reading, or more than limit as soon as
    // one reading exceeds it. Each turn changes the permutation's parity,
    // so an estimate of the other parity than the board's is one short.
    int Estimate(int limit) const
    {
        int h = 0;
        for (const auto &parts : m_estimates.Steps) {
            int direct = 0, inverse = 0;
            for (const Reading &r : parts) {
                direct += r.Value(m_pos);
                inverse += r.Value(m_at);
            }
            h = std::max(h, (std::max(direct, inverse) + 3) / 4);
            if (h > limit) {
                return h;
            }
        }
        return h;
    }

    // Deepens two turns at a time, the parity fixing the length's.
    std::optional<std::vector<int>> Run(int longest)
    {
        const int parity = Parity(m_at);
        int bound = Estimate(1000);
        if ((bound ^ parity) & 1) {
            ++bound;
        }
        for (; bound <= longest; bound += 2) {
            m_bound = bound;
            m_path.clear();
            if (Dive(-1)) {
                return m_path;
            }
            if (m_nodes > m_budget) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
    std::int64_t Nodes() const { return m_nodes; }

private:
    void Play(int move)
    {
        m_moves.Apply(m_at, move);
        for (std::uint8_t cell : m_moves.Cycle[move]) {
            m_pos[m_at[cell]] = cell;
        }
    }

    bool Dive(int last)
    {
        ++m_nodes;
        const int g = int(m_path.size());
        const int left = m_bound - g;
        if (left == 0) {
            return m_at == Ordered();
        }
        if (m_nodes > m_budget) {
            return false;
        }
        if (Estimate(left) > left) {
            return false;
        }
        for (int move = 0; move < Moves; ++move) {
            if (last >= 0 && !m_moves.Follows[last][move]) {
                continue;
            }
            if (g >= 2 && move == last && m_path[g - 2] == move) {
                continue; // three times one way is once the other
            }
            m_path.push_back(move);
            Play(move);
            const bool found = Dive(move);
            Play(move ^ 1);
            if (found) {
                return true;
            }
            m_path.pop_back();
        }
        return false;
    }

    static const Board &Ordered()
    {
        static const Board ordered = [] {
            Board b {};
            for (int i = 0; i < Cells; ++i) {
                b[i] = std::uint8_t(i);
            }
            return b;
        }();
        return ordered;
    }

    const MoveSet &m_moves;
    const Estimates &m_estimates;
    Board m_at;
    Board m_pos {};
    std::int64_t m_budget;
    std::int64_t m_nodes = 0;
    int m_bound = 0;
    std::vector<int> m_path;
};

std::optional<std::vector<ShortStep>> Shortest(const Estimates &estimates, const Board &at, std::int64_t budget,
                                                std::int64_t *examined, int longest)
{
    Search search(estimates, at, budget);
    const std::optional<std::vector<int>> path = search.Run(longest);
    if (examined) {
        *examined = search.Nodes();
    }
    if (!path) {
        return std::nullopt;
    }
    std::vector<ShortStep> steps;
    for (int move : *path) {
        steps.push_back({move / 2 / 3, move / 2 % 3, move % 2 == 1});
    }
    return steps;
}

} // namespace

std::optional<std::vector<ShortStep>> ShortestFourByFour(const std::array<std::uint8_t, 16> &at, std::int64_t budget,
                                                          std::int64_t *examined, int longest)
{
    return Shortest(Tables(), at, budget, examined, longest);
}

std::optional<std::vector<ShortStep>> ShortestFourByFourSmall(const std::array<std::uint8_t, 16> &at,
                                                               std::int64_t budget, std::int64_t *examined)
{
    return Shortest(SmallTables(), at, budget, examined, 1000);
}

void PrepareShortestFourByFour()
{
    Tables();
}
