// A model of the board of every kind written for the tests alone, apart
// from the core's: a block's turn as a transpose and a mirror of its
// square, the boards its turns reach from the ordered one, searched
// breadth first, and the core's board in the model's form.
#pragma once

#include "board.h"

#include <algorithm>
#include <set>
#include <vector>

namespace model {

// Every cell's tile as number * 4 + where its top points, in reading order.
using Tiles = std::vector<int>;

inline Tiles Ordered(const Variant &v)
{
    Tiles tiles;
    for (int r = 0; r < v.Height; ++r) {
        for (int c = 0; c < v.Width; ++c) {
            tiles.push_back((v.RowsOnly ? r + 1 : r * v.Width + c + 1) * 4);
        }
    }
    return tiles;
}

// Clockwise: the block's square transposed, then each of its rows mirrored.
inline void Turn(const Variant &v, Tiles &tiles, int top, int left, bool clockwise)
{
    const int n = v.Block;
    for (int times = clockwise ? 1 : 3; times > 0; --times) {
        const std::size_t side = static_cast<std::size_t>(n);
        std::vector<std::vector<int>> square(side, std::vector<int>(side));
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                square[std::size_t(j)][std::size_t(i)] = tiles[std::size_t((top + i) * v.Width + left + j)];
            }
        }
        for (auto &row : square) {
            std::reverse(row.begin(), row.end());
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                int tile = square[std::size_t(i)][std::size_t(j)];
                if (v.Orientable) {
                    tile = tile / 4 * 4 + (tile % 4 + 1) % 4;
                }
                tiles[std::size_t((top + i) * v.Width + left + j)] = tile;
            }
        }
    }
}

inline bool InOrder(const Variant &v, const Tiles &tiles)
{
    return tiles == Ordered(v);
}

// Every board the turns reach from the ordered one.
inline std::set<Tiles> Reachable(const Variant &v)
{
    std::set<Tiles> seen {Ordered(v)};
    std::vector<Tiles> queue {Ordered(v)};
    for (std::size_t k = 0; k < queue.size(); ++k) {
        for (int top = 0; top + v.Block <= v.Height; ++top) {
            for (int left = 0; left + v.Block <= v.Width; ++left) {
                Tiles next = queue[k];
                Turn(v, next, top, left, true);
                if (seen.insert(next).second) {
                    queue.push_back(next);
                }
            }
        }
    }
    return seen;
}

// The core's board in the model's form, and back.
inline Tiles TilesOf(const BoardState &s)
{
    Tiles tiles;
    for (int r = 0; r < s.Kind.Height; ++r) {
        for (int c = 0; c < s.Kind.Width; ++c) {
            tiles.push_back(s.Board[std::size_t(r)][std::size_t(c)] * 4
                            + (s.Kind.Orientable ? s.Facing[std::size_t(r)][std::size_t(c)] : 0));
        }
    }
    return tiles;
}

inline BoardState BoardOfTiles(const Variant &v, const Tiles &tiles)
{
    BoardState s;
    ResetToOrder(s, v);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        s.Board[k / std::size_t(v.Width)][k % std::size_t(v.Width)] = tiles[k] / 4;
        s.Facing[k / std::size_t(v.Width)][k % std::size_t(v.Width)] = std::int8_t(tiles[k] % 4);
    }
    return s;
}

} // namespace model
