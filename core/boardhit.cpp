#include "boardhit.h"

#include <algorithm>

namespace {

// The nearest block along one axis of cells tiles, by even blocks' rule.
// The corner between tiles k and k + 1 lies in the middle of the gap
// between them; a click exactly between two corners, on a tile's middle
// pixel, takes the block above or to the left.
int NearestEvenBlock(const BoardGeometry &board, int cells, int offset)
{
    const int gapMiddle = board.TileSize + (board.Pitch - board.TileSize) / 2;
    const int half = board.Pitch / 2;
    // The first block's centre is the corner after its first half.
    const int firstCentre = gapMiddle + (board.Block / 2 - 1) * board.Pitch;
    // Left of the first centre the division rounds towards it, to block 0.
    const int block = (offset - firstCentre + half - 1) / board.Pitch;
    return std::clamp(block, 0, cells - board.Block);
}

// The block whose centre tile holds the click, a tile owning the gap after
// it; near the edges the nearest block.
int NearestOddBlock(const BoardGeometry &board, int cells, int offset)
{
    return std::clamp(offset / board.Pitch - board.Block / 2, 0, cells - board.Block);
}

} // namespace

std::optional<Turn> TurnAtPoint(const BoardGeometry &board, int x, int y, Direction dir)
{
    const int rows = board.Height > 0 ? board.Height : board.Size;
    const int width = (board.Size - 1) * board.Pitch + board.TileSize;
    const int height = (rows - 1) * board.Pitch + board.TileSize;
    x -= board.Left;
    y -= board.Top;
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return std::nullopt;
    }
    const auto nearest = board.Block % 2 == 0 ? NearestEvenBlock : NearestOddBlock;
    return Turn {nearest(board, rows, y), nearest(board, board.Size, x), dir};
}
