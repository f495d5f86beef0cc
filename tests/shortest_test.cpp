// The proven shortest answers and the work budgets. Apart from the core
// tests: the first 4 x 4 question builds tens of megabytes of tables, too
// slow under valgrind, quick enough under the address sanitizer.
#include "boards.h"
#include "boardtext.h"
#include "shortest.h"
#include "solver.h"
#include "solver/beam.h"
#include "solver/progress.h"
#include "solver/wholebeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// The board as numbers row by row, turned here without the model: a
// clockwise turn sends the top-left number right, the counter-clockwise
// one sends it down.
using Numbers = std::vector<std::int32_t>;

Numbers NumbersOf(const BoardState &s)
{
    Numbers numbers;
    for (const auto &row : s.Board) {
        numbers.insert(numbers.end(), row.begin(), row.end());
    }
    return numbers;
}

void TurnNumbers(Numbers &at, int n, int row, int col, bool clockwise)
{
    const int tl = row * n + col, tr = tl + 1, bl = tl + n, br = bl + 1;
    const std::int32_t kept = at[tl];
    if (clockwise) {
        at[tl] = at[bl];
        at[bl] = at[br];
        at[br] = at[tr];
        at[tr] = kept;
    } else {
        at[tl] = at[tr];
        at[tr] = at[br];
        at[br] = at[bl];
        at[bl] = kept;
    }
}

::testing::AssertionResult OrdersIndependently(const BoardState &s, const std::vector<Turn> &turns)
{
    const int n = s.BoardSize;
    Numbers at = NumbersOf(s);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const Turn &t = turns[i];
        if (t.Row < 0 || t.Col < 0 || t.Row > n - 2 || t.Col > n - 2) {
            return ::testing::AssertionFailure() << "turn " << i << " is off the board";
        }
        TurnNumbers(at, n, t.Row, t.Col, t.Dir == Direction::Clockwise);
    }
    for (int k = 0; k < n * n; ++k) {
        if (at[k] != k + 1) {
            return ::testing::AssertionFailure() << "not in order after " << turns.size() << " turns";
        }
    }
    return ::testing::AssertionSuccess();
}

std::uint64_t Packed(const Numbers &at)
{
    std::uint64_t packed = 0;
    for (std::int32_t value : at) {
        packed = packed << 4 | std::uint64_t(value - 1);
    }
    return packed;
}

// Every 4 x 4 board within Radius turns of order with its distance, by a
// breadth-first search of this file's own turns.
constexpr int Radius = 5;

const std::unordered_map<std::uint64_t, int> &Ball()
{
    static const std::unordered_map<std::uint64_t, int> ball = [] {
        std::unordered_map<std::uint64_t, int> seen;
        Numbers ordered(16);
        for (int k = 0; k < 16; ++k) {
            ordered[k] = k + 1;
        }
        std::vector<Numbers> layer {ordered};
        seen[Packed(ordered)] = 0;
        for (int depth = 1; depth <= Radius; ++depth) {
            std::vector<Numbers> next;
            for (const Numbers &at : layer) {
                for (int move = 0; move < 18; ++move) {
                    Numbers moved = at;
                    TurnNumbers(moved, 4, move / 6, move / 2 % 3, move % 2);
                    if (seen.emplace(Packed(moved), depth).second) {
                        next.push_back(moved);
                    }
                }
            }
            layer = std::move(next);
        }
        return seen;
    }();
    return ball;
}

// The least number of turns to order a 4 x 4 board, when it is at most
// Radius + reach: every board within reach of it tried against the ball.
// Nothing when it is more.
std::optional<int> ExhaustiveDistance(const Numbers &from, int reach)
{
    std::optional<int> best;
    std::vector<Numbers> layer {from};
    for (int depth = 0; depth <= reach; ++depth) {
        std::vector<Numbers> next;
        for (const Numbers &at : layer) {
            if (const auto met = Ball().find(Packed(at)); met != Ball().end()) {
                best = std::min(best.value_or(1000), depth + met->second);
            }
            if (depth < reach) {
                for (int move = 0; move < 18; ++move) {
                    Numbers moved = at;
                    TurnNumbers(moved, 4, move / 6, move / 2 % 3, move % 2);
                    next.push_back(moved);
                }
            }
        }
        if (best && *best <= depth + Radius) {
            return best; // nothing deeper can be shorter
        }
        layer = std::move(next);
    }
    return best;
}

BoardState Scrambled(int n, int turns, std::uint32_t seed)
{
    std::mt19937 random(seed);
    BoardState s;
    ResetToOrder(s, n);
    for (int i = 0; i < turns; ++i) {
        const int row = int(random() % (n - 1)), col = int(random() % (n - 1));
        ApplyTurn(s, {row, col, random() % 2 ? Direction::Clockwise : Direction::CounterClockwise});
    }
    return s;
}

} // namespace

TEST(Shortest, OnlyThreeAndFourByFour)
{
    EXPECT_FALSE(SolveShortest(ReversedBoard(5)));
    EXPECT_FALSE(SolveShortest(ReversedBoard(9)));
    BoardState twice = ReversedBoard(4);
    twice.Board[0][0] = twice.Board[0][1];
    EXPECT_FALSE(SolveShortest(twice));
    BoardState ordered;
    ResetToOrder(ordered, 4);
    EXPECT_EQ(SolveShortest(ordered), std::vector<Turn> {});
}

// Boards a few turns from order, where an exhaustive search knows the
// distance: the solver's way is exactly that std::int64_t, and orders the board.
TEST(Shortest, FourByFourMatchesAnExhaustiveSearch)
{
    for (int turns = 1; turns <= 9; ++turns) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            const BoardState s = Scrambled(4, turns, 100 * turns + seed);
            const std::optional<std::vector<Turn>> shortest = SolveShortest(s);
            ASSERT_TRUE(shortest);
            EXPECT_TRUE(OrdersIndependently(s, *shortest)) << FormatBoardText(s);
            const std::optional<int> distance = ExhaustiveDistance(NumbersOf(s), std::max(0, turns - Radius));
            ASSERT_TRUE(distance) << FormatBoardText(s);
            EXPECT_EQ(int(shortest->size()), *distance) << FormatBoardText(s);
            // The plain solver, and so the hints, prove these within their own budget.
            const std::vector<Turn> plain = Solve(s);
            EXPECT_TRUE(OrdersIndependently(s, plain)) << FormatBoardText(s);
            EXPECT_EQ(int(plain.size()), *distance) << FormatBoardText(s);
        }
    }
}

TEST(Shortest, PlainSolverProvesMostRandomFourByFour)
{
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const BoardState s = FromList(4, MakeRandomPermutation(4, 500 + seed));
        const std::optional<std::vector<Turn>> shortest = SolveShortest(s);
        ASSERT_TRUE(shortest);
        EXPECT_TRUE(OrdersIndependently(s, *shortest)) << FormatBoardText(s);
        // Random boards too are mostly proven within the plain solver's budget.
        EXPECT_EQ(shortest->size(), Solve(s).size()) << FormatBoardText(s);
        // A budget that lets the search finish proves the same length.
        EXPECT_EQ(SolveWithEffort(s, 1L << 40, 1).size(), shortest->size());
    }
}

// A larger board whose numbers are home but in the bottom-right 4 x 4, a
// few turns from order: the plain solver's last turns, kept to that
// corner, are its proven shortest way. (Its plans order the top and the
// left first, so a corner there is no last corner.)
TEST(Shortest, PlainSolverProvesTheLastCornerOfALargerBoard)
{
    for (const int n : {5, 6, 7, 9}) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            const BoardState corner = Scrambled(4, 7, 700 + seed);
            BoardState s;
            ResetToOrder(s, n);
            const int offset = n - 4;
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 4; ++c) {
                    const int home = corner.Board[r][c] - 1;
                    s.Board[offset + r][offset + c] = (offset + home / 4) * n + offset + home % 4 + 1;
                }
            }
            const std::optional<int> distance = ExhaustiveDistance(NumbersOf(corner), std::max(0, 7 - Radius));
            ASSERT_TRUE(distance);
            const std::vector<Turn> turns = Solve(s);
            EXPECT_TRUE(OrdersIndependently(s, turns)) << FormatBoardText(s);
            EXPECT_EQ(int(turns.size()), *distance) << FormatBoardText(s);
        }
    }
}

std::array<std::uint8_t, 16> HomeCells(const BoardState &s)
{
    std::array<std::uint8_t, 16> at {};
    for (int k = 0; k < 16; ++k) {
        at[k] = std::uint8_t(s.Board[k / 4][k % 4] - 1);
    }
    return at;
}

std::vector<Turn> TurnsOfSteps(const std::vector<ShortStep> &steps)
{
    std::vector<Turn> turns;
    for (const ShortStep &step : steps) {
        turns.push_back({step.Row, step.Col, step.Clockwise ? Direction::Clockwise : Direction::CounterClockwise});
    }
    return turns;
}

// Boards the small tables do not prove within the plain solver's budget go
// on to the proof's tables: every set of tables, however strong, must give
// the very same way, as the search at the shortest length prunes none of
// that length. Some of these boards need the proof's tables, or the test
// would not reach them.
TEST(Shortest, EveryTableGivesTheSameWay)
{
    int beyondTheSmallBudget = 0;
    for (std::uint32_t seed = 0; seed < 40 && beyondTheSmallBudget < 3; ++seed) {
        const BoardState s = FromList(4, MakeRandomPermutation(4, 4000 + seed));
        std::int64_t small = 0;
        const auto bySmall = ShortestFourByFourSmall(HomeCells(s), std::int64_t(1) << 40, &small);
        if (small <= 3000000) {
            continue;
        }
        ++beyondTheSmallBudget;
        ASSERT_TRUE(bySmall);
        const auto proven = ProveShortestFourByFour(HomeCells(s));
        const auto byAll = ShortestFourByFour(HomeCells(s), std::int64_t(1) << 40);
        ASSERT_TRUE(proven && byAll);
        const std::vector<Turn> turns = TurnsOfSteps(*proven);
        EXPECT_TRUE(OrdersIndependently(s, turns)) << FormatBoardText(s);
        EXPECT_EQ(TurnsOfSteps(*bySmall), turns) << FormatBoardText(s);
        EXPECT_EQ(TurnsOfSteps(*byAll), turns) << FormatBoardText(s);
        EXPECT_EQ(SolveShortest(s), turns) << FormatBoardText(s);
    }
    EXPECT_EQ(beyondTheSmallBudget, 3);
}

// What a search reports of itself changes nothing in its answer, and what
// it reports at the end is what it found.
TEST(Progress, ReportsTheWorkAndTheShortestWayWithoutChangingTheAnswer)
{
    const BoardState hard = FromList(4, MakeRandomPermutation(4, 4003));
    SearchProgress proof;
    const std::optional<std::vector<Turn>> proven = SolveShortest(hard, &proof);
    ASSERT_TRUE(proven);
    EXPECT_EQ(SolveShortest(hard), proven);
    EXPECT_EQ(proof.Proving.load(), int(proven->size())); // the last length tried is the answer's
    EXPECT_EQ(proof.Shortest.load(), int(proven->size()));
    EXPECT_GT(proof.Work.load(), 0);

    constexpr std::int64_t Effort = 2000000;
    for (const BoardState &s : {ReversedBoard(5), FromList(6, MakeRandomPermutation(6, 35))}) {
        for (const int threads : {1, 3}) {
            SearchProgress progress;
            const std::vector<Turn> turns = SolveWithEffort(s, Effort, threads, &progress);
            EXPECT_EQ(turns, SolveWithEffort(s, Effort, 1)) << FormatBoardText(s);
            EXPECT_GE(progress.Work.load(), Effort / 8 * 8) << FormatBoardText(s);
            // The views' best, before the last shortening.
            EXPECT_GE(progress.Shortest.load(), int(turns.size())) << FormatBoardText(s);
            EXPECT_GT(progress.Shortest.load(), 0);
        }
    }
}

TEST(Effort, OrdersEverySizeAndNeverDependsOnTheThreads)
{
    // A budget that runs out in every view's search, where the threads'
    // pace could show if it mattered.
    constexpr std::int64_t Effort = 40000;
    for (int n = 3; n <= 9; ++n) {
        std::vector<BoardState> boards {FromList(n, MakeRandomPermutation(n, 900 + n))};
        if (n <= 6) {
            boards.push_back(ReversedBoard(n));
        }
        for (const BoardState &s : boards) {
            const std::vector<Turn> one = SolveWithEffort(s, Effort, 1);
            EXPECT_TRUE(OrdersIndependently(s, one)) << FormatBoardText(s);
            EXPECT_EQ(SolveWithEffort(s, Effort, 2), one) << FormatBoardText(s);
            if (n <= 7) { // the largest take seconds a search under the sanitizers
                EXPECT_EQ(SolveWithEffort(s, Effort, 8), one) << FormatBoardText(s);
            }
        }
    }
}

TEST(Effort, TheBeamOverTheRingsOrdersItsBoardAtAnyThreadCount)
{
    // The least budget that sends a 6 x 6 through the beam rather than
    // number by number: its members are merged from separate tasks, and the
    // rings' turns are carried out to the whole board.
    const BoardState s = ReversedBoard(6);
    const std::vector<Turn> one = SolveWithEffort(s, 128000000, 1);
    EXPECT_TRUE(OrdersIndependently(s, one));
    EXPECT_LT(one.size(), Solve(s).size());
    EXPECT_EQ(SolveWithEffort(s, 128000000, 8), one);
}

TEST(Effort, TheWideBeamOrdersItsBoardAtAnyThreadCount)
{
    // The beam the largest budgets run several times over, here narrow and
    // with little work: its stages take ways up to 3 turns longer, far more
    // of them, its first members to reach a 5 x 5 go on by the whole-board
    // beam too, and all of it merges in the same order at any thread count.
    for (const BoardState &s : {ReversedBoard(6), FromList(7, MakeRandomPermutation(7, 35))}) {
        const solver::Cells at = *solver::CellsOf(s);
        const std::vector<Turn> one
            = solver::TurnsOf(solver::SolveByWideBeam(s.BoardSize, at, 8, 40000000, 20000000, 1));
        EXPECT_TRUE(OrdersIndependently(s, one)) << FormatBoardText(s);
        EXPECT_LT(one.size(), Solve(s).size()) << FormatBoardText(s);
        EXPECT_EQ(solver::TurnsOf(solver::SolveByWideBeam(s.BoardSize, at, 8, 40000000, 20000000, 8)), one)
            << FormatBoardText(s);
    }
}

TEST(Effort, MoreWorkIsNeverLongerOnTheReversedFiveByFive)
{
    const BoardState s = ReversedBoard(5);
    const std::size_t plain = Solve(s).size();
    const std::vector<Turn> more = SolveWithEffort(s, 3000000, 2);
    EXPECT_TRUE(OrdersIndependently(s, more));
    EXPECT_LE(more.size(), plain);
}

TEST(Effort, BoardsThatAreNoPermutationGetNoTurns)
{
    BoardState s = ReversedBoard(5);
    s.Board[2][2] = 1;
    EXPECT_TRUE(SolveWithEffort(s, 1000, 2).empty());
    BoardState ordered;
    ResetToOrder(ordered, 6);
    EXPECT_TRUE(SolveWithEffort(ordered, 1000, 2).empty());
}

namespace {

// The least number of turns, up to limit, that orders a 5 x 5 board, by
// trying every way of this file's own turns; nothing when it is more.
std::optional<int> FiveByFiveDistance(Numbers &at, int limit, int last = -1)
{
    if (std::is_sorted(at.begin(), at.end())) {
        return 0;
    }
    std::optional<int> best;
    for (int move = 0; limit > 0 && move < 32; ++move) {
        if ((move ^ 1) == last) {
            continue;
        }
        const int row = move / 8, col = move / 2 % 4;
        TurnNumbers(at, 5, row, col, move % 2);
        if (const auto rest = FiveByFiveDistance(at, std::min(limit, best.value_or(limit + 1)) - 1, move)) {
            best = *rest + 1;
        }
        TurnNumbers(at, 5, row, col, !(move % 2));
    }
    return best;
}

std::vector<Turn> WholeBeam(const BoardState &s, std::int64_t budget, int threads)
{
    return solver::TurnsOf(solver::SolveFiveByWholeBeam(*solver::CellsOf(s), budget, threads));
}

} // namespace

TEST(Effort, TheWholeBoardBeamFindsTheShortestWayWhenItHoldsEveryBoard)
{
    // 32,000 members hold every board within three turns, so to a board
    // four turns from order the beam is a breadth-first search.
    for (int turns = 1; turns <= 8; ++turns) {
        const BoardState s = Scrambled(5, turns % 4 + 1, 3500 + turns);
        Numbers at = NumbersOf(s);
        const std::optional<int> distance = FiveByFiveDistance(at, 4);
        ASSERT_TRUE(distance) << FormatBoardText(s);
        const std::vector<Turn> found = WholeBeam(s, 320000000, 4);
        EXPECT_TRUE(OrdersIndependently(s, found)) << FormatBoardText(s);
        EXPECT_EQ(int(found.size()), *distance) << FormatBoardText(s);
    }
}

TEST(Effort, TheWholeBoardBeamOrdersItsBoardAtAnyThreadCount)
{
    // Narrow, so that many members tie and the order of the chunks would show.
    for (const BoardState &s :
         {ReversedBoard(5), FromList(5, MakeRandomPermutation(5, 35)), FromList(5, MakeRandomPermutation(5, 36))}) {
        const std::vector<Turn> one = WholeBeam(s, 20000000, 1);
        EXPECT_TRUE(OrdersIndependently(s, one)) << FormatBoardText(s);
        EXPECT_LT(one.size(), Solve(s).size()) << FormatBoardText(s);
        EXPECT_EQ(WholeBeam(s, 20000000, 8), one) << FormatBoardText(s);
        EXPECT_EQ(WholeBeam(s, 20000000, 3), one) << FormatBoardText(s);
    }
    // An ordered board needs no turn, and the beam takes none.
    BoardState ordered;
    ResetToOrder(ordered, 5);
    EXPECT_TRUE(WholeBeam(ordered, 20000000, 2).empty());
}

TEST(Effort, ALargerBoardsLastTurnsInACornerFiveByFiveAreOrderedAgainByTheWholeBoardBeam)
{
    // A 6 x 6 scrambled by twelve turns of its bottom-right 5 x 5, and a way
    // in that undoes each of them by three turns the same way round: the
    // corner, ordered again, takes fewer, and the whole still plays to order.
    const solver::Geometry &g = solver::GeometryOf(6);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        solver::Cells board {};
        for (int cell = 0; cell < 36; ++cell) {
            board[cell] = std::uint8_t(cell);
        }
        std::mt19937 random(seed);
        solver::Steps longWay;
        for (int i = 0; i < 12; ++i) {
            const solver::Step step {std::uint8_t(1 + random() % 4), std::uint8_t(1 + random() % 4), random() % 2 == 1};
            g.Apply(board.data(), g.Move(step.Row, step.Col, step.Clockwise));
            longWay.insert(longWay.begin(), 3, step);
        }
        std::vector<std::int32_t> list(36);
        for (int cell = 0; cell < 36; ++cell) {
            list[cell] = board[cell] + 1;
        }
        const BoardState s = FromList(6, list);
        ASSERT_TRUE(OrdersIndependently(s, solver::TurnsOf(longWay))) << FormatBoardText(s);

        solver::Steps steps = longWay;
        solver::FinishCornerByWholeBeam(6, board, steps, 20000000, 1);
        EXPECT_LE(steps.size(), 12u) << FormatBoardText(s);
        EXPECT_TRUE(OrdersIndependently(s, solver::TurnsOf(steps))) << FormatBoardText(s);
        solver::Steps again = longWay;
        solver::FinishCornerByWholeBeam(6, board, again, 20000000, 5);
        EXPECT_EQ(solver::TurnsOf(again), solver::TurnsOf(steps)) << FormatBoardText(s);
    }
}
