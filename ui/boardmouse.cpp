#include "boardmouse.h"

std::optional<Turn> TurnAtClick(const BoardGeometry &board, QPoint pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return std::nullopt;
    }
    return TurnAtPoint(board, pos.x(), pos.y(),
                       button == Qt::LeftButton ? Direction::CounterClockwise : Direction::Clockwise);
}
