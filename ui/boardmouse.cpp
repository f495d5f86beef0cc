#include "boardmouse.h"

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

std::optional<Turn> TurnAtClick(const BoardGeometry &board, QPoint pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return std::nullopt;
    }
    const int extent = (board.Size - 1) * board.Pitch + board.TileSize;
    const int x = pos.x() - board.Left, y = pos.y() - board.Top;
    if (x < 0 || y < 0 || x >= extent || y >= extent) {
        return std::nullopt;
    }
    return Turn {NearestBlock(board, y), NearestBlock(board, x),
                 button == Qt::LeftButton ? Direction::CounterClockwise : Direction::Clockwise};
}

bool NearBoard(const BoardGeometry &board, QPoint pos)
{
    // The frame stands 4 pixels out; a click that misses it by as much again
    // is still aimed at the board.
    constexpr int Margin = 8;
    const int extent = (board.Size - 1) * board.Pitch + board.TileSize;
    const int x = pos.x() - board.Left, y = pos.y() - board.Top;
    return x >= -Margin && y >= -Margin && x < extent + Margin && y < extent + Margin;
}
