// The whole-board beam of the 5 x 5: its tables of the steps a row's
// numbers need, read for every row and column through the square's
// symmetries, and the rounds of the beam, scored in fixed chunks.
#include "wholebeam.h"

#include "progress.h"
#include "tasks.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace solver {

namespace {

constexpr int Side = 5;
constexpr int CellCount = 25;
constexpr int Moves = 32;
constexpr int Group = 5;                  // numbers a table follows: a row
constexpr std::uint32_t Places = 9765625; // 25 to the fifth, one byte each
using Board = std::array<std::uint8_t, CellCount>;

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

// A member's readings, kept so that a turn recomputes only those of the
// four numbers it moves.
struct Scored {
    std::array<std::uint32_t, 2 * Side> Index;
    int Total = 0;
};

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

// A hash of the board from a fixed table, the same on every machine.
struct Hashes {
    std::array<std::array<std::uint64_t, CellCount>, CellCount> Table {}; // of a cell and its number
    Hashes()
    {
        std::uint64_t x = 0x9e3779b97f4a7c15;
        for (auto &cell : Table) {
            for (std::uint64_t &h : cell) {
                x += 0x9e3779b97f4a7c15;
                std::uint64_t z = x;
                z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
                z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
                h = z ^ (z >> 31);
            }
        }
    }
    std::uint64_t Of(const Board &b) const
    {
        std::uint64_t h = 0;
        for (int cell = 0; cell < CellCount; ++cell) {
            h ^= Table[cell][b[cell]];
        }
        return h;
    }
};

// The width grows by a member for each 10,000 of the budget; two million
// members take about 1 GB, most of it the turns that reached them.
constexpr std::int64_t WorkPerMember = 10000;
constexpr std::int64_t MostWidth = 2000000;
// Far more rounds than any 5 x 5 needs: a beam that wanders longer has lost its way.
constexpr int MostRounds = 200;
constexpr std::size_t Chunk = 4096; // members scored by one task
constexpr int NoMove = 0xff;
constexpr int Unscored = 0xffff;

} // namespace

Steps SolveFiveByWholeBeam(const Cells &start, std::int64_t budget, int threads)
{
    const Geometry &g = GeometryOf(Side);
    const Estimate &e = EstimateOf(threads);
    static const Hashes hashes;
    const std::size_t width = std::size_t(std::clamp<std::int64_t>(budget / WorkPerMember, 1, MostWidth));

    std::vector<Board> beam(1);
    std::copy_n(start.begin(), CellCount, beam[0].begin());
    std::vector<std::uint8_t> last {NoMove};
    std::vector<Scored> scores {ScoreOf(e, beam[0])};
    if (scores[0].Total == 0) {
        return {};
    }
    // The hashes of the last two rounds, sorted: a child that is a board of
    // the round before its parent's is no gain, and its parent's own round
    // never holds it, every turn changing the board's parity.
    std::vector<std::uint64_t> earlier, previous {hashes.Of(beam[0])};
    struct Round {
        std::vector<std::uint32_t> Parent;
        std::vector<std::uint8_t> Move;
    };
    std::vector<Round> rounds;
    for (int round = 0; round < MostRounds; ++round) {
        // Every child scored, in chunks whose tallies add up in their order.
        const std::size_t count = beam.size();
        const int chunks = int((count + Chunk - 1) / Chunk);
        std::vector<std::uint16_t> score(count * Moves);
        std::vector<std::array<std::uint32_t, 1024>> tally(std::size_t(chunks), std::array<std::uint32_t, 1024> {});
        RunTasks(chunks, threads, [&](int c) {
            for (std::size_t i = c * Chunk; i < std::min(count, (c + 1) * Chunk); ++i) {
                for (int move = 0; move < Moves; ++move) {
                    std::uint16_t &s = score[i * Moves + move];
                    if (last[i] != NoMove && (move ^ 1) == last[i]) {
                        s = Unscored;
                        continue;
                    }
                    s = std::uint16_t(std::min(ScoreAfter(e, g, beam[i], scores[i], move), 1023));
                    ++tally[c][s];
                }
            }
        });
        ProgressScope::Report(std::int64_t(count) * Moves);
        std::array<std::uint64_t, 1024> below {}; // children scored below each score
        for (const auto &t : tally) {
            for (int s = 0; s + 1 < 1024; ++s) {
                below[s + 1] += t[s];
            }
        }
        for (int s = 1; s < 1024; ++s) {
            below[s] += below[s - 1];
        }
        // The children of the best scores, a score at a time until the
        // boards not seen before fill the width.
        struct Child {
            std::uint16_t Score;
            std::uint64_t Hash;
            std::uint32_t Parent;
            std::uint8_t Move;
            bool operator<(const Child &o) const
            {
                return std::tie(Score, Hash, Parent, Move) < std::tie(o.Score, o.Hash, o.Parent, o.Move);
            }
        };
        std::vector<Child> next;
        for (int from = 0, to = 0; from < 1024 && next.size() < width; from = to) {
            to = from + 1;
            while (to < 1024 && below[to] - below[from] < width - next.size() + width / 8) {
                ++to;
            }
            std::vector<std::vector<Child>> found(static_cast<std::size_t>(chunks));
            RunTasks(chunks, threads, [&](int c) {
                for (std::size_t i = c * Chunk; i < std::min(count, (c + 1) * Chunk); ++i) {
                    for (int move = 0; move < Moves; ++move) {
                        const int s = score[i * Moves + move];
                        if (s >= from && s < to) {
                            Board b = beam[i];
                            g.Apply(b.data(), move);
                            const std::uint64_t hash = hashes.Of(b);
                            if (!std::binary_search(earlier.begin(), earlier.end(), hash)) {
                                found[c].push_back({std::uint16_t(s), hash, std::uint32_t(i), std::uint8_t(move)});
                            }
                        }
                    }
                }
            });
            std::vector<Child> batch;
            for (const auto &list : found) {
                batch.insert(batch.end(), list.begin(), list.end());
            }
            std::sort(batch.begin(), batch.end());
            // The same board reached twice goes on once, by the first way in that order.
            for (std::size_t k = 0; k < batch.size(); ++k) {
                if (k == 0 || batch[k].Hash != batch[k - 1].Hash) {
                    next.push_back(batch[k]);
                }
            }
        }
        if (next.size() > width) {
            next.resize(width);
        }
        if (next.empty()) {
            return {};
        }
        Round r;
        std::vector<Board> boards(next.size());
        std::vector<std::uint8_t> moves(next.size());
        std::vector<Scored> scored(next.size());
        std::vector<std::uint64_t> seen(next.size());
        r.Parent.resize(next.size());
        r.Move.resize(next.size());
        RunTasks(int((next.size() + Chunk - 1) / Chunk), threads, [&](int c) {
            for (std::size_t k = c * Chunk; k < std::min(next.size(), (c + 1) * Chunk); ++k) {
                boards[k] = beam[next[k].Parent];
                g.Apply(boards[k].data(), next[k].Move);
                scored[k] = ScoreOf(e, boards[k]);
                moves[k] = next[k].Move;
                seen[k] = next[k].Hash;
                r.Parent[k] = next[k].Parent;
                r.Move[k] = next[k].Move;
            }
        });
        rounds.push_back(std::move(r));
        std::sort(seen.begin(), seen.end());
        earlier = std::move(previous);
        previous = std::move(seen);
        beam = std::move(boards);
        last = std::move(moves);
        scores = std::move(scored);
        if (next[0].Score == 0) {
            // Home: the turns read back from the first member, the best.
            Steps steps(rounds.size());
            for (std::size_t k = 0, at = rounds.size(); at-- > 0;) {
                steps[at] = g.ToStep(rounds[at].Move[k]);
                k = rounds[at].Parent[k];
            }
            return steps;
        }
    }
    return {};
}

} // namespace solver
