// The effort search behind SolveWithEffort: the plan from each of the eight
// views with its share of the budget, a larger board's outer rows placed
// number by number before the plan or the beam takes over, the 5 x 5's
// whole-board beam for the largest budgets, and the 4 x 4 proof where the
// budget reaches it.
#include "solver.h"
#include "variantsolver.h"

#include "beam.h"
#include "groups.h"
#include "planner.h"
#include "progress.h"
#include "shorten.h"
#include "symmetry.h"
#include "tasks.h"
#include "threebythree.h"
#include "wholebeam.h"

#include <algorithm>

using namespace solver;

namespace {

// Passes over the plan for a work budget, the work deciding how many run.
constexpr int MostEffortSlack = 12;
// The work from which a budget's searches finish with the inner 4 x 4's
// shortest way: its tables take seconds to build, worth it only then.
constexpr std::int64_t ExactInnerWork = 1000000;
// The work from which a 6 x 6 or 7 x 7 is planned stage by stage as a whole
// rather than placed number by number down to its inner 5 x 5.
constexpr std::int64_t LargePlanWork = 16000000;

// For a work budget: the views of the 5 x 5 all, or only one, and the inner
// 4 x 4 by its shortest way.
Steps SolveWithPlanFromView(const Cells &board, int view, std::int64_t budget)
{
    Planner planner(budget);
    if (view >= 0) {
        planner.OnlyView(view);
    }
    if (budget >= ExactInnerWork) {
        planner.ExactInner();
    }
    // The work decides how far the stages may stray from their shortest.
    for (int slack = 0; slack <= MostEffortSlack && !planner.OutOfWork(); ++slack) {
        planner.Run(5, board, slack);
    }
    return planner.Found() ? planner.Best() : SolveByGroups(5, board);
}

// Orders the outer rows and columns of a board of 6 or more number by
// number, seen through one of the square's symmetries, until a 5 x 5 is
// left; the planner then spends its work on that one.
Steps SolveLargeWithPlan(int n, const Cells &board, int view, std::int64_t budget, int threads)
{
    const Symmetry sym(n, view);
    Cells seen = sym.Board(board);
    int side = std::min(n, 7);
    Cells inner = seen; // the square at the bottom right, relabelled
    Steps outer = SolveByGroupsDownTo(n, inner, side);
    Steps rest = budget >= LargePlanWork ? SolveByBeam(side, inner, budget, threads) : Steps {};
    if (rest.empty()) {
        side = 5;
        inner = seen;
        outer = SolveByGroupsDownTo(n, inner, side);
        rest = SolveWithPlanFromView(inner, -1, budget);
    }
    Steps steps;
    for (const Step &step : outer) {
        steps.push_back(sym.Original(step));
    }
    for (Step step : rest) {
        step.Row = std::uint8_t(step.Row + n - side);
        step.Col = std::uint8_t(step.Col + n - side);
        steps.push_back(sym.Original(step));
    }
    return steps;
}

} // namespace

std::vector<Turn> SolveWithEffort(const BoardState &s, std::int64_t effort, int threads, SearchProgress *progress)
{
    if (!PlaysAsSquare(s.Kind)) {
        return SolveVariant(s, std::max<std::int64_t>(effort, 1));
    }
    const std::optional<Cells> at = CellsOf(s);
    if (!at || IsSolved(s)) {
        return {};
    }
    const int n = s.BoardSize;
    effort = std::max<std::int64_t>(effort, 1);
    Steps steps;
    if (n == 3) {
        steps = Solve3(*at);
    } else if (n == 4) {
        const ProgressScope reporting(progress, effort);
        if (effort >= ExactInnerWork) {
            if (const auto found = ShortestFourByFour(FourByFour(*at), effort)) {
                return TurnsOf(StepsOf(*found));
            }
        }
        steps = SolveWithPlan(4, *at, effort, MostSlack);
    } else if (n == 5 && effort >= WholeBeamWork) {
        // Past the staged plan's reach, a beam over the whole board; its
        // width comes from the work, and the threads change only how soon.
        {
            const ProgressScope reporting(progress, effort);
            steps = SolveFiveByWholeBeam(*at, effort, threads);
        }
        if (steps.empty()) {
            steps = SolveWithPlanFromView(*at, -1, ExactInnerWork);
        }
        if (progress) {
            progress->Found(int(steps.size()));
        }
        ProveCornerFourByFour(n, *at, steps, WorkOf(4));
    } else {
        // Eight searches, one for each view of the board, each with its share
        // of the work: how many threads run them changes how soon, never what.
        std::array<Steps, 8> found;
        if (n >= 6 && effort / 8 >= LargePlanWork) {
            // The beam shares its own work out over the threads, view by view;
            // a view that sees the same board as an earlier one would only
            // find the same turns again.
            std::vector<Cells> seen;
            for (int view = 0; view < 8; ++view) {
                const Cells board = Symmetry(n, view).Board(*at);
                const ProgressScope reporting(progress, effort / 8);
                if (std::find(seen.begin(), seen.end(), board) == seen.end()) {
                    seen.push_back(board);
                    found[view] = SolveLargeWithPlan(n, *at, view, effort / 8, threads);
                    Shorten(n, found[view]);
                    if (progress) {
                        progress->Found(int(found[view].size()));
                    }
                }
            }
        } else {
            RunTasks(8, threads, [&](int view) {
                const ProgressScope reporting(progress, effort / 8);
                found[view] = n == 5 ? SolveWithPlanFromView(*at, view, effort / 8)
                                     : SolveLargeWithPlan(n, *at, view, effort / 8, 1);
                Shorten(n, found[view]);
                if (progress) {
                    progress->Found(int(found[view].size()));
                }
            });
        }
        steps = found[0]; // the straight view is never skipped
        for (const Steps &other : found) {
            if (!other.empty() && other.size() < steps.size()) {
                steps = other;
            }
        }
        if (n >= 6 && effort >= CornerBeamWork) {
            const ProgressScope reporting(progress, effort / 16);
            FinishCornerByWholeBeam(n, *at, steps, effort / 16, threads);
        }
        ProveCornerFourByFour(n, *at, steps, std::min(effort, WorkOf(4)));
    }
    Shorten(n, steps);
    return TurnsOf(steps);
}
