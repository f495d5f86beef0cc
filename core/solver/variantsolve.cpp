// The variants' solver: the proven shortest way where the search reaches
// it within the effort, else tile by tile, else through the group's chain.
#include "variantsolver.h"

#include "turngroup.h"
#include "variantshortest.h"
#include "variantstages.h"

using namespace vsolve;

namespace {

std::vector<Turn> TurnsOf(const Geometry &g, const std::vector<int> &moves)
{
    std::vector<Turn> turns;
    turns.reserve(moves.size());
    for (const int m : moves) {
        turns.push_back(TurnOf(g.Moves[std::size_t(m)]));
    }
    return turns;
}

// A rows-only board as one of numbers: each tile, in reading order, given
// the first home of its row left that it can reach upright.
Position Numbered(const Geometry &plain, const Position &p)
{
    const int w = plain.Kind.Width;
    std::vector<bool> taken(std::size_t(plain.Cells));
    Position q = p;
    for (int c = 0; c < plain.Cells; ++c) {
        const int row = p.Label[std::size_t(c)];
        int home = -1;
        for (int k = row * w + w - 1; k >= row * w; --k) {
            if (!taken[std::size_t(k)] && (home < 0 || plain.Distance(k, c, p.Face[std::size_t(c)]) != 0xff)) {
                home = k;
            }
        }
        taken[std::size_t(home)] = true;
        q.Label[std::size_t(c)] = std::uint8_t(home);
    }
    return q;
}

} // namespace

std::vector<Turn> SolveVariant(const BoardState &s, std::int64_t effort)
{
    const std::optional<Position> p = PositionOf(s);
    if (!p || IsSolved(s)) {
        return {};
    }
    const Geometry &g = GeometryOf(s.Kind);
    // Small boards often have their proof within half the effort.
    if (g.Cells <= 16) {
        const ShortestFound found = Shortest(g, *p, effort / 2);
        if (found.Moves) {
            return TurnsOf(g, *found.Moves);
        }
        if (found.NoneUpTo) {
            return {}; // the turns cannot order it
        }
    }
    Variant numbers = s.Kind;
    numbers.RowsOnly = false;
    numbers.ShuffleTurns = 0;
    const Geometry &plain = GeometryOf(numbers);
    if (std::optional<std::vector<int>> staged
        = SolveByStages(plain, s.Kind.RowsOnly ? Numbered(plain, *p) : *p, effort)) {
        ShortenMoves(plain, *staged);
        return TurnsOf(plain, *staged);
    }
    return OrderThroughGroup(s).value_or(std::vector<Turn> {});
}

std::optional<std::vector<Turn>> SolveVariantShortest(const BoardState &s, std::int64_t budget)
{
    const std::optional<Position> p = PositionOf(s);
    if (!p) {
        return std::nullopt;
    }
    if (IsSolved(s)) {
        return std::vector<Turn> {};
    }
    const Geometry &g = GeometryOf(s.Kind);
    const ShortestFound found = Shortest(g, *p, budget);
    if (!found.Moves) {
        return std::nullopt;
    }
    return TurnsOf(g, *found.Moves);
}
