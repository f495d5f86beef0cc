/*
 * Checks and reverses turns, maps them to keys and back, and plays one on a board by placing the
 * frame and then rotating what it marks.
 */
#include "turn.h"

Turn Reversed(const Turn &t)
{
    return {t.Row, t.Col, t.Dir == Direction::Clockwise ? Direction::CounterClockwise : Direction::Clockwise};
}

bool FitsBoard(const Turn &t, int n)
{
    return FitsBoard(t, SquareVariant(n));
}

bool FitsBoard(const Turn &t, const Variant &v)
{
    return t.Row >= 0 && t.Col >= 0 && t.Row < BlockRows(v) && t.Col < BlockColumns(v);
}

int KeyCodeOf(Direction d)
{
    return d == Direction::Clockwise ? KeyPeriod : KeyComma;
}

Direction DirectionOfKey(int keyCode)
{
    return keyCode == KeyComma ? Direction::CounterClockwise : Direction::Clockwise;
}

void PlaceFrame(BoardState &s, int row, int col)
{
    // Counted from 1: row 1, column 2 at BoardSize 4 gives 7.
    s.FramePos = row * s.BoardSize + col + 1;
}

void ApplyTurn(BoardState &s, const Turn &t)
{
    // The rotations take no position, so the frame has to stand on t's block first.
    PlaceFrame(s, t.Row, t.Col);
    if (t.Dir == Direction::Clockwise) {
        RotateClockwise(s);
    } else {
        RotateCounterClockwise(s);
    }
}
