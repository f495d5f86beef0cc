/*
 * Plays the real window through simulated keys and clicks, then compares the shared game state
 * (Game, MoveCount, Rotating, StartingGame) and the widgets with what should have come of it.
 * Expected boards come from turning a copy of Game taken before the key. pressKey and click return
 * once the turn or set-up is over, so a test that must act in the middle first hands WhenIdleUntil
 * a callback, which runs during the event loop passes of that operation until it returns true.
 */
#include "window_fixture.h"

#include <QKeyEvent>

#include <memory>

namespace {

// A key with the board function it should amount to; rotate works on a copy, so the expected board
// owes nothing to the window.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    void (*rotate)(BoardState &);
};

} // namespace

TEST_F(WindowTest, RotationKeysTurnBoardAndCountMoves)
{
    show();
    const Key keys[] = {
        {Qt::Key_Comma, Qt::NoModifier, RotateCounterClockwise},
        {Qt::Key_Less, Qt::ShiftModifier, RotateCounterClockwise},
        {Qt::Key_Period, Qt::NoModifier, RotateClockwise},
        {Qt::Key_Greater, Qt::ShiftModifier, RotateClockwise},
        {Qt::Key_Period, Qt::AltModifier, RotateClockwise},
    };
    int moves = 0;
    // Moves the frame off its starting block to row 1, column 1, counted from 0: FramePos is 1 * 3
    // + 1 + 1 = 5.
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    for (const Key &k : keys) {
        BoardState expected = Game;
        k.rotate(expected);
        pressKey(k.key, k.modifiers);
        EXPECT_EQ(Game.Board, expected.Board) << "key " << k.key;
        EXPECT_EQ(MoveCount, ++moves);
        EXPECT_EQ(control<QLabel>("stMoves")->text(), QString("Moves :  %1").arg(moves));
        EXPECT_FALSE(Rotating);
        expectTilesAtRest();
    }
}

TEST_F(WindowTest, OtherAndRepeatedKeysDoNothing)
{
    const auto before = Game.Board;
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_F1, Qt::Key_Minus}) {
        pressKey(key);
    }
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Period, Qt::Key_Escape}) {
        // The last argument marks the event as auto-repeat, as a held key produces it. There is
        // one key each for moving, turning and minimising.
        QKeyEvent repeat(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window.get(), &repeat);
    }
    EXPECT_EQ(Game.Board, before);
    EXPECT_EQ(Game.FramePos, 1);
    EXPECT_EQ(MoveCount, 0);
    EXPECT_FALSE(window->isMinimized());
}

class FrameOnEverySize : public WindowTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(FrameOnEverySize, ArrowKeysMoveFrameWithinBounds)
{
    click(GetParam());
    const int n = Game.BoardSize;
    const auto board = Game.Board;
    const struct {
        Qt::Key key;
        int dRow, dCol;
    } legs[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Down, 1, 0}, {Qt::Key_Left, 0, -1}, {Qt::Key_Up, -1, 0}};
    for (const auto &leg : legs) {
        // One press more than the board allows: the last one is refused.
        for (int i = 0; i < n - 1; ++i) {
            const int row = FrameRow(Game), col = FrameCol(Game);
            pressKey(leg.key);
            // The frame covers two cells, so it can take n - 2 steps along a side. With n = 4,
            // presses 0 and 1 move it and press 2 leaves it in place.
            const bool moves = i < n - 2;
            EXPECT_EQ(FrameRow(Game), moves ? row + leg.dRow : row);
            EXPECT_EQ(FrameCol(Game), moves ? col + leg.dCol : col);
            EXPECT_EQ(frame()->pos(), framePosition());
        }
    }
    EXPECT_EQ(Game.FramePos, 1);
    EXPECT_EQ(Game.Board, board);
    EXPECT_EQ(MoveCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameOnEverySize, ::testing::Values("sbtnEasy", "sbtnNormal", "sbtnHard"));

class SizeButton : public WindowTest, public ::testing::WithParamInterface<std::pair<const char *, int>>
{
};

TEST_P(SizeButton, StartsFreshGameOfItsSize)
{
    show();
    // Leaves a moved frame, a counted move and a clock tick behind, so that the new game has
    // something to reset. Calling the timer's handler stands in for a second of waiting.
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Period);
    window->tmrTimeTimer();
    ASSERT_EQ(MoveCount, 1);

    const auto [button, n] = GetParam();
    click(button);
    expectFreshGame(n);

    // The last block of the board: a rotation there rewrites every caption.
    for (int i = 0; i < n - 2; ++i) {
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Down);
    }
    BoardState expected = Game;
    RotateCounterClockwise(expected);
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(Game.Board, expected.Board);
    expectTilesAtRest();
}

INSTANTIATE_TEST_SUITE_P(Buttons, SizeButton,
                         ::testing::Values(std::pair {"sbtnEasy", 3}, std::pair {"sbtnNormal", 4},
                                           std::pair {"sbtnHard", 5}));

TEST_F(WindowTest, DoubleClickOnTimeLaysOutBlankOrderedBoard)
{
    show();
    click("sbtnNormal");
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    EXPECT_EQ(Game.BoardSize, 3);
    EXPECT_TRUE(IsSolved(Game));
    EXPECT_EQ(MoveCount, 0);
    EXPECT_TRUE(window->tmrTime->isActive());
    expectTilesAtRest(true);

    // The first rotation shows every number.
    pressKey(Qt::Key_Period);
    expectTilesAtRest();
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(WindowTest, KeysDuringSetUpAndAnimationAreDropped)
{
    show();
    // Releases every command key at each pass of the event loop while busy
    // holds; the count tells how many passes there were.
    const auto pressEverythingWhile = [this](bool (*busy)()) {
        // Shared with the callback, which goes on running after this lambda has returned; for the
        // same reason busy is captured by value.
        auto passes = std::make_shared<int>(0);
        WhenIdleUntil(window.get(), [this, busy, passes] {
            if (busy()) {
                ++*passes;
                for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Comma, Qt::Key_Period, Qt::Key_Escape}) {
                    pressKey(key);
                }
            }
            // Stays on until busy has been seen and is over; without the count it would end on a
            // pass before the operation starts.
            return !busy() && *passes > 0;
        });
        return passes;
    };

    const auto seenDuringSetUp = pressEverythingWhile([] { return StartingGame; });
    click("sbtnNormal");
    EXPECT_GT(*seenDuringSetUp, 10);
    EXPECT_EQ(Game.FramePos, 1);
    EXPECT_EQ(MoveCount, 0);
    EXPECT_FALSE(window->isMinimized());
    expectTilesAtRest();

    BoardState expected = Game;
    RotateClockwise(expected);
    const auto seenDuringAnimation = pressEverythingWhile([] { return Rotating; });
    pressKey(Qt::Key_Period);
    // One pass for each of the three steps of a turn, while the passes of a set-up are only
    // bounded from below.
    EXPECT_EQ(*seenDuringAnimation, 3);
    EXPECT_EQ(Game.Board, expected.Board);
    EXPECT_EQ(Game.FramePos, 1);
    EXPECT_EQ(MoveCount, 1);
    EXPECT_FALSE(window->isMinimized());
    expectTilesAtRest();
}

TEST_F(WindowTest, NewGameDuringSetUpIsRefused)
{
    show();
    // Asks for 4 by 4 and then 3 by 3, once, inside the set-up of a 5 by 5 game. Size 5 at the end
    // shows that both were dropped, not put off.
    WhenIdleUntil(window.get(), [&] {
        if (StartingGame) {
            click("sbtnNormal");
            QTest::mouseDClick(control("stTime"), Qt::LeftButton);
            return true;
        }
        return false;
    });
    click("sbtnHard");
    EXPECT_EQ(Game.BoardSize, 5);
    EXPECT_TRUE(boardIsPermutation());
    expectTilesAtRest();
}

// The tour plays its rotations as internal commands: the four frame tiles
// take the step colours and slide along their curves, then rest again.
TEST_F(WindowTest, AnimationStepsTintAndSlideTheFrameTiles)
{
    show();
    const struct {
        Qt::Key key;
        // Pixel offsets of the top left tile from its home cell, one for each step.
        // Counter-clockwise it goes down, bulging 4 pixels to the right half way; clockwise swaps
        // x and y.
        QPoint topLeftPath[3];
    } cases[] = {
        {Qt::Key_Comma, {{2, 8}, {4, 16}, {2, 24}}},
        {Qt::Key_Period, {{8, 2}, {16, 4}, {24, 2}}},
    };
    for (const auto &c : cases) {
        std::vector<QColor> colors;
        std::vector<QPoint> path;
        WhenIdleUntil(window.get(), [&] {
            Tile *topLeft = tileAt(Game.FramePos);
            const QPoint offset = topLeft->pos() - cellPosition(Game.FramePos);
            // Records a step once, however many passes see the tile at the same offset.
            if (Rotating && (path.empty() || path.back() != offset)) {
                colors.push_back(topLeft->palette().color(QPalette::WindowText));
                path.push_back(offset);
                // The rest of the frame on a board 3 wide: right, below and diagonal, which are
                // cells 2, 4 and 5 when FramePos is 1.
                for (int t : {Game.FramePos + 1, Game.FramePos + 3, Game.FramePos + 4}) {
                    EXPECT_EQ(tileAt(t)->palette().color(QPalette::WindowText), colors.back());
                }
            }
            return !Rotating && !colors.empty();
        });
        pressKey(c.key);
        EXPECT_EQ(colors,
                  (std::vector<QColor> {QColor(0x92, 0x9C, 0xC2), QColor(0x4E, 0x5E, 0x8B), QColor(0x92, 0x9C, 0xC2)}));
        EXPECT_EQ(path, (std::vector<QPoint>(std::begin(c.topLeftPath), std::end(c.topLeftPath))));
        expectTilesAtRest();
    }
}

TEST_F(WindowTest, EscapeMinimises)
{
    show();
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(window->isMinimized());
}

// A person holds Escape for a moment: the box closes on the press, and the
// release arrives at the game once the box is gone.
TEST_F(WindowTest, EscapeThatClosesABoxLeavesTheGameOnScreen)
{
    show();
    boxes.onBox = [&](QMessageBox *box) {
        QTest::keyPress(box, Qt::Key_Escape);
        // Posted rather than sent, so that it waits in the queue behind the press; Qt deletes a
        // posted event itself.
        QCoreApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    };
    click("sbtnInfo");
    // A turn and its opposite solve the ordered board, which opens the second box.
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_TRUE(boxes.seen[1].text.startsWith("Bravo"));
    EXPECT_FALSE(window->isMinimized());

    // Keys whose press went elsewhere do nothing, whatever they are.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Right, Qt::Key_Period}) {
        QTest::keyRelease(window.get(), key);
    }
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(Game.FramePos, 1);
    EXPECT_EQ(MoveCount, 2);

    // With no box open, Escape still minimises, on its release.
    QTest::keyPress(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isMinimized());
    QTest::keyRelease(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isMinimized());
}

// Shift let go before the comma: "<" goes down, "," comes up.
TEST_F(WindowTest, TurnKeyActsWhenShiftIsLetGoFirst)
{
    QTest::keyPress(window.get(), Qt::Key_Less, Qt::ShiftModifier);
    // The release carries another key code than the press, yet it has to complete the same
    // command: one move, not none.
    QTest::keyRelease(window.get(), Qt::Key_Comma);
    EXPECT_EQ(MoveCount, 1);
}

TEST_F(WindowTest, SizeButtonKeepsKeyboardFocus)
{
    show();
    window->activateWindow();
    // Activation arrives through the event loop, and the focus can only be compared after it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), window.get());
    click("sbtnEasy");
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    // Tab would normally pass the focus on to another control; here it has to stay with the
    // window.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.get());
    // Once a message box has come and gone, the window takes the keys again.
    click("sbtnInfo");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), window.get());
    // Through the platform window, as a real key press would come.
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    // One step right from block 1 proves that the key reached the game.
    EXPECT_EQ(Game.FramePos, 2);
}
