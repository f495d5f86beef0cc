// The pattern tables of the staged plans, each built by a breadth-first
// search from the followed numbers at home.
#include "patterns.h"

#include <algorithm>
#include <utility>

namespace solver {

// Fills Distance outward from the solved places, one turn at a time. Since each turn has an
// inverse, the turns needed to reach a state from home equal those needed to bring it home. Index
// packs the followed cells into one number through Weight, and the queue holds such numbers.
Pattern::Pattern(int m, std::vector<std::uint8_t> tiles)
    : Side(m)
    , Tiles(std::move(tiles))
{
    const Geometry &g = GeometryOf(m);
    const int k = int(Tiles.size());
    std::uint32_t size = 1;
    for (int i = 0; i < k; ++i) {
        Weight.push_back(size);
        size *= g.CellCount;
    }
    // 255 marks a state not reached yet, so real distances must stay below it.
    Distance.assign(size, 255);
    std::vector<std::uint32_t> queue;
    queue.reserve(size);
    std::uint8_t home[8];
    std::copy(Tiles.begin(), Tiles.end(), home);
    queue.push_back(Index(home));
    Distance[queue[0]] = 0;
    std::uint8_t pos[8];
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t index = queue[head];
        const std::uint8_t next = Distance[index] + 1;
        std::uint64_t occupied = 0;
        for (int i = 0; i < k; ++i) {
            pos[i] = index / Weight[i] % g.CellCount;
            occupied |= std::uint64_t(1) << pos[i];
        }
        for (int move = 0; move < g.Moves; ++move) {
            if (!(g.Touches[move] & occupied)) {
                continue; // none of the followed numbers moves
            }
            const std::uint8_t *dest = &g.Dest[std::size_t(move) * g.CellCount];
            std::uint32_t to = index;
            for (int i = 0; i < k; ++i) {
                // A step to a lower cell wraps in unsigned arithmetic, and the sum still comes out
                // right.
                to += (dest[pos[i]] - pos[i]) * Weight[i];
            }
            if (Distance[to] == 255) {
                Distance[to] = next;
                queue.push_back(to);
            }
        }
    }
}

} // namespace solver
