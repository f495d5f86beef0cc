// The board's tiles, the one part of the window each game builds anew: a
// tile a cell, placed for the board's size, found by its cell as the
// window lists what it owns, and captioned and turned from the board.
#pragma once

#include "board.h"

class QWidget;
class Tile;

// From one tile's top left corner to the next one's.
constexpr int TilePitch = 32;
// A tile's width and height.
constexpr int TileSide = 25;

// The left and the top edge of an n x n board: every board has the same
// middle as the 3 x 3 one.
int BoardEdge(int n);

// width x height blank tiles in the window, the first at left, top; each
// keeps its cell, 1 to width x height in reading order, as its Tag.
void CreateTiles(QWidget *window, int width, int height, int left, int top);
void RemoveTiles(QWidget *window);
// The tile of a cell, walking the window's components in order; nullptr
// when there is none.
Tile *TileAt(const QWidget *window, int cellIndex);
// Every tile shows its cell's number on board, turned as the tile is.
void RewriteTiles(const QWidget *window, const BoardState &board);
