// The mouse on the board: a click turns the block whose centre lies nearest,
// left counter-clockwise and right clockwise, by the road of the turn keys.
#include "window_fixture.h"

#include "turn.h"

#include <cstdlib>
#include <string>

namespace {

struct Click {
    int size;
    QPoint at; // from the first tile's top-left pixel
    Qt::MouseButton button;
    int row, col; // the block expected to turn, or -1 for none
};

// On a 3 x 3 board the tiles span 0..88; the corners where four tiles meet
// lie at 28 and 60, in the middle of the gaps.
const Click Clicks[] = {
    {3, {28, 28}, Qt::LeftButton, 0, 0},  // the corner between the first four tiles
    {3, {60, 60}, Qt::RightButton, 1, 1}, // the corner between the last four
    {3, {12, 12}, Qt::LeftButton, 0, 0},  // tile centres
    {3, {76, 12}, Qt::RightButton, 0, 1},
    {3, {12, 76}, Qt::LeftButton, 1, 0},
    {3, {76, 76}, Qt::LeftButton, 1, 1},
    {3, {44, 44}, Qt::RightButton, 0, 0}, // the middle tile, as far from all four: up and left
    {3, {44, 45}, Qt::RightButton, 1, 0}, // a pixel lower: the blocks below are nearer
    {3, {45, 44}, Qt::RightButton, 0, 1},
    {3, {0, 0}, Qt::LeftButton, 0, 0}, // the board's corners and edges
    {3, {88, 0}, Qt::LeftButton, 0, 1},
    {3, {0, 88}, Qt::RightButton, 1, 0},
    {3, {88, 88}, Qt::RightButton, 1, 1},
    {3, {40, 0}, Qt::LeftButton, 0, 0},
    {3, {88, 50}, Qt::LeftButton, 1, 1},
    {3, {26, 26}, Qt::LeftButton, 0, 0},   // in a gap between tiles
    {3, {-1, 40}, Qt::LeftButton, -1, -1}, // beside the tiles
    {3, {89, 40}, Qt::RightButton, -1, -1},
    {3, {40, -1}, Qt::LeftButton, -1, -1},
    {3, {40, 89}, Qt::LeftButton, -1, -1},
    {3, {-4, -4}, Qt::LeftButton, -1, -1}, // on the frame's outline, outside the tiles
    {3, {28, 28}, Qt::MiddleButton, -1, -1},
    {5, {28 + 3 * 32, 28 + 2 * 32}, Qt::LeftButton, 2, 3},
    {5, {152, 152}, Qt::RightButton, 3, 3}, // the last tile's last pixel
    {5, {153, 10}, Qt::RightButton, -1, -1},
    {4, {60, 92}, Qt::LeftButton, 2, 1},
};

class BoardClick : public WindowTest, public ::testing::WithParamInterface<Click>
{
};

} // namespace

TEST_P(BoardClick, TurnsTheNearestBlockAsTheKeysWould)
{
    const Click &c = GetParam();
    show();
    click(c.size == 3 ? "sbtnEasy" : c.size == 4 ? "sbtnNormal" : "sbtnHard");
    BoardState expected = Game;
    QTest::mouseClick(window.get(), c.button, Qt::NoModifier, QPoint(BoardLeft, BoardTop) + c.at);
    if (c.row < 0) {
        EXPECT_EQ(Game.Board, expected.Board);
        EXPECT_EQ(Game.FramePos, 1);
        EXPECT_EQ(MoveCount, 0);
        EXPECT_TRUE(History.Turns().empty());
        return;
    }
    const Turn turn {c.row, c.col, c.button == Qt::LeftButton ? Direction::CounterClockwise : Direction::Clockwise};
    ApplyTurn(expected, turn);
    EXPECT_EQ(Game.Board, expected.Board);
    EXPECT_EQ(Game.FramePos, expected.FramePos);
    EXPECT_EQ(MoveCount, 1);
    EXPECT_EQ(History.Turns(), std::vector<Turn> {turn});
    expectTilesAtRest();
}

INSTANTIATE_TEST_SUITE_P(Points, BoardClick, ::testing::ValuesIn(Clicks), [](const auto &info) {
    const Click &c = info.param;
    const auto coordinate = [](int v) { return (v < 0 ? "minus" : "") + std::to_string(std::abs(v)); };
    const char *button = c.button == Qt::LeftButton ? "left" : c.button == Qt::RightButton ? "right" : "middle";
    return std::to_string(c.size) + "x" + std::to_string(c.size) + "_at_" + coordinate(c.at.x()) + "_"
        + coordinate(c.at.y()) + "_" + button;
});

TEST_F(WindowTest, LeftAndRightClickOnTheFirstCornerOfTheOrderedBoard)
{
    show();
    const struct {
        Qt::MouseButton button;
        std::vector<std::vector<std::int32_t>> board;
        QString said;
    } cases[] = {
        {Qt::LeftButton, {{2, 5, 3}, {1, 4, 6}, {7, 8, 9}}, "Turned counter-clockwise. "},
        {Qt::RightButton, {{4, 1, 3}, {5, 2, 6}, {7, 8, 9}}, "Turned clockwise. "},
    };
    for (const auto &c : cases) {
        QTest::mouseDClick(control("stTime"), Qt::LeftButton);
        pressKey(Qt::Key_Right);
        QTest::mouseClick(window.get(), c.button, Qt::NoModifier, QPoint(BoardLeft + 28, BoardTop + 28));
        EXPECT_EQ(Game.Board, c.board);
        EXPECT_EQ(Game.FramePos, 1);
        EXPECT_EQ(MoveCount, 1);
        EXPECT_TRUE(LastSentence(window.get()).startsWith(c.said)) << LastSentence(window.get()).toStdString();
        expectTilesAtRest();
        const std::size_t boxesBefore = boxes.seen.size();
        shortcut(Qt::Key_Z);
        EXPECT_EQ(Game.Board, (std::vector<std::vector<std::int32_t>> {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
        EXPECT_EQ(MoveCount, 0);
        // Taken back into order: the solved check congratulates, as after any turn.
        EXPECT_EQ(boxes.seen.size(), boxesBefore + 1);
    }
}

// Nothing else of the window answers the mouse: a click on the displays or
// beside the board turns nothing, and the time's double-click still lays
// out an ordered board.
TEST_F(WindowTest, ClicksOffTheBoardTurnNothing)
{
    show();
    const auto board = Game.Board;
    for (const char *name : {"stMoves", "stTime", "shpTop"}) {
        QTest::mouseClick(control(name), Qt::LeftButton);
        QTest::mouseClick(control(name), Qt::RightButton);
    }
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 120));
    EXPECT_EQ(Game.Board, board);
    EXPECT_EQ(MoveCount, 0);
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    EXPECT_TRUE(IsSolved(Game));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(window->hasMouseTracking());
}
