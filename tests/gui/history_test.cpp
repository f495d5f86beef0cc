// Undo, redo, start over and forward to the end: the player's turns of this
// game taken back and made again, by the road of the turn keys.
#include "window_fixture.h"

#include "turn.h"

#include <QKeyEvent>

namespace {

using Rows = std::vector<std::vector<std::int32_t>>;

// The fixture shares its name with the program's global turn history, so its members and tests
// write ::History when they mean the global. Tests store now() after a step and later hand it to
// expectAt() to show that the game came back to that step.
class History : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        show();
    }

    void undo() { shortcut(Qt::Key_Z); }
    void redo() { shortcut(Qt::Key_Y); }
    void startOver() { shortcut(Qt::Key_Home); }
    void forwardToEnd() { shortcut(Qt::Key_End); }
    QString said() const { return LastSentence(window.get()); }

    // What the game must show at rest after each step.
    struct Point {
        Rows board;
        int framePos;
        int moves;
    };
    // The board is copied into the Point, so turns made later leave a stored point as it was.
    Point now() const { return {Game.Board, Game.FramePos, MoveCount}; }
    void expectAt(const Point &p, bool blank = false) const
    {
        EXPECT_EQ(Game.Board, p.board);
        EXPECT_EQ(Game.FramePos, p.framePos);
        EXPECT_EQ(MoveCount, p.moves);
        // Played() counts the turns in force, while Turns() also holds those taken back and still
        // open to redo. After two turns and one undo Played() is 1 and Turns().size() is 2.
        EXPECT_EQ(int(::History.Played()), p.moves);
        EXPECT_EQ(control<QLabel>("stMoves")->text(), QString("Moves :  %1").arg(p.moves));
        expectTilesAtRest(blank);
    }
};

} // namespace

TEST_F(History, UndoAndRedoWalkTheTurnsBothWays)
{
    // Turns from the keys and from the mouse, in several places.
    std::vector<Point> points {now()};
    pressKey(Qt::Key_Period);
    points.push_back(now());
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Less, Qt::ShiftModifier);
    points.push_back(now());
    clickBlock(0, 1, Qt::RightButton);
    points.push_back(now());
    clickBlock(1, 0, Qt::LeftButton);
    points.push_back(now());

    // Called by hand, one tick makes ElapsedSeconds 1. The check at the end finds the same 1, so
    // neither undo nor redo restarts the clock or adds to it.
    window->tmrTimeTimer();
    // With k = 3 the fourth turn goes: the board is that of points[3], but the frame is that of
    // points[4], at the block just turned back.
    for (int k = 3; k >= 0; --k) {
        undo();
        SCOPED_TRACE(k);
        // The frame stands where the undone turn was made.
        expectAt({points[k].board, points[k + 1].framePos, k});
    }
    EXPECT_TRUE(said().startsWith("Took back a clockwise turn. ")) << said().toStdString();
    undo(); // nothing left to take back
    expectAt({points[0].board, points[1].framePos, 0});
    EXPECT_EQ(said(), "Nothing to undo.");

    // Going forward, the frame moves to the block of the turn made again, so each point matches
    // whole, frame included.
    for (int k = 1; k <= 4; ++k) {
        redo();
        SCOPED_TRACE(k);
        expectAt(points[k]);
    }
    EXPECT_TRUE(said().startsWith("Turned counter-clockwise again. ")) << said().toStdString();
    redo(); // nothing left to make again
    expectAt(points[4]);
    EXPECT_EQ(said(), "Nothing to redo.");

    // Every desktop's keys for redo, and the clock untouched by all of it.
    undo();
    undo();
    shortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    expectAt(points[3]);
    shortcut(Qt::Key_R);
    expectAt(points[4]);
    EXPECT_EQ(ElapsedSeconds, 1);
    EXPECT_TRUE(window->tmrTime->isActive());
}

TEST_F(History, ANewTurnAfterAnUndoDropsWhatCouldBeRedone)
{
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Period);
    undo();
    pressKey(Qt::Key_Comma);
    const Point after = now();
    redo();
    expectAt(after);
    // These are the clockwise turn left in force and the new counter-clockwise one. The clockwise
    // turn taken back is gone, so the redo above found nothing.
    EXPECT_EQ(::History.Turns().size(), 2u);
    EXPECT_EQ(::History.Turns().back(), (Turn {0, 0, Direction::CounterClockwise}));
}

TEST_F(History, StartOverAndForwardToEndTakeEveryTurnAtOnce)
{
    const Point start = now();
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Right);
    clickBlock(1, 1, Qt::RightButton);
    pressKey(Qt::Key_Comma);
    const Point end = now();
    window->tmrTimeTimer();

    // The first turn was made where the frame already stood, so start holds for the frame too once
    // every turn is taken back.
    startOver();
    expectAt(start);
    EXPECT_TRUE(said().startsWith("Back to the start, 0 moves. ")) << said().toStdString();
    EXPECT_EQ(ElapsedSeconds, 1);
    EXPECT_TRUE(window->tmrTime->isActive());
    startOver(); // already there
    expectAt(start);
    EXPECT_EQ(said(), "Nothing to undo.");

    redo();
    EXPECT_EQ(MoveCount, 1);
    forwardToEnd();
    expectAt(end);
    EXPECT_TRUE(said().startsWith("Forward to the last turn, 3 moves. ")) << said().toStdString();
    forwardToEnd(); // nothing left
    expectAt(end);
    EXPECT_EQ(said(), "Nothing to redo.");
}

// A redo that solves the board again congratulates again; forward to the
// end checks once, at the end.
TEST_F(History, TheSolvedCheckSeesUndoneAndRedoneTurns)
{
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    ASSERT_EQ(boxes.seen.size(), 1u);
    // Takes back the second of two turns on the ordered board. One clockwise turn remains, which
    // is unsolved and brings no box; the redo solves the board again for box 2.
    undo();
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_FALSE(IsSolved(Game));
    redo();
    EXPECT_EQ(boxes.seen.size(), 2u);
    EXPECT_TRUE(window->tmrSuccess->isActive());
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Period);
    // Goes back over five turns to the ordered board without a box, though a single undo into that
    // board brings one further down.
    startOver();
    EXPECT_EQ(boxes.seen.size(), 2u);
    // The way forward passes the solved board after turn 2, but it ends three clockwise turns away
    // from order, so the count of boxes stays 2.
    forwardToEnd();
    EXPECT_EQ(MoveCount, 5);
    EXPECT_EQ(boxes.seen.size(), 2u);
    undo();
    startOver();
    clickBlock(0, 0, Qt::RightButton);
    clickBlock(0, 0, Qt::LeftButton);
    EXPECT_EQ(boxes.seen.size(), 3u);
    undo();
    undo(); // back into the ordered board play began with
    EXPECT_EQ(boxes.seen.size(), 4u);
    forwardToEnd();
    EXPECT_EQ(boxes.seen.size(), 5u);
    EXPECT_TRUE(IsSolved(Game));
}

TEST_F(History, ANewGameOfAnyKindStartsAnEmptyHistory)
{
    for (const char *sender : {"sbtnNormal", "stTime", "sbtnEasy"}) {
        pressKey(Qt::Key_Period);
        clickBlock(1, 1, Qt::LeftButton);
        if (std::string(sender) == "stTime") {
            QTest::mouseDClick(control(sender), Qt::LeftButton);
        } else {
            click(sender);
        }
        EXPECT_TRUE(::History.Turns().empty()) << sender;
        const Point fresh = now();
        undo();
        startOver();
        forwardToEnd();
        expectAt(fresh, std::string(sender) == "stTime");
    }
}

// Refused, not put off, while a set-up or a turn runs, and kept from the
// game by an open box; a held key acts once.
TEST_F(History, UndoRedoAndClicksHaveTheGuardsOfATurn)
{
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Period);
    undo();
    const auto keys = [&] {
        clickBlock(1, 1, Qt::LeftButton);
        undo();
        redo();
        startOver();
        forwardToEnd();
    };
    // The watcher must be in place before the click, since the set-up runs inside that call. It
    // sends the keys once, at the first sight of StartingGame.
    WhenIdleUntil(window.get(), [&] {
        if (StartingGame) {
            keys();
            return true;
        }
        return false;
    });
    click("sbtnEasy");
    expectFreshGame(3);
    EXPECT_TRUE(::History.Turns().empty());

    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Period);
    undo();
    const Point before = now();
    WhenIdleUntil(window.get(), [&] {
        if (Rotating) {
            keys();
            return true;
        }
        return false;
    });
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(MoveCount, before.moves + 1);
    // The turn taken back gave way to the new one: two turns, both in force. An undo accepted
    // while the turn ran would have changed these counts.
    EXPECT_EQ(::History.Turns().size(), 2u);
    EXPECT_EQ(::History.Played(), 2u);

    const Point beforeBox = now();
    boxes.onBox = [&](QMessageBox *box) {
        // Sent to the native window rather than to the widget, the click takes Qt's road for
        // window events, where an open modal box holds it back.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(BoardLeft + 28, BoardTop + 28));
        for (Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Home}) {
            QTest::keyClick(box, key, Qt::ControlModifier);
        }
    };
    click("sbtnInfo");
    ASSERT_EQ(boxes.seen.size(), 1u);
    expectAt(beforeBox);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A held key sends one real press and then pairs marked as repeats. Just the press may undo,
    // from 2 moves to 1; were the repeats obeyed, the count would reach 0.
    QTest::keyPress(window.get(), Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) {
        QTest::simulateEvent(window.get(), true, Qt::Key_Z, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(window.get(), false, Qt::Key_Z, Qt::ControlModifier, QString(), true);
    }
    QTest::keyRelease(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MoveCount, beforeBox.moves - 1);
}
