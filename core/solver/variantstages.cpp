// Tile-by-tile ordering of the variants' boards. A stage brings one more
// tile home, and upright, with the tiles of its row or column brought home
// before it back in place at its end; its turns keep to the rows and
// columns not yet ordered, so that those ordered earlier never move. Rows
// go first from the top while more than a block and one are left, then
// columns from the left; the last corner gets its proven shortest way,
// or, for blocks too large for the search, the group's.
#include "variantstages.h"

#include "turngroup.h"
#include "variantshortest.h"

#include <algorithm>
#include <unordered_map>

namespace vsolve {

namespace {

// A goal's mark for a tile wanted anywhere in the window, however it faces.
constexpr int InWindow = -2;

// A stage's search: deepening with the distances of its goal's tiles as
// the guess, which a turn's undoing of a tile placed before makes larger.
class Stage
{
public:
    // goal: for each tile wanted, by its label, the cell it is to reach
    // upright, InWindow or -1 for the others; intoWindow: by cell, the
    // turns into the window.
    // The tile placed, label, has its distances by these moves alone: by
    // them it may have a longer way than by all.
    Stage(const Geometry &g, std::vector<int> moves, std::vector<int> goal, const std::vector<int> &intoWindow,
          int label, std::int64_t &budget)
        : g_(g)
        , moves_(std::move(moves))
        , wanted_(std::move(goal))
        , intoWindow_(intoWindow)
        , label_(label)
        , budget_(budget)
    {
        const int to = wanted_[std::size_t(label)];
        if (to < 0) {
            label_ = -1;
            return;
        }
        own_.assign(std::size_t(g.Cells) * 4, 0xff);
        own_[std::size_t(to) * 4] = 0;
        std::vector<int> frontier {to * 4};
        const int faces = g.Kind.Orientable ? 4 : 1;
        for (std::uint8_t d = 1; !frontier.empty(); ++d) {
            std::vector<int> next;
            for (const int state : frontier) {
                for (const int m : moves_) {
                    const Move &move = g.Moves[std::size_t(m)];
                    const auto at = std::find(move.Cells.begin(), move.Cells.end(), state / 4);
                    if (at == move.Cells.end()) {
                        continue;
                    }
                    const int cell = move.To[std::size_t(at - move.Cells.begin())];
                    const int face = faces == 1 ? 0 : (state % 4 + (move.Clockwise ? 1 : 3)) & 3;
                    if (own_[std::size_t(cell * 4 + face)] == 0xff) {
                        own_[std::size_t(cell * 4 + face)] = d;
                        next.push_back(cell * 4 + face);
                    }
                }
            }
            frontier = std::move(next);
        }
    }

    std::optional<std::vector<int>> Run(Position p)
    {
        const int sum = Sum(p);
        for (int bound = sum; bound < 64; bound = next_) {
            next_ = 1000;
            path_.clear();
            if (Deepen(p, sum, 0, bound, -1)) {
                return path_;
            }
            if (budget_ <= 0 || next_ >= 1000) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    int Cost(const Position &p, int cell) const
    {
        const int label = p.Label[std::size_t(cell)];
        if (label == label_) {
            return own_[std::size_t(cell) * 4 + p.Face[std::size_t(cell)]];
        }
        const int to = wanted_[std::size_t(label)];
        return to >= 0       ? g_.Distance(to, cell, p.Face[std::size_t(cell)])
            : to == InWindow ? intoWindow_[std::size_t(cell)]
                             : 0;
    }

    int Sum(const Position &p) const
    {
        int sum = 0;
        for (int c = 0; c < g_.Cells; ++c) {
            sum += Cost(p, c);
        }
        return sum;
    }

    bool Deepen(Position &p, int sum, int depth, int bound, int last)
    {
        if (--budget_ < 0) {
            return false;
        }
        if (sum == 0) {
            return true;
        }
        if (depth + sum > bound) {
            next_ = std::min(next_, depth + sum);
            return false;
        }
        for (const int m : moves_) {
            if (last >= 0 && m == g_.Inverse[std::size_t(last)]) {
                continue;
            }
            const Move &move = g_.Moves[std::size_t(m)];
            const Position saved = p;
            int changed = sum;
            for (const std::uint8_t c : move.Cells) {
                changed -= Cost(p, c);
            }
            g_.Apply(p, m);
            for (const std::uint8_t c : move.Cells) {
                changed += Cost(p, c);
            }
            path_.push_back(m);
            if (Deepen(p, changed, depth + 1, bound, m)) {
                return true;
            }
            path_.pop_back();
            p = saved;
            if (budget_ < 0) {
                return false;
            }
        }
        return false;
    }

    const Geometry &g_;
    std::vector<int> moves_;
    std::vector<int> wanted_;
    const std::vector<int> &intoWindow_;
    int label_;
    std::vector<std::uint8_t> own_; // by cell and facing
    std::int64_t &budget_;
    int next_ = 1000;
    std::vector<int> path_;
};

// The moves whose blocks keep to the rows from top and columns from left.
std::vector<int> MovesWithin(const Geometry &g, int top, int left)
{
    std::vector<int> within;
    for (int m = 0; m < int(g.Moves.size()); ++m) {
        if (g.Moves[std::size_t(m)].Row >= top && g.Moves[std::size_t(m)].Col >= left) {
            within.push_back(m);
        }
    }
    return within;
}

// Breadth first over where the tracked tiles stand and face in the
// window of height by width cells at windowTop, windowLeft, the other tiles let be: turns of
// that square that bring each tracked tile home, upright.
std::optional<std::vector<int>> SolveWindow(const Geometry &g, const Position &start, int windowTop, int windowLeft,
                                            int height, int width, const std::vector<int> &tracked,
                                            std::int64_t &budget)
{
    const Variant &v = g.Kind;
    const int bottom = std::min(v.Height, windowTop + height), right = std::min(v.Width, windowLeft + width);
    std::vector<int> moves;
    for (int m = 0; m < int(g.Moves.size()); ++m) {
        const Move &move = g.Moves[std::size_t(m)];
        if (move.Row >= windowTop && move.Col >= windowLeft && move.Row + v.Block <= bottom
            && move.Col + v.Block <= right) {
            moves.push_back(m);
        }
    }
    // A tracked tile's cell and facing, six bits each.
    auto key = [&](const Position &p) {
        std::uint64_t k = 0;
        for (int cell = 0; cell < g.Cells; ++cell) {
            const auto at = std::find(tracked.begin(), tracked.end(), p.Label[std::size_t(cell)]);
            if (at != tracked.end()) {
                k |= std::uint64_t(cell << 2 | p.Face[std::size_t(cell)]) << (9 * (at - tracked.begin()));
            }
        }
        return k;
    };
    auto home = [&](const Position &p) {
        for (const int label : tracked) {
            if (p.Label[std::size_t(label)] != label || p.Face[std::size_t(label)] != 0) {
                return false;
            }
        }
        return true;
    };
    struct Seen {
        std::uint64_t Parent;
        int Move;
    };
    std::unordered_map<std::uint64_t, Seen> seen;
    std::vector<Position> frontier {start};
    seen.emplace(key(start), Seen {0, -1});
    while (!frontier.empty()) {
        std::vector<Position> next;
        for (const Position &p : frontier) {
            if (home(p)) {
                std::vector<int> path;
                for (std::uint64_t k = key(p); seen.at(k).Move >= 0; k = seen.at(k).Parent) {
                    path.push_back(seen.at(k).Move);
                }
                std::reverse(path.begin(), path.end());
                return path;
            }
            if (--budget < 0) {
                return std::nullopt;
            }
            const std::uint64_t from = key(p);
            for (const int m : moves) {
                Position q = p;
                g.Apply(q, m);
                if (seen.emplace(key(q), Seen {from, m}).second) {
                    next.push_back(q);
                }
            }
        }
        frontier = std::move(next);
    }
    return std::nullopt;
}

// The last corner as a board of its own: its tiles relabelled by their
// homes in it, its turns written back as the whole board's.
std::optional<std::vector<int>> SolveCorner(const Geometry &g, const Position &p, int top, int left,
                                            std::int64_t budget)
{
    const Variant &v = g.Kind;
    Variant corner {v.Width - left, v.Height - top, v.Block, v.Orientable, false, 0};
    const Geometry &small = GeometryOf(corner);
    Position q;
    for (int r = 0; r < corner.Height; ++r) {
        for (int c = 0; c < corner.Width; ++c) {
            const int from = (top + r) * v.Width + left + c;
            const int label = p.Label[std::size_t(from)];
            const int homeRow = label / v.Width - top, homeCol = label % v.Width - left;
            if (homeRow < 0 || homeCol < 0) {
                return std::nullopt;
            }
            q.Label[std::size_t(r * corner.Width + c)] = std::uint8_t(homeRow * corner.Width + homeCol);
            q.Face[std::size_t(r * corner.Width + c)] = p.Face[std::size_t(from)];
        }
    }
    std::vector<Turn> turns;
    const ShortestFound found = Shortest(small, q, budget);
    if (found.Moves) {
        for (const int m : *found.Moves) {
            turns.push_back(TurnOf(small.Moves[std::size_t(m)]));
        }
    } else {
        BoardState s;
        ResetToOrder(s, corner);
        for (int k = 0; k < small.Cells; ++k) {
            s.Board[std::size_t(k / corner.Width)][std::size_t(k % corner.Width)] = q.Label[std::size_t(k)] + 1;
            s.Facing[std::size_t(k / corner.Width)][std::size_t(k % corner.Width)]
                = std::int8_t(q.Face[std::size_t(k)]);
        }
        const std::optional<std::vector<Turn>> group = OrderThroughGroup(s);
        if (!group) {
            return std::nullopt;
        }
        turns = *group;
    }
    std::vector<int> moves;
    for (Turn t : turns) {
        t.Row += top;
        t.Col += left;
        moves.push_back(MoveOf(g, t));
    }
    return moves;
}

} // namespace

std::optional<std::vector<int>> SolveByStages(const Geometry &g, const Position &start, std::int64_t budget)
{
    const Variant &v = g.Kind;
    // The corner's side: a block and one, or on a board no wider (or no
    // higher) than the block, two more, where a smaller one's own turns
    // cannot always order it.
    const int lastRows = v.Width == v.Block ? v.Block + 2 : v.Block + 1;
    const int lastCols = v.Height == v.Block ? v.Block + 2 : v.Block + 1;
    Position p = start;
    std::vector<int> moves;
    auto play = [&](const std::vector<int> &found) {
        for (const int m : found) {
            g.Apply(p, m);
            moves.push_back(m);
        }
    };
    int top = 0, left = 0;
    std::vector<int> goal(std::size_t(g.Cells), -1);
    std::vector<int> intoWindow(std::size_t(g.Cells), 0);
    // Brings tile label where mark says, its cell or InWindow, the goal's
    // tiles kept home: first by the turns near its way from where it stands
    // to cell, which most often suffice, then by more.
    auto place = [&](int label, int mark, int cell) {
        goal[std::size_t(label)] = mark;
        const int at = int(std::find(p.Label.begin(), p.Label.begin() + g.Cells, label) - p.Label.begin());
        for (const int margin : {1, 2, MaxSide}) {
            const int fromRow = std::max(top, std::min(at, cell) / v.Width - margin);
            const int fromCol = std::max(left, std::min(at % v.Width, cell % v.Width) - margin);
            const int toRow = std::max(at, cell) / v.Width + margin;
            const int toCol = std::max(at % v.Width, cell % v.Width) + margin;
            std::vector<int> near;
            for (const int m : MovesWithin(g, std::min(top, BlockRows(v) - 1), std::min(left, BlockColumns(v) - 1))) {
                const Move &move = g.Moves[std::size_t(m)];
                if (margin == MaxSide
                    || (move.Row >= std::min(fromRow, BlockRows(v) - 1)
                        && move.Col >= std::min(fromCol, BlockColumns(v) - 1)
                        && move.Row + v.Block - 1 <= std::max(toRow, fromRow + v.Block - 1)
                        && move.Col + v.Block - 1 <= std::max(toCol, fromCol + v.Block - 1))) {
                    near.push_back(m);
                }
            }
            std::int64_t share = margin == MaxSide ? budget : std::min<std::int64_t>(budget, 20000);
            const std::int64_t before = share;
            Stage stage(g, near, goal, intoWindow, label, share);
            const std::optional<std::vector<int>> found = stage.Run(p);
            budget -= before - share;
            if (found) {
                play(*found);
                return true;
            }
        }
        return false;
    };
    // The last two tiles of a row or column, a and b, go first into the
    // corner the three last cells lie in, then home together by a search of
    // that corner alone.
    auto placeLastTwo = [&](int a, int b, int windowTop, int windowLeft) {
        const int bottom = std::min(v.Height, windowTop + lastRows), right = std::min(v.Width, windowLeft + lastCols);
        for (int cell = 0; cell < g.Cells; ++cell) {
            int nearest = 0xff;
            for (int r = windowTop; r < bottom; ++r) {
                for (int c = windowLeft; c < right; ++c) {
                    nearest = std::min<int>(nearest, g.Reach[std::size_t(cell) * g.Cells + r * v.Width + c]);
                }
            }
            intoWindow[std::size_t(cell)] = nearest;
        }
        if (!place(b, InWindow, b) || !place(a, InWindow, a)) {
            return false;
        }
        goal[std::size_t(a)] = a;
        goal[std::size_t(b)] = b;
        std::vector<int> tracked;
        for (int label = 0; label < g.Cells; ++label) {
            const int home = goal[std::size_t(label)];
            if (home >= 0 && home / v.Width >= windowTop && home % v.Width >= windowLeft) {
                tracked.push_back(label);
            }
        }
        const std::optional<std::vector<int>> found
            = SolveWindow(g, p, windowTop, windowLeft, lastRows, lastCols, tracked, budget);
        if (found) {
            play(*found);
        }
        return found.has_value();
    };
    const bool window = v.Block == 2;
    while (v.Height - top > lastRows) {
        const int row = top * v.Width;
        const int lastTwo = window && v.Width - left >= 2 ? v.Width - 2 : v.Width;
        for (int c = left; c < lastTwo; ++c) {
            if (!place(row + c, row + c, row + c)) {
                return std::nullopt;
            }
        }
        if (lastTwo < v.Width
            && !placeLastTwo(row + lastTwo, row + lastTwo + 1, top, std::max(left, v.Width - lastCols))) {
            return std::nullopt;
        }
        ++top;
    }
    while (v.Width - left > lastCols) {
        const int lastTwo = window ? v.Height - 2 : v.Height;
        for (int r = top; r < lastTwo; ++r) {
            if (!place(r * v.Width + left, r * v.Width + left, r * v.Width + left)) {
                return std::nullopt;
            }
        }
        if (lastTwo < v.Height
            && !placeLastTwo(lastTwo * v.Width + left, (lastTwo + 1) * v.Width + left,
                             std::max(top, v.Height - lastRows), left)) {
            return std::nullopt;
        }
        ++left;
    }
    if (!g.Solved(p)) {
        const std::optional<std::vector<int>> corner = SolveCorner(g, p, top, left, std::max<std::int64_t>(budget, 0));
        if (!corner) {
            return std::nullopt;
        }
        play(*corner);
    }
    if (!g.Solved(p)) {
        return std::nullopt;
    }
    return moves;
}

void ShortenMoves(const Geometry &g, std::vector<int> &moves)
{
    for (std::size_t before = moves.size() + 1; moves.size() < before;) {
        before = moves.size();
        std::vector<int> kept;
        for (const int m : moves) {
            if (!kept.empty() && kept.back() == g.Inverse[std::size_t(m)]) {
                kept.pop_back();
            } else if (kept.size() >= 2 && kept.back() == m && kept[kept.size() - 2] == m) {
                kept.resize(kept.size() - 2);
                kept.push_back(g.Inverse[std::size_t(m)]);
            } else {
                kept.push_back(m);
            }
        }
        moves = std::move(kept);
    }
}

} // namespace vsolve
