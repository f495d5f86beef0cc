// The solver's time and solution length per board size over seeded random
// boards, its length on the reversed board beside the shortest published,
// and the 3 x 3 table's build time and size. It only prints.
//   solver_bench [BOARDS]
#include "boards.h"
#include "measure.h"
#include "solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    const int boards = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::vector<double> builds;
    std::size_t bytes = 0;
    // The table is built afresh five times and each result dropped once its size is read; the
    // median keeps one disturbed run from setting the figure.
    for (int run = 0; run < 5; ++run) {
        const Clock::time_point start = Clock::now();
        bytes = BuildThreeByThreeTable().size();
        builds.push_back(Milliseconds(Clock::now() - start));
    }
    std::printf("3 x 3 table: built in %.1f ms (median of 5), %zu bytes\n\n", Median(builds), bytes);

    constexpr int Published[] = {0, 0, 0, 10, 24, 48, 88, 146};
    std::printf("| N | first call, tables built | median | maximum | mean length | longest | reversed | published |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (int n = 3; n <= 7; ++n) {
        std::vector<double> times;
        double first = 0, lengths = 0;
        std::size_t longest = 0;
        for (int i = 0; i < boards; ++i) {
            // The same seed formula as the effort table of shortest_bench, so board i of size n is
            // the same board in both programs.
            const BoardState s = FromList(n, MakeRandomPermutation(n, std::uint32_t(1000 * n + i)));
            const Clock::time_point start = Clock::now();
            const std::vector<Turn> turns = Solve(s);
            const double ms = Milliseconds(Clock::now() - start);
            // The first call for a size may also pay for building tables, so it gets its own
            // column and stays out of the median and maximum: 1000 boards leave 999 times.
            if (i == 0) {
                first = ms;
            } else {
                times.push_back(ms);
            }
            if (!PlaysToOrder(s, turns)) {
                std::fprintf(stderr, "%d x %d board %d: the turns do not order it\n", n, n, i);
                return 1;
            }
            // Unlike the times, the lengths include the first board, which is why the mean below
            // divides by the full number of boards.
            lengths += double(turns.size());
            longest = std::max(longest, turns.size());
        }
        // Comes after the random boards, so the reversed board cannot take the first call's cost
        // away from board 0.
        const std::size_t length = Solve(ReversedBoard(n)).size();
        std::printf("| %d | %.1f ms | %.2f ms | %.1f ms | %.1f | %zu | %zu | %d |\n", n, first, Median(times),
                    *std::max_element(times.begin(), times.end()), lengths / boards, longest, length, Published[n]);
        std::fflush(stdout);
    }
    return 0;
}
