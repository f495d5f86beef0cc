// The H key: the next turn of a real solution from the board as it stands,
// played as the player's own turn.
#include "window_fixture.h"

#include "hintplanner.h"
#include "solver.h"

namespace {

class Hint : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        show();
    }

    // Lets the worker finish and its news arrive; how long that takes
    // decides nothing.
    void settleHints()
    {
        window->findChild<HintPlanner *>("hints")->WaitUntilIdle();
        QCoreApplication::processEvents();
    }

    void hint()
    {
        settleHints();
        pressKey(Qt::Key_H);
    }

    QString said() const { return LastSentence(window.get()); }
};

} // namespace

TEST_F(Hint, PressedUntilSolvedPlaysAShortestSolution)
{
    click("sbtnEasy");
    const std::vector<Turn> solution = Solve(Game);
    ASSERT_FALSE(solution.empty());
    for (std::size_t k = 0; k < solution.size(); ++k) {
        BoardState expected = Game;
        ApplyTurn(expected, solution[k]);
        hint();
        SCOPED_TRACE(k);
        EXPECT_EQ(Game.Board, expected.Board);
        EXPECT_EQ(Game.FramePos, expected.FramePos);
        EXPECT_EQ(MoveCount, int(k + 1));
        EXPECT_EQ(History.Turns().back(), solution[k]);
        expectTilesAtRest();
        if (k + 1 < solution.size()) {
            const QString way = solution[k].Dir == Direction::Clockwise ? "clockwise" : "counter-clockwise";
            EXPECT_TRUE(said().startsWith("Hint: turned " + way + ". ")) << said().toStdString();
            EXPECT_TRUE(boxes.seen.empty());
        }
    }
    EXPECT_TRUE(IsSolved(Game));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_TRUE(boxes.seen[0].text.startsWith("Bravo"));
    EXPECT_FALSE(window->tmrTime->isActive());

    // Nothing to hint on a solved board, and the player is told so.
    hint();
    EXPECT_EQ(MoveCount, int(solution.size()));
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(said(), "The board is already solved.");
}

TEST_F(Hint, StartsFromTheBoardAsItIsAfterThePlayersOwnTurns)
{
    click("sbtnNormal");
    hint();
    EXPECT_EQ(MoveCount, 1);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Period);
    const BoardState before = Game;
    hint();
    BoardState expected = before;
    ApplyTurn(expected, Solve(before).front());
    EXPECT_EQ(Game.Board, expected.Board);
    EXPECT_EQ(MoveCount, 3);

    // A hint is a turn like any other in the history.
    shortcut(Qt::Key_Z);
    EXPECT_EQ(Game.Board, before.Board);
    EXPECT_EQ(MoveCount, 2);
    EXPECT_EQ(History.Turns().size(), 3u);
}

// The first game is set up before any plan is made: a hint asked for then
// comes once its plan does, and not at all if the player has turned the
// board in the meantime.
TEST_F(Hint, AskedBeforeItsPlanPlaysOnArrival)
{
    const BoardState before = Game;
    pressKey(Qt::Key_H);
    EXPECT_EQ(MoveCount, 0);
    settleHints();
    EXPECT_EQ(MoveCount, 1);
    ASSERT_EQ(History.Turns().size(), 1u);
    EXPECT_EQ(History.Turns()[0], Solve(before).front());
}

TEST_F(Hint, AskedBeforeItsPlanIsDroppedByTheNextTurn)
{
    pressKey(Qt::Key_H);
    pressKey(Qt::Key_Period);
    settleHints();
    EXPECT_EQ(MoveCount, 1);
    EXPECT_EQ(History.Turns(), (std::vector<Turn> {{0, 0, Direction::Clockwise}}));
}

TEST_F(Hint, RefusedDuringASetUpATurnAndWhileABoxIsOpen)
{
    settleHints();
    WhenIdleUntil(window.get(), [&] {
        if (StartingGame) {
            pressKey(Qt::Key_H);
            return true;
        }
        return false;
    });
    click("sbtnEasy");
    settleHints();
    expectFreshGame(3);

    WhenIdleUntil(window.get(), [&] {
        if (Rotating) {
            pressKey(Qt::Key_H);
            return true;
        }
        return false;
    });
    pressKey(Qt::Key_Period);
    settleHints();
    EXPECT_EQ(MoveCount, 1);

    boxes.onBox = [&](QMessageBox *box) { QTest::keyClick(box, Qt::Key_H); };
    click("sbtnInfo");
    settleHints();
    EXPECT_EQ(MoveCount, 1);
}

TEST_F(Hint, SolvesANewFiveByFiveGame)
{
    WindowShown = false; // the set-up and the turns without their pauses
    click("sbtnHard");
    int presses = 0;
    while (boxes.seen.empty() && presses < 200) {
        hint();
        ++presses;
    }
    EXPECT_TRUE(IsSolved(Game));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_TRUE(boxes.seen[0].text.startsWith("Bravo"));
    EXPECT_EQ(MoveCount, presses);
    EXPECT_LE(presses, 60);
}
