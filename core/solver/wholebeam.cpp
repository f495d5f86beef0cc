// The whole-board beam of the 5 x 5: the rounds of the beam, scored in
// fixed chunks, and the way home read back from them.
#include "wholebeam.h"

#include "lineestimate.h"
#include "progress.h"
#include "shorten.h"
#include "tasks.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace solver {

namespace {

using namespace lines;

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
constexpr int Unscored = 0xffff;

// A child of a member: its score, the hash of its board, and how it was reached.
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

// The beam's rounds: the members of the latest, and for every round the
// parent and turn of each member, from which the way home is read back.
class WholeBeam
{
public:
    WholeBeam(const Cells &start, std::size_t width, int threads)
        : m_g(GeometryOf(Side))
        , m_e(EstimateOf(threads))
        , m_width(width)
        , m_threads(threads)
        , m_beam(1)
    {
        std::copy_n(start.begin(), CellCount, m_beam[0].begin());
        m_scores = {ScoreOf(m_e, m_beam[0])};
        m_previous = {HashesOf().Of(m_beam[0])};
    }

    bool Home() const { return m_scores[0].Total == 0; }

    // One round: every child scored, the best of them the next members.
    // False when none is left.
    bool Advance()
    {
        ScoreChildren();
        const std::vector<Child> next = BestChildren();
        if (next.empty()) {
            return false;
        }
        TakeChildren(next);
        return true;
    }

    // The turns from the start to the first member, the best.
    Steps WayToFirst() const
    {
        Steps steps(m_rounds.size());
        for (std::size_t k = 0, at = m_rounds.size(); at-- > 0;) {
            steps[at] = m_g.ToStep(m_rounds[at].Move[k]);
            k = m_rounds[at].Parent[k];
        }
        return steps;
    }

private:
    struct Round {
        std::vector<std::uint32_t> Parent;
        std::vector<std::uint8_t> Move;
    };
    static const Hashes &HashesOf()
    {
        static const Hashes hashes;
        return hashes;
    }

    int Chunks(std::size_t count) const { return int((count + Chunk - 1) / Chunk); }

    // Every child scored, in chunks whose tallies of each score add up in
    // their order, so that no thread decides which scores make the width.
    void ScoreChildren()
    {
        const std::size_t count = m_beam.size();
        const int chunks = Chunks(count);
        m_score.assign(count * Moves, 0);
        std::vector<std::array<std::uint32_t, 1024>> tally(std::size_t(chunks), std::array<std::uint32_t, 1024> {});
        RunTasks(chunks, m_threads, [&](int c) {
            for (std::size_t i = c * Chunk; i < std::min(count, (c + 1) * Chunk); ++i) {
                for (int move = 0; move < Moves; ++move) {
                    std::uint16_t &s = m_score[i * Moves + move];
                    if (!m_rounds.empty() && (move ^ 1) == m_rounds.back().Move[i]) {
                        s = Unscored;
                        continue;
                    }
                    s = std::uint16_t(std::min(ScoreAfter(m_e, m_g, m_beam[i], m_scores[i], move), 1023));
                    ++tally[c][s];
                }
            }
        });
        ProgressScope::Report(std::int64_t(count) * Moves);
        m_below.fill(0);
        for (const auto &t : tally) {
            for (int s = 0; s + 1 < 1024; ++s) {
                m_below[s + 1] += t[s];
            }
        }
        for (int s = 1; s < 1024; ++s) {
            m_below[s] += m_below[s - 1];
        }
    }

    // The children of the best scores, a band of scores at a time until the
    // boards not seen before fill the width.
    std::vector<Child> BestChildren() const
    {
        std::vector<Child> next;
        for (int from = 0, to = 0; from < 1024 && next.size() < m_width; from = to) {
            to = from + 1;
            while (to < 1024 && m_below[to] - m_below[from] < m_width - next.size() + m_width / 8) {
                ++to;
            }
            std::vector<Child> batch = ChildrenScored(from, to);
            std::sort(batch.begin(), batch.end());
            // The same board reached twice goes on once, by the first way in that order.
            for (std::size_t k = 0; k < batch.size(); ++k) {
                if (k == 0 || batch[k].Hash != batch[k - 1].Hash) {
                    next.push_back(batch[k]);
                }
            }
        }
        if (next.size() > m_width) {
            next.resize(m_width);
        }
        return next;
    }

    // The children scored from from up to to whose board the round before
    // their parent's did not hold, in the members' order.
    std::vector<Child> ChildrenScored(int from, int to) const
    {
        const std::size_t count = m_beam.size();
        const int chunks = Chunks(count);
        std::vector<std::vector<Child>> found(static_cast<std::size_t>(chunks));
        RunTasks(chunks, m_threads, [&](int c) {
            for (std::size_t i = c * Chunk; i < std::min(count, (c + 1) * Chunk); ++i) {
                for (int move = 0; move < Moves; ++move) {
                    const int s = m_score[i * Moves + move];
                    if (s >= from && s < to) {
                        Board b = m_beam[i];
                        m_g.Apply(b.data(), move);
                        const std::uint64_t hash = HashesOf().Of(b);
                        if (!std::binary_search(m_earlier.begin(), m_earlier.end(), hash)) {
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
        return batch;
    }

    void TakeChildren(const std::vector<Child> &next)
    {
        Round r;
        std::vector<Board> boards(next.size());
        std::vector<Scored> scored(next.size());
        std::vector<std::uint64_t> seen(next.size());
        r.Parent.resize(next.size());
        r.Move.resize(next.size());
        RunTasks(Chunks(next.size()), m_threads, [&](int c) {
            for (std::size_t k = c * Chunk; k < std::min(next.size(), (c + 1) * Chunk); ++k) {
                boards[k] = m_beam[next[k].Parent];
                m_g.Apply(boards[k].data(), next[k].Move);
                scored[k] = ScoreOf(m_e, boards[k]);
                seen[k] = next[k].Hash;
                r.Parent[k] = next[k].Parent;
                r.Move[k] = next[k].Move;
            }
        });
        m_rounds.push_back(std::move(r));
        std::sort(seen.begin(), seen.end());
        m_earlier = std::move(m_previous);
        m_previous = std::move(seen);
        m_beam = std::move(boards);
        m_scores = std::move(scored);
    }

    const Geometry &m_g;
    const Estimate &m_e;
    std::size_t m_width;
    int m_threads;
    std::vector<Board> m_beam;
    std::vector<Scored> m_scores;
    // The hashes of the last two rounds, sorted: a child that is a board of
    // the round before its parent's is no gain, and its parent's own round
    // never holds it, every turn changing the board's parity.
    std::vector<std::uint64_t> m_earlier, m_previous;
    std::vector<std::uint16_t> m_score;         // of each member's children
    std::array<std::uint64_t, 1024> m_below {}; // children scored below each score
    std::vector<Round> m_rounds;
};

} // namespace

Steps SolveFiveByWholeBeam(const Cells &start, std::int64_t budget, int threads)
{
    const std::size_t width = std::size_t(std::clamp<std::int64_t>(budget / WorkPerMember, 1, MostWidth));
    WholeBeam beam(start, width, threads);
    if (beam.Home()) {
        return {};
    }
    for (int round = 0; round < MostRounds; ++round) {
        if (!beam.Advance()) {
            return {};
        }
        if (beam.Home()) {
            return beam.WayToFirst();
        }
    }
    return {};
}

void FinishCornerByWholeBeam(int n, const Cells &board, Steps &steps, std::int64_t budget, int threads)
{
    std::optional<CornerRun> longest;
    int atRow = 0, atCol = 0;
    for (const int wr : {0, n - Side}) {
        for (const int wc : {0, n - Side}) {
            const std::optional<CornerRun> run = LastTurnsInCorner(n, board, steps, Side, wr, wc);
            if (run && (!longest || run->From < longest->From)) {
                longest = run;
                atRow = wr;
                atCol = wc;
            }
        }
    }
    if (!longest) {
        return;
    }
    const Steps found = SolveFiveByWholeBeam(longest->Corner, budget, threads);
    if (!found.empty() && found.size() < steps.size() - longest->From) {
        steps.resize(longest->From);
        for (Step step : found) {
            steps.push_back(Shifted(step, atRow, atCol));
        }
    }
}

} // namespace solver
