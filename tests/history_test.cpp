/*
 * Checks turns of 2 by 2 blocks and the history that undoes and redoes them. ApplyTurn changes a
 * board, while TurnHistory is given turns only and hands them back for the caller to apply. The
 * history tests therefore need no board, just three turns that differ.
 */
#include "history.h"

#include <gtest/gtest.h>

namespace {

const Turn A {0, 0, Direction::Clockwise};
const Turn B {1, 0, Direction::CounterClockwise};
// Row 2 has no block on a 3 by 3 board; the history takes this turn all the same, as it is told no
// size.
const Turn C {2, 1, Direction::Clockwise};

} // namespace

TEST(Turns, ReversedTakesATurnBack)
{
    for (int n = 3; n <= 5; ++n) {
        BoardState s;
        ResetToOrder(s, n);
        LoadFromList(s, MakeRandomPermutation(n, 5));
        const BoardState before = s;
        for (Direction d : {Direction::Clockwise, Direction::CounterClockwise}) {
            const Turn t {n - 2, 1, d};
            ApplyTurn(s, t);
            EXPECT_NE(s.Board, before.Board);
            ApplyTurn(s, Reversed(t));
            EXPECT_EQ(s.Board, before.Board);
            EXPECT_EQ(Reversed(Reversed(t)), t);
        }
    }
}

TEST(Turns, ApplyTurnIsTheFrameAndItsKey)
{
    // The same as moving the frame there and pressing the turn's key.
    BoardState byTurn;
    ResetToOrder(byTurn, 4);
    BoardState byKeys = byTurn;
    const Turn t {2, 1, Direction::CounterClockwise};
    ApplyTurn(byTurn, t);
    // Two steps down and one right take the frame from the top left block to row 2, column 1,
    // which is cell 2 * 4 + 1 + 1 = 10.
    for (int key : {KeyDown, KeyDown, KeyRight, KeyCodeOf(t.Dir)}) {
        ApplyKeyCode(byKeys, key);
    }
    EXPECT_EQ(byTurn.Board, byKeys.Board);
    EXPECT_EQ(byTurn.FramePos, byKeys.FramePos);
    EXPECT_EQ(DirectionOfKey(KeyComma), Direction::CounterClockwise);
    EXPECT_EQ(DirectionOfKey(KeyPeriod), Direction::Clockwise);
}

TEST(Turns, FitsBoardNamesOnlyTheBlocks)
{
    // Blocks start at rows and columns 0 to n - 2, so on size 9 row 7 is the last that fits and
    // row 8 the first that does not.
    const struct {
        Turn t;
        int n;
        bool fits;
    } cases[] = {
        {{0, 0}, 3, true},   {{1, 1}, 3, true},   {{2, 0}, 3, false}, {{0, 2}, 3, false},
        {{-1, 0}, 3, false}, {{0, -1}, 3, false}, {{7, 7}, 9, true},  {{8, 7}, 9, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FitsBoard(c.t, c.n), c.fits) << c.t.Row << "," << c.t.Col << " on " << c.n;
    }
}

TEST(History, UndoAndRedoWalkTheTurnsInOrder)
{
    TurnHistory h;
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.Undo());
    EXPECT_FALSE(h.Redo());
    h.Record(A);
    h.Record(B);
    // Undo hands back the turn as it was made; applying its reverse is left to the caller.
    EXPECT_EQ(h.Undo(), B);
    EXPECT_EQ(h.Undo(), A);
    EXPECT_FALSE(h.Undo());
    EXPECT_EQ(h.Played(), 0u);
    EXPECT_EQ(h.Redo(), A);
    EXPECT_EQ(h.Redo(), B);
    EXPECT_FALSE(h.Redo());
    EXPECT_EQ(h.Played(), 2u);
}

TEST(History, ANewTurnDropsWhatCouldBeRedone)
{
    TurnHistory h;
    h.Record(A);
    h.Record(B);
    h.Undo();
    h.Record(C);
    EXPECT_EQ(h.Turns(), (std::vector<Turn> {A, C}));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Undo(), C);
    EXPECT_EQ(h.Undo(), A);
}

TEST(History, RestoreKeepsOnlyConsistentHistories)
{
    TurnHistory h;
    h.Record(A);
    // Three played out of two turns is impossible, so Restore returns false and leaves A in place.
    EXPECT_FALSE(h.Restore({B, C}, 3));
    EXPECT_EQ(h.Turns(), std::vector<Turn> {A}) << "nothing changed";
    EXPECT_TRUE(h.Restore({B, C}, 1));
    EXPECT_EQ(h.Played(), 1u);
    EXPECT_EQ(h.Redo(), C);
    h.Clear();
    EXPECT_TRUE(h.Turns().empty());
    EXPECT_FALSE(h.CanUndo());
}
