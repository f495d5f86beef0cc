// Where a press lands on boards of every shape and block: an even block by
// the corner where its tiles meet, an odd one by its centre tile.
#include "boardhit.h"

#include <gtest/gtest.h>

namespace {

struct Press {
    int width, height, block;
    int x, y;     // from the first tile's top-left pixel
    int row, col; // the block that turns, or -1 for none
};

// Tiles are 25 pixels at a pitch of 32: tile k spans 32k to 32k + 24, and
// the corner after it lies at 32k + 28.
const Press Presses[] = {
    // A 3 x 3 block turns round its centre tile: the tile under the press,
    // a gap counting with the tile before it.
    {4, 4, 3, 32 + 12, 32 + 12, 0, 0},
    {4, 4, 3, 64 + 12, 64 + 12, 1, 1},
    {4, 4, 3, 64 + 28, 32 + 5, 0, 1},
    {5, 5, 3, 64, 64, 1, 1},
    {5, 5, 3, 95, 127, 2, 1},
    // Near the edges, the nearest block.
    {4, 4, 3, 0, 0, 0, 0},
    {4, 4, 3, 120, 120, 1, 1},
    {7, 5, 3, 200, 10, 0, 4},
    // A 4 x 4 block turns round the corner after its second tile.
    {6, 6, 4, 28 + 32, 28 + 32, 0, 0},
    {6, 6, 4, 28 + 64, 28 + 96, 2, 1},
    {6, 6, 4, 28 + 64 + 16, 28, 0, 1}, // as far from two corners: the one to the left
    {6, 6, 4, 28 + 64 + 17, 28, 0, 2},
    {6, 6, 4, 184, 184, 2, 2},
    // A 2 x 2 block on a board that is not square: as on the square ones.
    {5, 3, 2, 28 + 96, 28 + 32, 1, 3},
    {2, 3, 2, 10, 70, 1, 0},
    // Beside the tiles.
    {4, 3, 2, 121, 40, -1, -1},
    {4, 3, 2, 40, 89, -1, -1},
    {3, 5, 3, -1, 0, -1, -1},
};

TEST(BoardHit, APressTurnsTheBlockItsRuleNames)
{
    for (const Press &p : Presses) {
        SCOPED_TRACE(testing::Message() << p.width << "x" << p.height << "b" << p.block << " at " << p.x << "," << p.y);
        BoardGeometry board {100, 50, p.width};
        board.Height = p.height;
        board.Block = p.block;
        const std::optional<Turn> turn = TurnAtPoint(board, 100 + p.x, 50 + p.y, Direction::Clockwise);
        if (p.row < 0) {
            EXPECT_FALSE(turn);
            continue;
        }
        ASSERT_TRUE(turn);
        EXPECT_EQ(turn->Row, p.row);
        EXPECT_EQ(turn->Col, p.col);
    }
}

} // namespace
