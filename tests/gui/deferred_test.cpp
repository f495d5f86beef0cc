#include "window_fixture.h"

// A new game asked for while a player's rotation is animated waits for the
// rotation to finish, then starts whole: no tile is left off its cell.
class DeferredNewGame : public WindowTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DeferredNewGame, StartsAfterTheRotation)
{
    const bool byDoubleClick = GetParam();
    show();
    bool asked = false;
    WhenIdleUntil(window.get(), [&] {
        if (!Rotating) {
            return false;
        }
        if (byDoubleClick) {
            QTest::mouseDClick(control("stTime"), Qt::LeftButton);
        } else {
            click("sbtnNormal");
        }
        asked = true;
        EXPECT_TRUE(Rotating) << "the new game must not start inside the animation";
        return true;
    });
    pressKey(Qt::Key_Period);
    ASSERT_TRUE(asked);
    EXPECT_EQ(Game.BoardSize, byDoubleClick ? 3 : 4);
    EXPECT_EQ(MoveCount, 0);
    EXPECT_EQ(IsSolved(Game), byDoubleClick);
    EXPECT_FALSE(Rotating);
    EXPECT_FALSE(StartingGame);
    EXPECT_TRUE(boxes.seen.empty());
    expectTilesAtRest(byDoubleClick);
}

INSTANTIATE_TEST_SUITE_P(Requests, DeferredNewGame, ::testing::Values(false, true));

// Closing in the middle of an operation hides nothing until it is over.
class DeferredClose : public WindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(DeferredClose, WaitsForTheRunningOperation)
{
    enum { Reveal, Tour, Animation };
    const int during = GetParam();
    show();
    bool closedEarly = false;
    bool asked = false;
    WhenIdleUntil(window.get(), [&] {
        const bool now = during == Reveal ? StartingGame && !Rotating
            : during == Tour              ? StartingGame && Rotating
                                          : Rotating && !StartingGame;
        if (!now) {
            return false;
        }
        window->close();
        asked = true;
        closedEarly = !window->isVisible();
        return true;
    });
    if (during == Animation) {
        pressKey(Qt::Key_Comma);
    } else {
        click("sbtnHard");
    }
    ASSERT_TRUE(asked);
    EXPECT_FALSE(closedEarly);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(StartingGame);
    EXPECT_FALSE(Rotating);
    EXPECT_TRUE(boardIsPermutation());
    expectTilesAtRest();
}

INSTANTIATE_TEST_SUITE_P(Operations, DeferredClose, ::testing::Values(0, 1, 2));

TEST_F(WindowTest, CloseWhenIdleClosesAtOnce)
{
    show();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

// A size button put off during a rotation that ends in a solution, and a
// second one pressed as the congratulation closes: the second one's game
// is the one the player gets, not the earlier request played after it.
TEST_F(WindowTest, NewerNewGameReplacesTheDeferredOne)
{
    show();
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Period);
    WhenIdleUntil(window.get(), [&] {
        if (Rotating) {
            click("sbtnHard");
            return true;
        }
        return false;
    });
    boxes.onBox = [&](QMessageBox *box) {
        box->button(QMessageBox::Ok)->click();
        click("sbtnNormal");
    };
    pressKey(Qt::Key_Comma);
    ASSERT_EQ(boxes.seen.size(), 1u);
    expectFreshGame(4);
}
