// The variants' solver: the proven shortest way where the search reaches
// it within the effort, else tile by tile from each of four views of the
// board, else through the group's chain.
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

// The board seen mirrored left to right (view 1), top to bottom (2) or
// turned half round (3): a kind the same, facings counted from the view's
// own up, so that the view is ordered when the board is. A mirror swaps
// the ways a block turns.
BoardState Viewed(const BoardState &s, int view)
{
    const Variant &v = s.Kind;
    const bool across = view == 1 || view == 3, down = view == 2 || view == 3;
    BoardState t;
    ResetToOrder(t, v);
    for (int r = 0; r < v.Height; ++r) {
        for (int c = 0; c < v.Width; ++c) {
            const int to = (down ? v.Height - 1 - r : r) * v.Width + (across ? v.Width - 1 - c : c);
            int number = s.Board[std::size_t(r)][std::size_t(c)];
            const int home = number - 1;
            if (v.RowsOnly) {
                number = down ? v.Height - home : number;
            } else {
                const int hr = home / v.Width, hc = home % v.Width;
                number = (down ? v.Height - 1 - hr : hr) * v.Width + (across ? v.Width - 1 - hc : hc) + 1;
            }
            const int face = s.Facing[std::size_t(r)][std::size_t(c)];
            t.Board[std::size_t(to / v.Width)][std::size_t(to % v.Width)] = number;
            t.Facing[std::size_t(to / v.Width)][std::size_t(to % v.Width)]
                = std::int8_t(view == 1 || view == 2 ? (4 - face) & 3 : face);
        }
    }
    return t;
}

// A turn of the view, as a turn of the board.
Turn Unviewed(const Variant &v, Turn t, int view)
{
    if (view == 1 || view == 3) {
        t.Col = v.Width - v.Block - t.Col;
    }
    if (view == 2 || view == 3) {
        t.Row = v.Height - v.Block - t.Row;
    }
    if (view == 1 || view == 2) {
        t = {t.Row, t.Col, t.Dir == Direction::Clockwise ? Direction::CounterClockwise : Direction::Clockwise};
    }
    return t;
}

// Extra views, each with an eighth of the effort: their stages end in other
// corners, and the shortest answer of the four is kept.
constexpr int Views = 4;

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
    std::optional<std::vector<Turn>> best;
    for (int view = 0; view < Views && (view == 0 || best); ++view) {
        const std::optional<Position> seen = view == 0 ? p : PositionOf(Viewed(s, view));
        std::optional<std::vector<int>> staged
            = SolveByStages(plain, s.Kind.RowsOnly ? Numbered(plain, *seen) : *seen, view == 0 ? effort : effort / 8);
        if (!staged) {
            continue;
        }
        ShortenMoves(plain, *staged);
        if (best && staged->size() >= best->size()) {
            continue;
        }
        best = TurnsOf(plain, *staged);
        for (Turn &t : *best) {
            t = Unviewed(s.Kind, t, view);
        }
    }
    if (best) {
        return *best;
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
