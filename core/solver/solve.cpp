// The solver's answers that come at once: the plain staged solver, with the
// 3 x 3 table and the 4 x 4 proof where they reach, and the proven shortest
// way of a 3 x 3 or 4 x 4.
#include "solver.h"

#include "groups.h"
#include "planner.h"
#include "progress.h"
#include "shorten.h"
#include "threebythree.h"
#include "variantsolver.h"

#include <limits>

using namespace solver;

std::optional<std::vector<Turn>> SolveShortest(const BoardState &s, SearchProgress *progress)
{
    if (!PlaysAsSquare(s.Kind)) {
        return SolveVariantShortest(s, VariantProofWork);
    }
    const std::optional<Cells> at = CellsOf(s);
    if (!at || (s.BoardSize != 3 && s.BoardSize != 4)) {
        return std::nullopt;
    }
    if (IsSolved(s)) {
        return std::vector<Turn> {};
    }
    if (s.BoardSize == 3) {
        return TurnsOf(Solve3(*at));
    }
    const ProgressScope reporting(progress, 0);
    const std::vector<Turn> turns = TurnsOf(StepsOf(*ProveShortestFourByFour(FourByFour(*at))));
    if (progress) {
        progress->Found(int(turns.size()));
    }
    return turns;
}

std::vector<Turn> Solve(const BoardState &s)
{
    if (!PlaysAsSquare(s.Kind)) {
        return SolveVariant(s, WorkOf(4));
    }
    const std::optional<Cells> parsed = CellsOf(s);
    if (!parsed || IsSolved(s)) {
        return {};
    }
    const int n = s.BoardSize;
    const Cells &at = *parsed;
    Steps steps;
    if (n == 3) {
        steps = Solve3(at);
    } else if (n == 4) {
        // Most boards have a proof of their shortest way within the plan's
        // own budget, and sooner than the plan; the others get the plan.
        const auto proven = ShortestFourByFourSmall(FourByFour(at), WorkOf(4));
        steps = proven ? StepsOf(*proven) : SolveWithPlan(4, at, WorkOf(4), MostSlack);
    } else if (n <= 5) {
        steps = SolveWithPlan(n, at, WorkOf(n), MostSlack);
    } else {
        steps = SolveByGroups(n, at);
    }
    if (n >= 5) {
        ProveCornerFourByFour(n, at, steps, WorkOf(4));
    }
    Shorten(n, steps);
    return TurnsOf(steps);
}
