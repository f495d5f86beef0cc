/*
 * Checks the board's rules: filling, frame moves, rotations, the solved test and key codes. Tests
 * start from an ordered or shuffled board, set FramePos directly where they need a certain block,
 * then compare the whole board or the frame with a result worked out separately. Suites on
 * BoardSizes run once for each of the sizes 3, 4 and 5. The closing test mixes commands with other
 * codes in long seeded runs and relies on the two validity helpers.
 */
#include "board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

namespace {

BoardState Ordered(int n)
{
    BoardState s;
    ResetToOrder(s, n);
    return s;
}

// A board that is not in order, so rotations show up on every cell.
BoardState Shuffled(int n, std::uint32_t seed)
{
    BoardState s = Ordered(n);
    LoadFromList(s, MakeRandomPermutation(n, seed));
    return s;
}

// Sorts a copy of all the numbers, after which index k must hold k + 1. A doubled number shows as
// a gap: 1, 2, 2, 4 fails at k = 2, where 3 is due.
bool IsPermutation(const BoardState &s)
{
    std::vector<std::int32_t> values;
    for (const auto &row : s.Board) {
        if (int(row.size()) != s.BoardSize) {
            return false;
        }
        values.insert(values.end(), row.begin(), row.end());
    }
    std::sort(values.begin(), values.end());
    for (int k = 0; k < int(values.size()); ++k) {
        if (values[k] != k + 1) {
            return false;
        }
    }
    // The loop above passes when there are no values at all, so the counts are needed to refuse an
    // empty or short board.
    return int(s.Board.size()) == s.BoardSize && int(values.size()) == s.BoardSize * s.BoardSize;
}

// The frame's corner stops at n - 2 because the block covers one more row and column. The last
// condition makes row and column lead back to the same position, so on 4 x 4 row 1, column 2 must
// be position 7.
bool FrameInBounds(const BoardState &s)
{
    const int n = s.BoardSize;
    return FrameRow(s) >= 0 && FrameRow(s) <= n - 2 && FrameCol(s) >= 0 && FrameCol(s) <= n - 2
        && s.FramePos == FrameRow(s) * n + FrameCol(s) + 1;
}

class BoardSizes : public ::testing::TestWithParam<int>
{
};
INSTANTIATE_TEST_SUITE_P(Sizes, BoardSizes, ::testing::Values(3, 4, 5));

} // namespace

TEST_P(BoardSizes, ResetGivesOrderedSolvedBoardWithFrameTopLeft)
{
    const int n = GetParam();
    const BoardState s = Ordered(n);
    ASSERT_EQ(s.BoardSize, n);
    ASSERT_EQ(int(s.Board.size()), n);
    EXPECT_EQ(s.Board[0][0], 1);
    EXPECT_EQ(s.Board[n - 1][n - 1], n * n);
    EXPECT_EQ(s.Board[1][0], n + 1);
    EXPECT_EQ(s.FramePos, 1);
    EXPECT_TRUE(IsSolved(s));
}

TEST_P(BoardSizes, LoadFromListFillsRowByRow)
{
    const int n = GetParam();
    BoardState s = Ordered(n);
    std::vector<std::int32_t> list(n * n);
    for (int k = 0; k < n * n; ++k) {
        // On 3 x 3 the list runs from 9 down to 1, so a load that left the ordered board as it was
        // would fail.
        list[k] = n * n - k;
    }
    LoadFromList(s, list);
    for (int k = 0; k < n * n; ++k) {
        EXPECT_EQ(s.Board[k / n][k % n], list[k]) << "element " << k;
    }
}

// Every move is tried from every frame position: it moves by exactly one
// cell in its direction when the frame stays on the board, and is refused,
// changing nothing, exactly at the edge.
TEST_P(BoardSizes, FrameMovesStopAtEveryEdge)
{
    const int n = GetParam();
    struct Move {
        bool (*apply)(BoardState &);
        int dRow, dCol;
    };
    // Each move is paired with the row and column step it should make, so the expected position
    // comes from plain arithmetic and not from the code under test.
    const Move moves[] = {{MoveFrameLeft, 0, -1}, {MoveFrameRight, 0, 1}, {MoveFrameUp, -1, 0}, {MoveFrameDown, 1, 0}};
    for (int row = 0; row <= n - 2; ++row) {
        for (int col = 0; col <= n - 2; ++col) {
            for (const Move &m : moves) {
                BoardState s = Ordered(n);
                s.FramePos = row * n + col + 1;
                const int toRow = row + m.dRow, toCol = col + m.dCol;
                const bool inside = toRow >= 0 && toRow <= n - 2 && toCol >= 0 && toCol <= n - 2;
                EXPECT_EQ(m.apply(s), inside) << "N=" << n << " from " << row << "," << col;
                EXPECT_EQ(s.FramePos, inside ? toRow * n + toCol + 1 : row * n + col + 1);
                EXPECT_EQ(s.Board, Ordered(n).Board);
            }
        }
    }
}

// Walks from position 1 through every move that succeeds. The count and the bounds check work
// together: (n - 1) * (n - 1) different positions, all in bounds, can only be the full set, which
// is 9 positions on 4 x 4.
TEST_P(BoardSizes, FrameReachesExactlyItsPositions)
{
    const int n = GetParam();
    std::set<int> seen;
    std::vector<int> todo = {1};
    while (!todo.empty()) {
        const int pos = todo.back();
        todo.pop_back();
        // Moves can be undone by their opposites, so without this check the walk would go back and
        // forth for ever.
        if (!seen.insert(pos).second) {
            continue;
        }
        for (auto move : {MoveFrameLeft, MoveFrameRight, MoveFrameUp, MoveFrameDown}) {
            BoardState s = Ordered(n);
            s.FramePos = pos;
            if (move(s)) {
                todo.push_back(s.FramePos);
            }
        }
    }
    EXPECT_EQ(int(seen.size()), (n - 1) * (n - 1));
    for (int pos : seen) {
        BoardState s = Ordered(n);
        s.FramePos = pos;
        EXPECT_TRUE(FrameInBounds(s)) << pos;
    }
}

// The path is 1, 2, 5, 4. Position 3 is skipped because a block there would reach past the right
// edge.
TEST(FrameMoves, ThreeByThreeReachesOneTwoFourFive)
{
    BoardState s = Ordered(3);
    EXPECT_TRUE(MoveFrameRight(s));
    EXPECT_EQ(s.FramePos, 2);
    EXPECT_FALSE(MoveFrameRight(s));
    EXPECT_TRUE(MoveFrameDown(s));
    EXPECT_EQ(s.FramePos, 5);
    EXPECT_TRUE(MoveFrameLeft(s));
    EXPECT_EQ(s.FramePos, 4);
    EXPECT_FALSE(MoveFrameDown(s));
    EXPECT_EQ(s.FramePos, 4);
}

TEST(FrameMoves, FiveByFiveMovesRightThreeTimesOnly)
{
    BoardState s = Ordered(5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(MoveFrameRight(s));
    }
    EXPECT_FALSE(MoveFrameRight(s));
    EXPECT_EQ(s.FramePos, 4);
    EXPECT_EQ(FrameCol(s), 3);
}

TEST(Rotations, WorkedExampleOnOrderedThreeByThree)
{
    const struct {
        void (*rotate)(BoardState &);
        std::vector<std::vector<std::int32_t>> expected;
    } cases[] = {
        {RotateCounterClockwise, {{2, 5, 3}, {1, 4, 6}, {7, 8, 9}}},
        {RotateClockwise, {{4, 1, 3}, {5, 2, 6}, {7, 8, 9}}},
    };
    // Every case starts from a fresh ordered board, so the second rotation does not undo the
    // first.
    for (const auto &c : cases) {
        BoardState s = Ordered(3);
        c.rotate(s);
        EXPECT_EQ(s.Board, c.expected);
        EXPECT_EQ(s.FramePos, 1);
    }
}

TEST(Rotations, TurnOnlyTheFourCellsUnderTheFrame)
{
    BoardState s = Ordered(5);
    s.FramePos = 2 * 5 + 3 + 1; // row 2, column 3
    RotateClockwise(s);
    // A B / C D = 14 15 / 19 20 becomes C A / D B.
    const std::vector<std::vector<std::int32_t>> expected
        = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 19, 14}, {16, 17, 18, 20, 15}, {21, 22, 23, 24, 25}};
    EXPECT_EQ(s.Board, expected);
}

TEST_P(BoardSizes, OppositeRotationAndFourTurnsRestoreTheBoard)
{
    const int n = GetParam();
    for (int pos = 1; pos <= n * n; ++pos) {
        BoardState s = Shuffled(n, 7u + pos);
        s.FramePos = pos;
        // The loop counts through all cells, and those in the last row or column cannot hold the
        // frame's corner; on 3 x 3 only 1, 2, 4 and 5 remain.
        if (!FrameInBounds(s)) {
            continue;
        }
        const auto before = s.Board;
        RotateClockwise(s);
        // The four numbers under the frame differ, so a turn must change the board. Without this,
        // rotations that did nothing would pass the checks below.
        EXPECT_NE(s.Board, before);
        RotateCounterClockwise(s);
        EXPECT_EQ(s.Board, before) << "inverse at " << pos;
        for (auto rotate : {RotateClockwise, RotateCounterClockwise}) {
            // Four quarter turns bring each number round to its own cell, which also leaves the
            // board ready for the other direction.
            for (int i = 0; i < 4; ++i) {
                rotate(s);
            }
            EXPECT_EQ(s.Board, before) << "four turns at " << pos;
        }
    }
}

TEST_P(BoardSizes, AnyRotationUnsolvesTheOrderedBoard)
{
    const int n = GetParam();
    for (int row = 0; row <= n - 2; ++row) {
        for (int col = 0; col <= n - 2; ++col) {
            for (auto rotate : {RotateClockwise, RotateCounterClockwise}) {
                BoardState s = Ordered(n);
                s.FramePos = row * n + col + 1;
                rotate(s);
                EXPECT_FALSE(IsSolved(s));
            }
        }
    }
}

TEST(Solved, LastCellsOutOfPlaceAreNoticed)
{
    BoardState s = Ordered(4);
    // Swaps 15 and 16 and leaves 1 to 14 in place, so a check that stopped before the end would be
    // caught.
    std::swap(s.Board[3][2], s.Board[3][3]);
    EXPECT_FALSE(IsSolved(s));
}

TEST(ApplyKeyCode, MapsEveryCommandCode)
{
    // The wrappers drop the bool that the frame moves return, so moves and rotations fit the same
    // function pointer type.
    const auto none = [](BoardState &) {};
    const auto left = [](BoardState &s) { MoveFrameLeft(s); };
    const auto right = [](BoardState &s) { MoveFrameRight(s); };
    const auto up = [](BoardState &s) { MoveFrameUp(s); };
    const auto down = [](BoardState &s) { MoveFrameDown(s); };
    const struct {
        int key;
        void (*expected)(BoardState &);
    } cases[] = {
        {KeyLeft, left},
        {KeyUp, up},
        {KeyRight, right},
        {KeyDown, down},
        {KeyComma, RotateCounterClockwise},
        {KeyPeriod, RotateClockwise},
        {KeyEscape, none},
        {13, none},
        {'A', none},
        {0, none},
    };
    for (const auto &c : cases) {
        BoardState actual = Shuffled(4, 5);
        // At an edge a refused move would look the same as an ignored key.
        actual.FramePos = 6; // row 1, column 1: every move is possible
        BoardState expected = actual;
        ApplyKeyCode(actual, c.key);
        c.expected(expected);
        EXPECT_EQ(actual.FramePos, expected.FramePos) << "key " << c.key;
        EXPECT_EQ(actual.Board, expected.Board) << "key " << c.key;
    }
}

// Long random plays of command codes mixed with other codes: the board must
// stay a permutation and the frame on the board, whatever the sequence.
TEST_P(BoardSizes, RandomKeySequencesKeepBoardAndFrameValid)
{
    const int n = GetParam();
    const int codes[]
        = {KeyLeft, KeyUp, KeyRight, KeyDown, KeyComma, KeyPeriod, KeyEscape, 0, 13, 32, 65, 189, 191, -1};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> pick(0, int(std::size(codes)) - 1);
        BoardState s = Shuffled(n, seed);
        for (int step = 0; step < 5000; ++step) {
            const int key = codes[pick(rng)];
            ApplyKeyCode(s, key);
            // Checked after each step, since a later move could bring a stray frame back into
            // bounds and hide the failure.
            ASSERT_TRUE(FrameInBounds(s)) << "seed " << seed << " step " << step << " key " << key;
        }
        ASSERT_TRUE(IsPermutation(s)) << "seed " << seed;
    }
}
