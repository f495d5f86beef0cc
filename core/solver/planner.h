// The staged search: a square ordered stage by stage, each stage by an
// iterative-deepening search over its pattern tables, through all eight
// views of the board, within a fixed number of boards looked at.
#pragma once

#include "stages.h"
#include "symmetry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace solver {

// The work a plan may do, counted in boards looked at: a few tenths of a
// second on a desktop, the same answer on any machine.
std::int64_t WorkOf(int m);
// Passes over the plan, each allowing every stage one more turn than its shortest.
constexpr int MostSlack = 3;

class Planner
{
public:
    explicit Planner(std::int64_t budget)
        : m_budget(budget)
    {
    }

    // Tries every way of the plan from the board, each stage taking its
    // shortest ways and those up to slack turns longer.
    void Run(int m, const Cells &board, int slack);
    // The ways through one stage from board, in the order the search meets
    // them: the shortest and those up to slack turns longer, at most most of
    // them, each with the board it leaves.
    void Ways(int m, const Stage &stage, const Cells &board, int slack, std::size_t most,
              std::vector<std::pair<Cells, std::vector<int>>> &out);
    // Only this view of the whole board, the inner squares still seen every way.
    void OnlyView(int view) { m_view = view; }
    // The inner 4 x 4 ordered by its proven shortest way rather than by stages.
    void ExactInner() { m_exactInner = true; }
    bool OutOfWork() const { return m_nodes > m_budget; }
    std::int64_t Nodes() const { return m_nodes; }
    const Steps &Best() const { return m_steps; }
    bool Found() const { return m_best < NoneYet; }

private:
    static constexpr int NoneYet = 1 << 30;

    struct Frame {
        int Side;
        const Symmetry *Sym;
        std::vector<int> Moves;
    };

    // Searches one stage to every bound from its estimate; the board is in
    // the frame's own view.
    class StageSearch;

    void Level(int m, const Cells &board, int depth);
    void RunStage(std::size_t index, const Cells &board, int depth);
    // The inner 4 x 4 by its proven shortest way, when that beats the best so far.
    void FinishShortest(const Cells &board, int depth);
    void Finish(const Cells &board, int depth);
    // Keeps a whole way of total turns as the best so far: the frames' moves,
    // then last, the steps of the innermost square.
    void Keep(int total, const Steps &last);
    // The step of frame index's view as a step on the whole board.
    Step Outside(Step step, int index) const;
    static const std::vector<Symmetry> &Symmetries(int m);
    static std::vector<Symmetry> AllOf(int m);

    std::int64_t m_budget;
    std::int64_t m_nodes = 0;
    int m_view = -1;
    bool m_exactInner = false;
    int m_slack = 0;
    int m_best = NoneYet;
    Steps m_steps;
    std::vector<Frame> m_frames;
};

// The plan from every view, each pass over it allowing one more turn of
// slack, up to slacks; the plain solver when the work runs out first.
Steps SolveWithPlan(int m, const Cells &board, std::int64_t budget, int slacks);

} // namespace solver
