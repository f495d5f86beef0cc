/*
 * Works on a BoardState its caller owns, with the frame kept as one number counted from 1, from
 * which row and column are worked out whenever needed. The moves stop at the edges, and the
 * rotations rely on that: they use the cells right of and below the frame's corner without
 * checking. Set the size with ResetToOrder before loading other numbers.
 */
#include "board.h"

#include <cstddef>

int FrameRow(const BoardState &s)
{
    return s.FramePos / s.BoardSize;
}

int FrameCol(const BoardState &s)
{
    // The frame's corner is never in the last column, so the remainder is at least 1. On a 3 x 3
    // board 5 gives row 1, column 1.
    return s.FramePos % s.BoardSize - 1;
}

void ResetToOrder(BoardState &s, int n)
{
    s.BoardSize = n;
    s.Board.assign(n, std::vector<std::int32_t>(n));
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            s.Board[r][c] = r * n + c + 1;
        }
    }
    s.FramePos = 1;
}

void LoadFromList(BoardState &s, const std::vector<std::int32_t> &list)
{
    const int n = s.BoardSize;
    s.Board.assign(n, std::vector<std::int32_t>(n));
    // Numbers beyond the board are ignored, and cells without one stay 0. The frame is not moved.
    for (std::size_t k = 0; k < list.size() && k < std::size_t(n * n); ++k) {
        s.Board[k / n][k % n] = list[k];
    }
}

bool MoveFrameLeft(BoardState &s)
{
    if (FrameCol(s) < 1) {
        return false;
    }
    s.FramePos -= 1;
    return true;
}

bool MoveFrameRight(BoardState &s)
{
    // The frame is two cells wide, so its last column is BoardSize - 2.
    if (FrameCol(s) > s.BoardSize - 3) {
        return false;
    }
    s.FramePos += 1;
    return true;
}

bool MoveFrameUp(BoardState &s)
{
    if (FrameRow(s) < 1) {
        return false;
    }
    s.FramePos -= s.BoardSize;
    return true;
}

bool MoveFrameDown(BoardState &s)
{
    if (FrameRow(s) > s.BoardSize - 3) {
        return false;
    }
    s.FramePos += s.BoardSize;
    return true;
}

void RotateCounterClockwise(BoardState &s)
{
    const int r = FrameRow(s), c = FrameCol(s);
    auto &b = s.Board;
    // The corner is saved because the next line overwrites it. 1 2 over 4 5 becomes 2 5 over 1 4.
    const std::int32_t a = b[r][c];
    b[r][c] = b[r][c + 1];
    b[r][c + 1] = b[r + 1][c + 1];
    b[r + 1][c + 1] = b[r + 1][c];
    b[r + 1][c] = a;
}

void RotateClockwise(BoardState &s)
{
    const int r = FrameRow(s), c = FrameCol(s);
    auto &b = s.Board;
    // The same ring the other way: 1 2 over 4 5 becomes 4 1 over 5 2.
    const std::int32_t a = b[r][c];
    b[r][c] = b[r + 1][c];
    b[r + 1][c] = b[r + 1][c + 1];
    b[r + 1][c + 1] = b[r][c + 1];
    b[r][c + 1] = a;
}

bool IsSolved(const BoardState &s)
{
    bool solved = true;
    std::int32_t k = 1;
    for (const auto &row : s.Board) {
        for (std::int32_t value : row) {
            solved = solved && value == k;
            ++k;
        }
    }
    // The count must fit too, so a state whose Board is still empty is not solved.
    return solved && k == s.BoardSize * s.BoardSize + 1;
}

void ApplyKeyCode(BoardState &s, int keyCode)
{
    switch (keyCode) {
    case KeyLeft:
        MoveFrameLeft(s);
        break;
    case KeyUp:
        MoveFrameUp(s);
        break;
    case KeyRight:
        MoveFrameRight(s);
        break;
    case KeyDown:
        MoveFrameDown(s);
        break;
    case KeyComma:
        RotateCounterClockwise(s);
        break;
    case KeyPeriod:
        RotateClockwise(s);
        break;
    default:
        break;
    }
}
