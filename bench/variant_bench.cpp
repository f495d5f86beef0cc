// The variants' hints per kind over seeded shuffles: the time of a hint
// worked out from the board (without a plan) and of the next turn along a
// plan in hand (with one), the solutions' length, the par's time and how
// often it is known, and on the 3 x 3 kinds the proven shortest way's time.
// It only prints.
//   variant_bench [BOARDS]
#include "measure.h"
#include "solver.h"
#include "variantshuffle.h"
#include "variantsolver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

double Most(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The hint along a plan in hand, as the window's planner gives it: the
// board found on the plan's road, its next turn.
std::optional<Turn> AlongPlan(const BoardState &start, const std::vector<Turn> &plan, const BoardState &board)
{
    BoardState at = start;
    for (const Turn &t : plan) {
        if (at.Board == board.Board && at.Facing == board.Facing) {
            return t;
        }
        ApplyTurn(at, t);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    const int boards = argc > 1 ? std::atoi(argv[1]) : 100;
    const char *const kinds[]
        = {"3x3r", "3x3o", "4x4o", "4x4b3", "5x5b3", "6x6b4", "5x5o", "7x5o", "9x9o", "9x9or", "2x9o", "4x4om12"};
    std::printf("| kind | hint without a plan: median, slowest | with a plan: median, slowest | answered | mean "
                "length | par: median, slowest | par known |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const char *text : kinds) {
        const Variant v = *ParseVariant(text).Kind;
        std::vector<double> without, with, par;
        double length = 0;
        int answered = 0, known = 0;
        for (int i = 0; i < boards; ++i) {
            const BoardState s = ShuffleVariant(v, std::uint32_t(1000 + i));
            Clock::time_point start = Clock::now();
            const std::vector<Turn> plan = Solve(s);
            without.push_back(Milliseconds(Clock::now() - start));
            if (plan.empty()) {
                continue;
            }
            ++answered;
            length += double(plan.size());
            // Half way along, as a player who follows the hints is.
            BoardState half = s;
            for (std::size_t k = 0; k < plan.size() / 2; ++k) {
                ApplyTurn(half, plan[k]);
            }
            start = Clock::now();
            const std::optional<Turn> next = AlongPlan(s, plan, half);
            with.push_back(Milliseconds(Clock::now() - start));
            if (!next) {
                std::printf("%s: the plan lost its road\n", text);
            }
            start = Clock::now();
            known += KnownPar(s).has_value();
            par.push_back(Milliseconds(Clock::now() - start));
        }
        std::printf("| %s | %.2f, %.2f ms | %.3f, %.3f ms | %d of %d | %.1f | %.2f, %.2f ms | %d |\n", text,
                    Median(without), Most(without), Median(with), Most(with), answered, boards,
                    answered ? length / answered : 0.0, Median(par), Most(par), known);
    }

    std::printf("\n| kind | --optimal: median, slowest | mean length | longest |\n|---|---|---|---|\n");
    for (const char *text : {"3x3r", "3x3o", "3x3or", "3x2o", "4x2", "5x2"}) {
        const Variant v = *ParseVariant(text).Kind;
        std::vector<double> times;
        double length = 0;
        std::size_t longest = 0;
        for (int i = 0; i < boards; ++i) {
            const BoardState s = ShuffleVariant(v, std::uint32_t(1000 + i));
            const Clock::time_point start = Clock::now();
            const std::optional<std::vector<Turn>> shortest = SolveVariantShortest(s, 400000000);
            times.push_back(Milliseconds(Clock::now() - start));
            const std::size_t n = shortest ? shortest->size() : 0;
            length += double(n);
            longest = std::max(longest, n);
        }
        std::printf("| %s | %.2f, %.2f ms | %.1f | %zu |\n", text, Median(times), Most(times), length / boards,
                    longest);
    }
}
