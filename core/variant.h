// A game's kind: the board's width and height, the side of the square
// block that turns, whether the tiles' orientation counts, whether only
// rows count, and how many turns shuffle it. Written as one parameter
// text everywhere a game is named: WxH, then bN, o, r and mK in that
// order, as in 4x4, 5x5b3, 3x3o, 3x3r, 4x4m6 or 7x5b2o.
#pragma once

#include "reason.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int MinSide = 2;
constexpr int MaxSide = 9;
constexpr int MostShuffleTurns = 999;

struct Variant {
    int Width = 3;
    int Height = 3;
    int Block = 2;           // the turning square's side
    bool Orientable = false; // a tile is home only when upright too
    bool RowsOnly = false;   // every tile of row r shows r
    int ShuffleTurns = 0;    // exactly so many random turns; 0 shuffles fully

    friend bool operator==(const Variant &, const Variant &) = default;
};

// The game of the three size buttons and of every ID written as "N:...":
// an N x N board of 2 x 2 blocks, numbers alone, shuffled fully.
Variant SquareVariant(int n);
// Whether v is such a game, of a size from 3 to 9.
bool IsClassic(const Variant &v);
// Whether v plays and solves as a square game of 2 x 2 blocks: a limited
// shuffle changes how it starts, nothing else.
bool PlaysAsSquare(const Variant &v);

// How many places the block has across and down.
int BlockColumns(const Variant &v);
int BlockRows(const Variant &v);
// The cells of the block at row top, column left, in reading order, each
// with the cell a quarter turn sends its tile to: clockwise, the tile at
// (i, j) of the block goes to (j, n - 1 - i).
struct TurnedCell {
    int From = 0;
    int To = 0;
};
std::vector<TurnedCell> TurnedCells(const Variant &v, int top, int left, bool clockwise);
// The number a tile shows at home on row r, column c.
int HomeNumber(const Variant &v, int r, int c);
// The largest number a tile shows.
int MostNumber(const Variant &v);

struct VariantParse {
    std::optional<Variant> Kind;
    std::string Error; // the reason in English
    Reason Why;
};

// The parameters, or the reason the text is none: "block 5 does not fit a
// 4 by 4 board".
VariantParse ParseVariant(std::string_view text);
std::string FormatVariant(const Variant &v);

// The games offered beside the square ones: 3x3r, 3x3o, 4x4o, 4x4b3,
// 5x5b3 and 6x6b4.
std::vector<Variant> VariantPresets();
