#include "boardhit.h"

#include <algorithm>

namespace {

// The nearest block along one axis. The corner between tiles k and k + 1
// lies in the middle of the gap between them; a click exactly between two
// corners, on a tile's middle pixel, takes the block above or to the left.
int NearestBlock(const BoardGeometry &board, int offset)
{
    const int gapMiddle = board.TileSize + (board.Pitch - board.TileSize) / 2;
    const int half = board.Pitch / 2;
    // Left of the first corner the division rounds towards it, to block 0.
    const int block = (offset - gapMiddle + half - 1) / board.Pitch;
    return std::clamp(block, 0, board.Size - 2);
}

} // namespace

std::optional<Turn> TurnAtPoint(const BoardGeometry &board, int x, int y, Direction dir)
{
    const int extent = (board.Size - 1) * board.Pitch + board.TileSize;
    x -= board.Left;
    y -= board.Top;
    if (x < 0 || y < 0 || x >= extent || y >= extent) {
        return std::nullopt;
    }
    return Turn {NearestBlock(board, y), NearestBlock(board, x), dir};
}
