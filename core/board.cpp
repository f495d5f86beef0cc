/*
 * Keeps and changes the state of one puzzle: the numbers, the tiles' facings and the frame that
 * selects the block to turn. ResetToOrder fixes the kind and dimensions, which the loaders, moves
 * and rotations then rely on, so it comes before a list is loaded for another kind. The frame is
 * held as a single 1-based cell index; FrameRow and FrameCol decode it for the edge checks and the
 * rotations. ApplyKeyCode routes key codes to these same operations.
 */
#include "board.h"

#include <cstddef>

int FrameRow(const BoardState &s)
{
    return s.FramePos / s.BoardSize;
}

// FramePos is row * width + column + 1: on width 4, 7 means row 1, column 2. The decoding holds
// only while the frame's left column is not the board's last, since 4 would read as row 1, column
// -1.
int FrameCol(const BoardState &s)
{
    return s.FramePos % s.BoardSize - 1;
}

void ResetToOrder(BoardState &s, int n)
{
    ResetToOrder(s, SquareVariant(n));
}

void ResetToOrder(BoardState &s, const Variant &v)
{
    s.Kind = v;
    s.BoardSize = v.Width;
    s.Board.assign(v.Height, std::vector<std::int32_t>(v.Width));
    for (int r = 0; r < v.Height; ++r) {
        for (int c = 0; c < v.Width; ++c) {
            s.Board[r][c] = HomeNumber(v, r, c);
        }
    }
    s.Facing.assign(v.Height, std::vector<std::int8_t>(v.Width, FacingUp));
    s.FramePos = 1;
}

// Fills in reading order using the dimensions already in Kind. Surplus entries are ignored, a
// short list leaves zeros, and the facings and frame stay as they were.
void LoadFromList(BoardState &s, const std::vector<std::int32_t> &list)
{
    const int w = s.Kind.Width, h = s.Kind.Height;
    s.Board.assign(h, std::vector<std::int32_t>(w));
    for (std::size_t k = 0; k < list.size() && k < std::size_t(w * h); ++k) {
        s.Board[k / w][k % w] = list[k];
    }
}

void LoadFacing(BoardState &s, const std::vector<std::int8_t> &list)
{
    const int w = s.Kind.Width, h = s.Kind.Height;
    s.Facing.assign(h, std::vector<std::int8_t>(w, FacingUp));
    for (std::size_t k = 0; k < list.size() && k < std::size_t(w * h); ++k) {
        // Masking keeps a facing within 0 to 3: 4 becomes 0 and -1 becomes 3.
        s.Facing[k / w][k % w] = std::int8_t(list[k] & 3);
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
    // The left column may reach Width - Block at most: with width 5 and block 3, column 1 still
    // moves to 2, and column 2 stays.
    if (FrameCol(s) > s.Kind.Width - s.Kind.Block - 1) {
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
    if (FrameRow(s) > s.Kind.Height - s.Kind.Block - 1) {
        return false;
    }
    s.FramePos += s.BoardSize;
    return true;
}

namespace {

// The block's tiles go round its centre, and each turns a quarter with it.
void RotateBlock(BoardState &s, bool clockwise)
{
    const int w = s.Kind.Width;
    // Copies take the writes while the reads come from the old board; in place, a cell could be
    // overwritten before its tile had been moved.
    auto numbers = s.Board;
    auto facing = s.Facing;
    // Where orientation does not count, every tile stays upright.
    const std::int8_t quarter = !s.Kind.Orientable ? 0 : clockwise ? 1 : 3;
    for (const TurnedCell &cell : TurnedCells(s.Kind, FrameRow(s), FrameCol(s), clockwise)) {
        numbers[cell.To / w][cell.To % w] = s.Board[cell.From / w][cell.From % w];
        // Facings wrap modulo 4, so adding 3 is one quarter back: upright (0) becomes left (3).
        facing[cell.To / w][cell.To % w] = std::int8_t((s.Facing[cell.From / w][cell.From % w] + quarter) & 3);
    }
    s.Board = std::move(numbers);
    s.Facing = std::move(facing);
}

} // namespace

void RotateCounterClockwise(BoardState &s)
{
    // Only a 2 x 2 block without orientation takes the in-place path below, which leaves Facing
    // alone. There 1 2 over 4 5 becomes 2 5 over 1 4.
    if (s.Kind.Block != 2 || s.Kind.Orientable) {
        RotateBlock(s, false);
        return;
    }
    const int r = FrameRow(s), c = FrameCol(s);
    auto &b = s.Board;
    const std::int32_t a = b[r][c];
    b[r][c] = b[r][c + 1];
    b[r][c + 1] = b[r + 1][c + 1];
    b[r + 1][c + 1] = b[r + 1][c];
    b[r + 1][c] = a;
}

void RotateClockwise(BoardState &s)
{
    if (s.Kind.Block != 2 || s.Kind.Orientable) {
        RotateBlock(s, true);
        return;
    }
    const int r = FrameRow(s), c = FrameCol(s);
    auto &b = s.Board;
    // Each cell is filled from the one that turns into it, and the saved corner goes in last: 1 2
    // over 4 5 becomes 4 1 over 5 2.
    const std::int32_t a = b[r][c];
    b[r][c] = b[r + 1][c];
    b[r + 1][c] = b[r + 1][c + 1];
    b[r + 1][c + 1] = b[r][c + 1];
    b[r][c + 1] = a;
}

bool IsSolved(const BoardState &s)
{
    const Variant &v = s.Kind;
    // A board whose shape does not match its kind counts as unsolved, and checking the sizes first
    // keeps the indexing below in range.
    if (int(s.Board.size()) != v.Height) {
        return false;
    }
    for (int r = 0; r < v.Height; ++r) {
        if (int(s.Board[r].size()) != v.Width) {
            return false;
        }
        for (int c = 0; c < v.Width; ++c) {
            const bool upright = !v.Orientable || s.Facing[r][c] == FacingUp;
            if (s.Board[r][c] != HomeNumber(v, r, c) || !upright) {
                return false;
            }
        }
    }
    return true;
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
