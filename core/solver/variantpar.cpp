// The par of a game: the proven fewest turns within a fixed budget, or the
// length of its limited shuffle when no shorter way is found.
#include "variantsolver.h"

#include "variantshortest.h"

using namespace vsolve;

namespace {

// Boards the proof may look at: well under a second on the hardest preset's
// start, small enough for a thread beside the window.
constexpr std::int64_t ParWork = 24000000;

} // namespace

std::optional<int> KnownPar(const BoardState &start, const std::atomic<bool> *stop)
{
    const std::optional<Position> p = PositionOf(start);
    if (!p) {
        return std::nullopt;
    }
    const Geometry &g = GeometryOf(start.Kind);
    const int shuffle = start.Kind.ShuffleTurns;
    // A limited shuffle's own turns order the board in reverse: only a
    // shorter way can beat them.
    const ShortestFound found = Shortest(g, *p, ParWork, shuffle > 0 ? shuffle - 1 : 255, nullptr, stop);
    if (stop && stop->load()) {
        return std::nullopt;
    }
    if (found.Moves) {
        return int(found.Moves->size());
    }
    if (shuffle > 0) {
        return shuffle;
    }
    return std::nullopt;
}
