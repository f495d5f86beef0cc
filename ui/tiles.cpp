/*
 * Makes, removes, finds and captions the tiles, which are held only as the window's direct
 * children. The cell number in each tile's Tag links it to the board, so creating and rewriting
 * must count cells alike, from 1 in reading order.
 */
#include "tiles.h"

#include "MainU.h"
#include "tile.h"
#include "windowlook.h"

int BoardEdge(int n)
{
    // Each further cell moves the edge back by 16, half of TilePitch: 90 for 3, 74 for 4.
    return 90 - 16 * (n - 3);
}

void CreateTiles(QWidget *window, int width, int height, int left, int top)
{
    for (int cellIndex = 1; cellIndex <= width * height; ++cellIndex) {
        auto *tile = new Tile(window);
        tile->resize(TileSide, TileSide);
        tile->setTextFormat(Qt::PlainText);
        tile->setAlignment(Qt::AlignCenter);
        SetTextColor(tile, RestColor);
        tile->setFont(TileFont());
        tile->setProperty("Tag", cellIndex);
        // With a width of 3, cell 5 gives 4 % 3 = 1 and 4 / 3 = 1: the middle tile.
        tile->move(left + (cellIndex - 1) % width * TilePitch, top + (cellIndex - 1) / width * TilePitch);
        tile->show();
    }
}

void RemoveTiles(QWidget *window)
{
    // Deleting a tile takes it off the window's list, so the search starts afresh each time and
    // ends when none is left.
    while (Tile *tile = window->findChild<Tile *>(QString(), Qt::FindDirectChildrenOnly)) {
        delete tile;
    }
}

Tile *TileAt(const QWidget *window, int cellIndex)
{
    for (QObject *component : window->children()) {
        if (Tag(component) == cellIndex) {
            return qobject_cast<Tile *>(component);
        }
    }
    return nullptr;
}

void RewriteTiles(const QWidget *window, const BoardState &board)
{
    const int width = board.Kind.Width;
    for (int r = 0; r < board.Kind.Height; ++r) {
        for (int c = 0; c < width; ++c) {
            if (Tile *tile = TileAt(window, r * width + c + 1)) {
                tile->setText(QString::number(board.Board[r][c]));
                // Facing 0 stands every tile upright where orientation does not count.
                tile->setFacing(board.Kind.Orientable ? board.Facing[r][c] : 0);
                tile->setMarked(board.Kind.Orientable);
            }
        }
    }
}
