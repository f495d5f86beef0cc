// A board as one line of text, the form a game's ID, the command line's
// solver and a saved game share: the size, a colon, and the N x N numbers
// in reading order separated by commas, for example 3:9,8,7,6,5,4,3,2,1.
// Any other kind of game starts with its parameters instead of the size,
// and in an orientable game each number is followed by where its top
// points, u, r, d or l: 3x3o:1u,2r,3u,... A rows-only game's numbers are
// its tiles' rows. 4x4:... reads as 4:..., the square games' own form.
#pragma once

#include "board.h"
#include "reason.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int MinBoardSize = 3;
constexpr int MaxBoardSize = 9;

struct BoardText {
    BoardText() = default;
    // A square game's board, of size n.
    BoardText(int n, std::vector<std::int32_t> numbers)
        : Size(n), Numbers(std::move(numbers)), Kind(SquareVariant(n))
    {
    }
    BoardText(const Variant &kind, std::vector<std::int32_t> numbers, std::vector<std::int8_t> facing = {})
        : Size(kind.Width), Numbers(std::move(numbers)), Kind(kind), Facing(std::move(facing))
    {
    }

    int Size = 0;                      // the width: N of a square game
    std::vector<std::int32_t> Numbers; // one a cell in reading order
    Variant Kind = SquareVariant(3);
    std::vector<std::int8_t> Facing; // one a cell where orientation counts, else none
};

// A board, or the reason the text is none, a short phrase that names what is
// wrong: "3:1,2" gives "expected 9 numbers, found 2". Error is the reason in
// English; Why is the same for a front end to translate.
struct BoardParse {
    std::optional<BoardText> Board;
    std::string Error;
    Reason Why;
};

BoardParse ParseBoardText(std::string_view text);
std::string FormatBoardText(const BoardState &s);
// The text's beginning before its colon: the size of a square game, or the
// parameters of any other.
std::string FormatGameKind(const Variant &v);
// The state the text describes, the frame at the top left.
BoardState BoardFromText(const BoardText &board);
// The numbers of s in reading order, as its text holds them.
BoardText TextOfBoard(const BoardState &s);

// The board as a person reads it, for the clipboard: one row a line, the
// numbers right-aligned under each other, then a line with the board's
// text, so that what is pasted back reads as the same board.
std::string FormatBoardPicture(const BoardState &s);
// The board a text ends with: its last line that holds anything but
// blanks, which is the whole of a bare board text and the last line of a
// picture. Refused as ParseBoardText refuses that line.
BoardParse ParseBoardAtEnd(std::string_view text);
