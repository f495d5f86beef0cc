#include "boardmouse.h"

BoardGeometry GeometryOf(const BoardState &s, int left, int top)
{
    BoardGeometry board {left, top, s.Kind.Width};
    board.Height = s.Kind.Height;
    board.Block = s.Kind.Block;
    return board;
}

std::optional<Turn> TurnAtClick(const BoardGeometry &board, QPoint pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return std::nullopt;
    }
    return TurnAtPoint(board, pos.x(), pos.y(),
                       button == Qt::LeftButton ? Direction::CounterClockwise : Direction::Clockwise);
}

bool NearBoard(const BoardGeometry &board, QPoint pos)
{
    // The frame stands 4 pixels out; a click that misses it by as much again
    // is still aimed at the board.
    constexpr int Margin = 8;
    const int width = (board.Size - 1) * board.Pitch + board.TileSize;
    const int height = ((board.Height > 0 ? board.Height : board.Size) - 1) * board.Pitch + board.TileSize;
    const int x = pos.x() - board.Left, y = pos.y() - board.Top;
    return x >= -Margin && y >= -Margin && x < width + Margin && y < height + Margin;
}
