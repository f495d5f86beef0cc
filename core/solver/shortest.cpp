// The proven shortest way for a 4 x 4 board: an iterative-deepening search
// whose estimates add up pattern tables over partitions of the sixteen
// numbers, read through the square's eight symmetries and through the
// board's inverse (the turns that order a board, taken back in reverse
// order, order its inverse, so both have the same distance).
//
// Every estimate here never overestimates, so the last round, at the
// shortest length, prunes no way of that length: whichever tables it reads,
// the search finds the same first way in its order of turns. The small
// tables and the proof's tables therefore give one answer.
#include "shortest.h"

#include "planner.h"
#include "progress.h"
#include "shortesttables.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace solver::proof;
using solver::ProgressScope;

namespace {

int Parity(const Board &at)
{
    int parity = 0;
    for (int i = 0; i < CellCount; ++i) {
        for (int j = i + 1; j < CellCount; ++j) {
            parity ^= at[i] > at[j];
        }
    }
    return parity;
}

class Search
{
public:
    Search(const Estimates &estimates, const Board &at, std::int64_t budget)
        : m_moves(FourMoves())
        , m_estimates(estimates)
        , m_at(at)
        , m_budget(budget)
    {
        for (int cell = 0; cell < CellCount; ++cell) {
            m_pos[m_at[cell]] = std::uint8_t(cell);
        }
    }

    // The largest estimate over every reading, or more than limit as soon as
    // one reading exceeds it, the board's own before its inverse's. Each
    // turn changes the permutation's parity, so an estimate of the other
    // parity than the board's is one short.
    int Estimate(int limit) const
    {
        int h = 0;
        for (const auto &parts : m_estimates.Steps) {
            int direct = 0;
            for (const Reading &r : parts) {
                direct += r.Value(m_pos);
            }
            h = std::max(h, (direct + 3) / 4);
            if (h > limit) {
                return h;
            }
            int inverse = 0;
            for (const Reading &r : parts) {
                inverse += r.Value(m_at);
            }
            h = std::max(h, (inverse + 3) / 4);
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
            // What a proof that starts again with larger tables has ruled out stays so.
            if (SearchProgress *progress = ProgressScope::Current(); progress && progress->Proving < bound) {
                progress->Proving = bound;
            }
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
        if ((++m_nodes & (ReportEvery - 1)) == 0) {
            ProgressScope::Report(ReportEvery);
        }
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
            for (int i = 0; i < CellCount; ++i) {
                b[i] = std::uint8_t(i);
            }
            return b;
        }();
        return ordered;
    }

    static constexpr std::int64_t ReportEvery = 1 << 16;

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

std::optional<std::vector<ShortStep>> ProveShortestFourByFour(const std::array<std::uint8_t, 16> &at)
{
    // Most boards are proven by the small tables as soon as by any, within
    // the plain solver's own budget; the proof's tables, a second to build,
    // are for the others.
    if (auto found = Shortest(SmallTables(), at, solver::WorkOf(4), nullptr, 1000)) {
        return found;
    }
    return Shortest(ProofTables(), at, std::numeric_limits<std::int64_t>::max(), nullptr, 1000);
}

void PrepareShortestFourByFour()
{
    Tables();
}
