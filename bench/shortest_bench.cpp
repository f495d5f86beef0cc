// The proven shortest answers and the work budgets: the 4 x 4 tables'
// build time, the proof of the reversed 4 x 4, the proven length and time
// over seeded random 4 x 4 boards; then, for each size and effort, the
// length distribution and the time per board over seeded random boards,
// and the reversed board's length beside the best published. It only prints.
//   shortest_bench [BOARDS [THREADS [EFFORT...]]]
#include "boards.h"
#include "solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

// The map iterates by ascending key, so the shortest length comes first: 3 boards of 10 turns and
// 5 of 11 print as " 10:3 11:5".
void PrintLengths(const std::map<std::size_t, int> &lengths)
{
    for (const auto &[length, count] : lengths) {
        std::printf(" %zu:%d", length, count);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const int boards = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 1;
    // Every argument from the third on is one effort and adds one row per board size to the last
    // table; with none given, three defaults stand in.
    std::vector<std::int64_t> efforts;
    for (int i = 3; i < argc; ++i) {
        efforts.push_back(std::atol(argv[i]));
    }
    if (efforts.empty()) {
        efforts = {100000, 1000000, 10000000};
    }

    std::printf("== proven shortest, 4 x 4, one thread ==\n");
    {
        // A board one turn from order leaves next to nothing to search, so the time taken is
        // nearly all table building. This has to stay the first SolveShortest call of the run, or
        // that cost would land in one of the timings below.
        BoardState near;
        ResetToOrder(near, 4);
        ApplyTurn(near, {0, 0, Direction::Clockwise});
        const Clock::time_point start = Clock::now();
        SolveShortest(near);
        std::printf("tables built on the first question: %.2f s\n", Seconds(Clock::now() - start));
    }
    {
        const BoardState s = ReversedBoard(4);
        const Clock::time_point start = Clock::now();
        const std::vector<Turn> turns = *SolveShortest(s);
        std::printf("reversed 4 x 4: %zu turns (published: 24, optimal), proven in %.2f s, %s\n", turns.size(),
                    Seconds(Clock::now() - start), PlaysToOrder(s, turns) ? "orders it" : "DOES NOT ORDER IT");
    }
    {
        std::vector<double> times;
        std::map<std::size_t, int> lengths;
        for (int i = 0; i < boards; ++i) {
            // The seed depends on i alone, so board i is the same in every run and the timings of
            // two runs can be compared.
            const BoardState s = FromList(4, MakeRandomPermutation(4, std::uint32_t(4000 + i)));
            const Clock::time_point start = Clock::now();
            const std::vector<Turn> turns = *SolveShortest(s);
            // The clock is read before PlaysToOrder, which keeps the check out of the measured
            // time.
            times.push_back(Seconds(Clock::now() - start));
            if (!PlaysToOrder(s, turns)) {
                std::fprintf(stderr, "4 x 4 board %d: the turns do not order it\n", i);
                return 1;
            }
            ++lengths[turns.size()];
        }
        std::printf("%d random 4 x 4: median %.3f s, 90th percentile %.3f s, slowest %.2f s; lengths", boards,
                    Quantile(times, 0.5), Quantile(times, 0.9), *std::max_element(times.begin(), times.end()));
        PrintLengths(lengths);
        std::printf("\n\n");
    }

    // Indexed directly by the board size: the first three entries are padding, n = 3 reads 10 and
    // n = 7 reads 146, the last one. Raising the loop's upper bound needs a further entry here.
    constexpr int Published[] = {0, 0, 0, 10, 24, 48, 88, 146};
    std::printf("== work budgets, %d thread%s ==\n", threads, threads == 1 ? "" : "s");
    std::printf("| N | effort | median time | slowest | mean length | lengths (length:boards) | reversed | "
                "published |\n|---|---|---|---|---|---|---|---|\n");
    for (int n = 3; n <= 7; ++n) {
        for (std::int64_t effort : efforts) {
            std::vector<double> times;
            std::map<std::size_t, int> lengths;
            double total = 0;
            for (int i = 0; i < boards; ++i) {
                // The effort has no part in the seed, so each effort meets the same boards and its
                // row differs only by the work allowed; board 7 of the 5 x 5 has seed 5007.
                const BoardState s = FromList(n, MakeRandomPermutation(n, std::uint32_t(1000 * n + i)));
                const Clock::time_point start = Clock::now();
                const std::vector<Turn> turns = SolveWithEffort(s, effort, threads);
                times.push_back(Seconds(Clock::now() - start));
                if (!PlaysToOrder(s, turns)) {
                    std::fprintf(stderr, "%d x %d board %d: the turns do not order it\n", n, n, i);
                    return 1;
                }
                ++lengths[turns.size()];
                total += double(turns.size());
            }
            // Solved once, outside the timed loop, so it counts in neither the times nor the mean
            // length.
            const std::size_t reversed = SolveWithEffort(ReversedBoard(n), effort, threads).size();
            std::printf("| %d | %ld | %.3f s | %.3f s | %.1f |", n, effort, Quantile(times, 0.5),
                        *std::max_element(times.begin(), times.end()), total / boards);
            PrintLengths(lengths);
            std::printf(" | %zu | %d |\n", reversed, Published[n]);
            // Shows each row as soon as it is done, even when the output goes to a pipe or a file.
            std::fflush(stdout);
        }
    }
    return 0;
}
