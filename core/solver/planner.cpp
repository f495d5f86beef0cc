// The staged search: a square ordered stage by stage, each stage by an
// iterative-deepening search over its pattern tables, through all eight
// views of the board, and the inner squares level by level.
#include "planner.h"

#include "groups.h"
#include "shortest.h"
#include "threebythree.h"

#include <algorithm>

namespace solver {

// Orders a board by nested searches: Level picks a view and opens a frame, RunStage takes the
// stages in turn, and the square one smaller goes back to Level until a 3 x 3 is left for its
// table. A way found through one stage calls straight into the next, so the rest of the plan runs
// inside the callback given to StageSearch::Run. All depths share m_best, which prunes as soon as
// it falls, m_nodes, which counts towards one budget, and m_frames, which holds the way so far.
class Planner::StageSearch
{
public:
    // The board must hold each number below CellCount once: m_pos is its inverse, the cell where
    // each number lies. depth is the turns already spent before this stage.
    StageSearch(Planner &planner, const Geometry &g, const Stage &stage, const Cells &board, int depth)
        : m_planner(planner)
        , m_g(g)
        , m_stage(stage)
        , m_depth(depth)
    {
        m_at = board;
        for (int cell = 0; cell < g.CellCount; ++cell) {
            m_pos[m_at[cell]] = cell;
        }
    }

    int Estimate() const
    {
        int h = 0;
        for (const PatternView &p : m_stage.Estimates) {
            h = std::max(h, p.Lookup(m_pos));
        }
        return h;
    }

    // Every way to the goal of exactly bound turns; whether there was one.
    template <typename F> bool Run(int bound, F &&found)
    {
        m_bound = bound;
        m_any = false;
        m_path.clear();
        Dive(found);
        return m_any;
    }
    const std::vector<int> &Path() const { return m_path; }
    const Cells &Board() const { return m_at; }

private:
    bool AtGoal() const
    {
        return std::all_of(m_stage.Goal.begin(), m_stage.Goal.end(),
                           [this](std::uint8_t cell) { return m_at[cell] == cell; });
    }

    void Play(int move)
    {
        m_g.Apply(m_at.data(), move);
        // A turn moves just the cells of its cycle, so refreshing those keeps m_pos the inverse of
        // m_at; playing move ^ 1 restores both.
        for (std::uint8_t cell : m_g.Cycle[move]) {
            m_pos[m_at[cell]] = cell;
        }
    }

    template <typename F> void Dive(F &found)
    {
        if (++m_planner.m_nodes > m_planner.m_budget) {
            return;
        }
        const int g = int(m_path.size());
        const int h = Estimate();
        // m_best can fall while found() runs, so it is read afresh here. With 10 turns before the
        // stage, 3 in it and an estimate of 4, a best of 17 already cuts the branch: an equal
        // total is no gain.
        if (g + h > m_bound || m_depth + g + h >= m_planner.m_best) {
            return;
        }
        // An estimate of 0 does not settle the goal, so the cells are compared too. A goal met
        // before the bound ends the branch unreported, which keeps each round to ways of exactly
        // its own length.
        if (h == 0 && AtGoal()) {
            if (g == m_bound) {
                m_any = true;
                found();
            }
            return;
        }
        if (g == m_bound) {
            return;
        }
        const int last = g ? m_path.back() : -1;
        const int before = g > 1 ? m_path[g - 2] : -1;
        for (int move = 0; move < m_g.Moves && !m_planner.OutOfWork(); ++move) {
            if (last >= 0) {
                if (move == (last ^ 1)) {
                    continue; // takes the last turn back
                }
                if (move == last && (move % 2 == 0 || move == before)) {
                    continue; // twice counter-clockwise is twice clockwise; three times is once back
                }
                if (move / 2 < last / 2 && m_g.Disjoint(move, last)) {
                    continue; // the same two turns the other way round
                }
            }
            m_path.push_back(move);
            Play(move);
            Dive(found);
            Play(move ^ 1);
            m_path.pop_back();
        }
    }

    Planner &m_planner;
    const Geometry &m_g;
    const Stage &m_stage;
    const int m_depth;
    Cells m_at {};
    Cells m_pos {};
    std::vector<int> m_path;
    int m_bound = 0;
    bool m_any = false;
};

void Planner::Run(int m, const Cells &board, int slack)
{
    m_slack = slack;
    Level(m, board, 0);
}

void Planner::Ways(int m, const Stage &stage, const Cells &board, int slack, std::size_t most,
                   std::vector<std::pair<Cells, std::vector<int>>> &out)
{
    StageSearch search(*this, GeometryOf(m), stage, board, 0);
    int first = -1;
    for (int bound = search.Estimate(); !OutOfWork() && (first < 0 || bound <= first + slack); ++bound) {
        const bool any = search.Run(bound, [&] {
            out.emplace_back(search.Board(), search.Path());
            // The lowered budget outlasts this call: the next board counted makes OutOfWork() true
            // for the planner as a whole, and its remaining work is gone.
            if (out.size() >= most) {
                m_budget = m_nodes; // enough: the search stops at its next board
            }
        });
        if (any && first < 0) {
            first = bound;
        }
    }
}

void Planner::Level(int m, const Cells &board, int depth)
{
    if (m == 3) {
        Finish(board, depth);
        return;
    }
    if (m == 4 && m_exactInner && !m_frames.empty()) {
        FinishShortest(board, depth);
        return;
    }
    const Geometry &g = GeometryOf(m);
    const std::vector<Stage> &stages = StagesOf(m);
    // The views most promising for the first stage first.
    std::vector<std::pair<int, int>> order;
    for (int which = 0; which < 8; ++which) {
        const StageSearch probe(*this, g, stages[0], Symmetries(m)[which].Board(board), depth);
        order.push_back({probe.Estimate(), which});
    }
    std::sort(order.begin(), order.end());
    for (const auto &[estimate, which] : order) {
        if (m_view >= 0 && m_frames.empty() && which != m_view) {
            continue;
        }
        const Symmetry &sym = Symmetries(m)[which];
        m_frames.push_back({m, &sym, {}});
        RunStage(0, sym.Board(board), depth);
        m_frames.pop_back();
        if (OutOfWork()) {
            break;
        }
    }
}

void Planner::RunStage(std::size_t index, const Cells &board, int depth)
{
    const int m = m_frames.back().Side;
    const std::vector<Stage> &stages = StagesOf(m);
    if (index == stages.size()) {
        Level(m - 1, Inner(board, m), depth);
        return;
    }
    StageSearch search(*this, GeometryOf(m), stages[index], board, depth);
    int first = -1;
    for (int bound = search.Estimate(); !OutOfWork(); ++bound) {
        // Later stages can add turns but take none away, so a stage that would reach m_best by
        // itself ends the loop, however much slack is left.
        if ((first >= 0 && bound > first + m_slack) || depth + bound >= m_best) {
            break;
        }
        // By its place, not by reference: the levels inside push frames of their own.
        const std::size_t frame = m_frames.size() - 1;
        const bool any = search.Run(bound, [&] {
            const std::size_t before = m_frames[frame].Moves.size();
            m_frames[frame].Moves.insert(m_frames[frame].Moves.end(), search.Path().begin(), search.Path().end());
            RunStage(index + 1, search.Board(), depth + bound);
            m_frames[frame].Moves.resize(before);
        });
        if (any && first < 0) {
            first = bound;
        }
    }
}

void Planner::FinishShortest(const Cells &board, int depth)
{
    const int longest = m_best - depth - 1;
    if (longest < 0 || OutOfWork()) {
        return;
    }
    std::int64_t examined = 0;
    const auto found = ShortestFourByFour(FourByFour(board), m_budget - m_nodes, &examined, longest);
    // A search stopped by its budget has counted more boards than it was given, so adding them
    // here puts the planner out of work too.
    m_nodes += examined;
    if (!found) {
        return;
    }
    Keep(depth + int(found->size()), StepsOf(*found));
}

void Planner::Keep(int total, const Steps &last)
{
    m_best = total;
    m_steps.clear();
    for (int i = 0; i < int(m_frames.size()); ++i) {
        const Geometry &g = GeometryOf(m_frames[i].Side);
        for (int move : m_frames[i].Moves) {
            m_steps.push_back(Outside(g.ToStep(move), i));
        }
    }
    for (Step step : last) {
        m_steps.push_back(Outside(Shifted(step, 1, 1), int(m_frames.size()) - 1));
    }
}

Step Planner::Outside(Step step, int index) const
{
    // From the inside out: a frame's view is undone first, then the step moves one row and column
    // in, where that square lies in the view around it. After undoing, a step at (0, 2) of frame 1
    // becomes (1, 3) in frame 0's view, which is undone next.
    for (int j = index; j >= 0; --j) {
        step = m_frames[j].Sym->Original(step);
        if (j > 0) {
            ++step.Row;
            ++step.Col;
        }
    }
    return step;
}

void Planner::Finish(const Cells &board, int depth)
{
    const int total = depth + Distance3(board.data());
    if (total >= m_best) {
        return;
    }
    Keep(total, Solve3(board));
}

// Sides 4 and 5 are served; another side would get the views of 5. The static vectors outlive the
// searches, so the pointers kept in frames stay valid.
const std::vector<Symmetry> &Planner::Symmetries(int m)
{
    static const std::vector<Symmetry> four = AllOf(4), five = AllOf(5);
    return m == 4 ? four : five;
}

std::vector<Symmetry> Planner::AllOf(int m)
{
    std::vector<Symmetry> all;
    for (int which = 0; which < 8; ++which) {
        all.emplace_back(m, which);
    }
    return all;
}

std::int64_t WorkOf(int m)
{
    return m == 4 ? 3000000 : 4000000;
}

Steps SolveWithPlan(int m, const Cells &board, std::int64_t budget, int slacks)
{
    // One planner serves the passes, so m_best from a tighter pass prunes the looser ones and the
    // budget is shared; slacks of 3 makes four passes at most.
    Planner planner(budget);
    for (int slack = 0; slack <= slacks && !planner.OutOfWork(); ++slack) {
        planner.Run(m, board, slack);
    }
    return planner.Found() ? planner.Best() : SolveByGroups(m, board);
}

} // namespace solver
