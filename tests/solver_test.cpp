/*
 * Checks that the turns the solver returns really put a board in order, and that there are as few
 * as possible where the true number can be worked out. Answers are played back on a copy of the
 * board with the model's own ApplyTurn. For 3 x 3 boards the lengths are held against two
 * measures: a search from both ends over the model's turns, and the table from
 * BuildThreeByThreeTable, which is read by a board's rank among all orders of nine numbers. Random
 * larger boards are checked for order alone. The remaining tests cover boards that get no turns,
 * and answers that must stay equal across repeated or concurrent calls.
 */
#include "boards.h"
#include "boardtext.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

BoardState Random(int n, std::uint32_t seed)
{
    return FromList(n, MakeRandomPermutation(n, seed));
}

// Plays the turns on the model, each through the frame as a player would,
// and tells whether the board ends in order; every turn must name a block.
::testing::AssertionResult Orders(BoardState s, const std::vector<Turn> &turns)
{
    // The board came in by value, so the caller's own stays as it was and can still be printed or
    // solved again.
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // Tested before the turn is played, so ApplyTurn is never handed a block that lies off the
        // board.
        if (!FitsBoard(turns[i], s.BoardSize)) {
            return ::testing::AssertionFailure()
                << "turn " << i << " at " << turns[i].Row << "," << turns[i].Col << " is off the board";
        }
        ApplyTurn(s, turns[i]);
    }
    if (!IsSolved(s)) {
        return ::testing::AssertionFailure() << "the board is not in order after " << turns.size() << " turns";
    }
    return ::testing::AssertionSuccess();
}

// The 3 x 3 board as a number, four bits a cell.
std::uint64_t Packed(const BoardState &s)
{
    // The values 1 to 9 fit in four bits, so nine cells take 36 of the 64 and different boards
    // give different keys. The first cell ends up highest: the ordered board is hexadecimal
    // 123456789.
    std::uint64_t packed = 0;
    for (const auto &row : s.Board) {
        for (std::int32_t value : row) {
            packed = packed << 4 | std::uint64_t(value);
        }
    }
    return packed;
}

// The least number of turns from a 3 x 3 board to the ordered one, found
// here without the solver: a breadth-first search from both ends, through
// the model's own turns, until the two meet.
int TrueDistance(const BoardState &from)
{
    BoardState ordered;
    ResetToOrder(ordered, 3);
    std::vector<Turn> all;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            all.push_back({r, c, Direction::Clockwise});
            all.push_back({r, c, Direction::CounterClockwise});
        }
    }
    // Seen holds each board reached from this end with its least number of turns, Layer the boards
    // at exactly Depth turns. Going backwards from order gives true distances because the opposite
    // of each turn is in the list too.
    struct Side {
        std::unordered_map<std::uint64_t, int> Seen;
        std::vector<BoardState> Layer;
        int Depth = 0;
    } sides[2];
    sides[0].Seen[Packed(from)] = 0;
    sides[0].Layer = {from};
    sides[1].Seen[Packed(ordered)] = 0;
    sides[1].Layer = {ordered};
    // The loop looks for a meeting only after a turn. Without this return an ordered board would
    // be answered with 2: one turn away from one end, one from the other.
    if (Packed(from) == Packed(ordered)) {
        return 0;
    }
    // The ends take alternate layers, which keeps both small. Only a meeting ends the loop, so the
    // board must be one that turns can bring to order.
    for (int turn = 0;; turn = 1 - turn) {
        Side &side = sides[turn];
        const Side &other = sides[1 - turn];
        std::vector<BoardState> next;
        int best = -1;
        for (const BoardState &s : side.Layer) {
            for (const Turn &t : all) {
                BoardState moved = s;
                ApplyTurn(moved, t);
                const std::uint64_t key = Packed(moved);
                if (const auto met = other.Seen.find(key); met != other.Seen.end()) {
                    // With both ends at depth 2, a board met here is 2 + 1 turns from this end and
                    // 2 from the other, 5 in all.
                    const int length = side.Depth + 1 + met->second;
                    best = best < 0 ? length : std::min(best, length);
                }
                // Only the first visit is kept. Layers grow by one turn at a time, so the first
                // depth stored is the least.
                if (side.Seen.emplace(key, side.Depth + 1).second) {
                    next.push_back(moved);
                }
            }
        }
        if (best >= 0) {
            return best;
        }
        side.Layer = std::move(next);
        ++side.Depth;
    }
}

} // namespace

TEST(Solver, SolvedBoardsNeedNoTurn)
{
    for (int n = 3; n <= 9; ++n) {
        BoardState s;
        ResetToOrder(s, n);
        EXPECT_TRUE(Solve(s).empty()) << n << " x " << n;
    }
}

TEST(Solver, BoardsThatAreNoPermutationGetNoTurns)
{
    // The 2 x 2 list is a true permutation, so its size alone has to be the reason for getting no
    // turns. The empty list leaves the board as ResetToOrder made it.
    const struct {
        const char *what;
        int size;
        std::vector<std::int32_t> list;
    } cases[] = {
        {"a number twice", 3, {1, 1, 3, 4, 5, 6, 7, 8, 9}},
        {"a number out of range", 3, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {"zero", 3, {0, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"too small", 2, {4, 3, 2, 1}},
        {"too large", 10, {}},
    };
    for (const auto &c : cases) {
        BoardState s;
        ResetToOrder(s, c.size);
        if (!c.list.empty()) {
            LoadFromList(s, c.list);
        }
        std::reverse(s.Board.begin(), s.Board.end()); // out of order, were it a permutation
        EXPECT_TRUE(Solve(s).empty()) << c.what;
    }
}

// The directions mean what the model's rotations mean: one turn away from
// order is answered by that turn taken back.
TEST(Solver, OneTurnFromOrderIsTakenBack)
{
    for (int n = 3; n <= 5; ++n) {
        for (int r = 0; r <= n - 2; ++r) {
            for (int c = 0; c <= n - 2; ++c) {
                for (Direction d : {Direction::Clockwise, Direction::CounterClockwise}) {
                    BoardState s;
                    ResetToOrder(s, n);
                    const Turn made {r, c, d};
                    ApplyTurn(s, made);
                    // No other single turn orders this board, so the turn itself can be compared
                    // and not just the length.
                    EXPECT_EQ(Solve(s), std::vector<Turn> {Reversed(made)})
                        << n << " x " << n << " block " << r << "," << c;
                }
            }
        }
    }
}

TEST(Solver, ThreeByThreeLengthsAreTheTrueDistance)
{
    std::vector<BoardState> boards {ReversedBoard(3)};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        boards.push_back(Random(3, seed));
    }
    for (const BoardState &s : boards) {
        const std::vector<Turn> turns = Solve(s);
        EXPECT_TRUE(Orders(s, turns));
        // Only the lengths are compared, as a board may have several shortest ways.
        EXPECT_EQ(int(turns.size()), TrueDistance(s)) << FormatBoardText(s);
    }
}

TEST(Solver, ThreeByThreeKnownFigures)
{
    EXPECT_EQ(Solve(ReversedBoard(3)).size(), 10u);
    // Every board is within 11 turns, and some need all 11.
    const std::vector<std::uint8_t> table = BuildThreeByThreeTable();
    // 9! boards at four bits each, two to a byte.
    ASSERT_EQ(table.size(), 362880u / 2);
    int deepest = 0;
    for (std::uint8_t byte : table) {
        // Both halves of the byte count, so one entry above 11 in either half fails the test.
        deepest = std::max({deepest, byte & 15, byte >> 4});
    }
    EXPECT_EQ(deepest, 11);
}

TEST(Solver, ReversedBoardsWithinTheirBounds)
{
    const struct {
        int size;
        std::size_t most; // a quarter over the shortest known
    } cases[] = {{3, 10}, {4, 30}, {5, 60}};
    for (const auto &c : cases) {
        const BoardState s = ReversedBoard(c.size);
        const std::vector<Turn> turns = Solve(s);
        EXPECT_TRUE(Orders(s, turns)) << c.size;
        EXPECT_LE(turns.size(), c.most) << c.size << " x " << c.size;
    }
    // These sizes have no bound on their length here; they only have to end in order.
    for (int n = 6; n <= 9; ++n) {
        EXPECT_TRUE(Orders(ReversedBoard(n), Solve(ReversedBoard(n)))) << n;
    }
}

TEST(Solver, RandomBoardsOfEverySizeAreOrdered)
{
    // Fewer of the larger boards: each takes a search of its own.
    const struct {
        int size;
        std::uint32_t boards;
    } cases[] = {{3, 100}, {4, 5}, {5, 5}, {6, 3}, {7, 2}, {8, 2}, {9, 2}};
    for (const auto &c : cases) {
        for (std::uint32_t seed = 1; seed <= c.boards; ++seed) {
            const BoardState s = Random(c.size, 7000 + seed);
            EXPECT_TRUE(Orders(s, Solve(s))) << FormatBoardText(s);
        }
    }
}

TEST(Solver, AnswerDependsOnTheBoardAlone)
{
    BoardState s = Random(5, 99);
    const std::vector<Turn> first = Solve(s);
    s.FramePos = 3 * 5 + 3; // the frame elsewhere
    EXPECT_EQ(Solve(s), first);
}

TEST(Solver, ConcurrentCallsGiveTheSameAnswers)
{
    // Together first, so that the threads also race to build the tables.
    std::vector<BoardState> boards;
    for (int n = 3; n <= 6; ++n) {
        boards.push_back(Random(n, 4242 + n));
        boards.push_back(Random(n, 4343 + n));
    }
    // Given its full size before any thread starts: each thread writes its own element, so no lock
    // is needed and nothing moves under them.
    std::vector<std::vector<Turn>> together(boards.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs.
        threads.emplace_back([&, i] { together[i] = Solve(boards[i]); });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    for (std::size_t i = 0; i < boards.size(); ++i) {
        EXPECT_TRUE(Orders(boards[i], together[i]));
        EXPECT_EQ(Solve(boards[i]), together[i]);
    }
}

namespace {

// The board's place among the 9! orders of its numbers, as the table counts.
int RankOf(const BoardState &s)
{
    // Each number adds its place among those not yet used, times the factorial of how many come
    // after it. For 2 1 3 4 5 6 7 8 9 the 2 has place 1 and adds 8! = 40320, and the others add
    // nothing. The board must hold each of 1 to 9 once, or the search in the list finds nothing to
    // erase.
    std::vector<std::int32_t> left {1, 2, 3, 4, 5, 6, 7, 8, 9};
    int rank = 0;
    for (const auto &row : s.Board) {
        for (std::int32_t value : row) {
            const auto at = std::find(left.begin(), left.end(), value);
            int place = 1;
            for (int k = 2; k < int(left.size()); ++k) {
                place *= k;
            }
            rank += int(at - left.begin()) * place;
            left.erase(at);
        }
    }
    return rank;
}

int TableEntry(const std::vector<std::uint8_t> &table, int rank)
{
    // Even ranks sit in the low four bits, odd ones in the high: rank 7 is the high half of byte
    // 3.
    return (table[rank / 2] >> (rank % 2 * 4)) & 15;
}

} // namespace

TEST(Solver, ShortestThreeByThreeAgreesWithTheTable)
{
    const std::vector<std::uint8_t> table = BuildThreeByThreeTable();
    std::vector<BoardState> boards {ReversedBoard(3)};
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        boards.push_back(Random(3, 300 + seed));
    }
    for (const BoardState &s : boards) {
        const std::optional<std::vector<Turn>> turns = SolveShortest(s);
        ASSERT_TRUE(turns);
        EXPECT_TRUE(Orders(s, *turns));
        EXPECT_EQ(int(turns->size()), TableEntry(table, RankOf(s))) << FormatBoardText(s);
    }
    // Ties the table to a search that uses neither it nor the solver. One board is enough here,
    // the search being far slower than a lookup.
    EXPECT_EQ(TrueDistance(boards[1]), TableEntry(table, RankOf(boards[1])));
}

// The boards the table puts at 11, the most any board needs, read back
// from their rank among the orders of nine numbers.
TEST(Solver, ShortestThreeByThreeOnTheHardestBoards)
{
    const std::vector<std::uint8_t> table = BuildThreeByThreeTable();
    std::vector<BoardState> hardest;
    for (int rank = 0; rank < 362880; ++rank) {
        if (TableEntry(table, rank) != 11) {
            continue;
        }
        std::vector<std::int32_t> left {1, 2, 3, 4, 5, 6, 7, 8, 9}, list;
        // Undoes RankOf: i numbers are still to come after this one, so dividing by i! gives the
        // place in the list and the remainder carries on. Rank 40320 picks place 1, the 2, then
        // leaves 0 and takes the rest in order.
        for (int i = 8, rest = rank; i >= 0; --i) {
            int place = 1;
            for (int k = 2; k <= i; ++k) {
                place *= k;
            }
            list.push_back(left[rest / place]);
            left.erase(left.begin() + rest / place);
            rest %= place;
        }
        hardest.push_back(FromList(3, list));
        EXPECT_EQ(RankOf(hardest.back()), rank);
    }
    // With no boards collected the loop below would pass without checking anything.
    ASSERT_FALSE(hardest.empty());
    for (std::size_t i = 0; i < hardest.size(); ++i) {
        const std::optional<std::vector<Turn>> turns = SolveShortest(hardest[i]);
        ASSERT_TRUE(turns);
        EXPECT_EQ(turns->size(), 11u) << FormatBoardText(hardest[i]);
        EXPECT_TRUE(Orders(hardest[i], *turns));
        if (i == 0) {
            EXPECT_EQ(TrueDistance(hardest[i]), 11) << FormatBoardText(hardest[i]);
        }
    }
}
