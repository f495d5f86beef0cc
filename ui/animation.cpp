#include "animation.h"

#include "MainU.h"
#include "tile.h"
#include "tiles.h"
#include "windowlook.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QColor AnimationLightColor(0x92, 0x9C, 0xC2);
const QColor AnimationDarkColor(0x4E, 0x5E, 0x8B);

struct Offset {
    int dx;
    int dy;
};

// Per direction, per step 1..4, per corner (top-left, top-right,
// bottom-left, bottom-right): how far each tile slides. Steps 1 to 3 carry a
// tile 24 of the 32 pixels towards its number's new cell along a slight
// curve; step 4 undoes their sum, so every tile ends on its own cell.
constexpr Offset CounterClockwiseMoves[4][4] = {
    {{+2, +8}, {-8, +2}, {+8, -2}, {-2, -8}},
    {{+2, +8}, {-8, +2}, {+8, -2}, {-2, -8}},
    {{-2, +8}, {-8, -2}, {+8, +2}, {+2, -8}},
    {{-2, -24}, {+24, -2}, {-24, +2}, {+2, +24}},
};
constexpr Offset ClockwiseMoves[4][4] = {
    {{+8, +2}, {-2, +8}, {+2, -8}, {-8, -2}},
    {{+8, +2}, {-2, +8}, {+2, -8}, {-8, -2}},
    {{+8, -2}, {+2, +8}, {-2, -8}, {-8, +2}},
    {{-24, -2}, {+2, -24}, {-2, +24}, {+24, +2}},
};

// The four tiles' text colour in animation steps 1 to 4.
const QColor StepColors[4] = {AnimationLightColor, AnimationDarkColor, AnimationLightColor, RestColor};

// Each of steps 1 to 3 swings the block a quarter of its quarter turn, as
// far as the slides carry the tiles of a 2 x 2 block; step 4 sets every
// tile back on its own cell, upright as its facing is.
void SwingFrameTiles(const QWidget *window, const BoardState &board, int step, int direction)
{
    const int n = board.Kind.Block, width = board.Kind.Width;
    const int top = FrameRow(board), left = FrameCol(board);
    const qreal degrees = step < 4 ? (direction == KeyComma ? -22.5 : 22.5) * step : 0;
    const qreal turn = qDegreesToRadians(degrees);
    // Screen pixels grow downwards, so a positive angle turns clockwise.
    const qreal middle = (n - 1) * TilePitch / 2.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            Tile *tile = TileAt(window, (top + i) * width + left + j + 1);
            if (!tile) {
                continue;
            }
            const qreal x = j * TilePitch - middle, y = i * TilePitch - middle;
            const qreal turnedX = x * std::cos(turn) - y * std::sin(turn);
            const qreal turnedY = x * std::sin(turn) + y * std::cos(turn);
            SetTextColor(tile, StepColors[step - 1]);
            tile->move(BoardLeft + left * TilePitch + qRound(middle + turnedX),
                       BoardTop + top * TilePitch + qRound(middle + turnedY));
            tile->setTurnAngle(board.Kind.Orientable ? degrees : 0);
        }
    }
}

} // namespace

void MoveFrameTiles(const QWidget *window, const BoardState &board, int step, int direction)
{
    if (board.Kind.Block != 2 || board.Kind.Orientable) {
        SwingFrameTiles(window, board, step, direction);
        return;
    }
    const auto &moves = direction == KeyComma ? CounterClockwiseMoves : ClockwiseMoves;
    const int n = board.BoardSize;
    const int corners[4] = {board.FramePos, board.FramePos + 1, board.FramePos + n, board.FramePos + n + 1};
    for (QObject *component : window->children()) {
        const int tag = Tag(component);
        const int *corner = std::find(std::begin(corners), std::end(corners), tag);
        auto *tile = qobject_cast<Tile *>(component);
        if (corner == std::end(corners) || !tile) {
            continue;
        }
        const Offset offset = moves[step - 1][corner - corners];
        SetTextColor(tile, StepColors[step - 1]);
        tile->move(tile->x() + offset.dx, tile->y());
        tile->move(tile->x(), tile->y() + offset.dy);
    }
}
