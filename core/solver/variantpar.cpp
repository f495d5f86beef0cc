// The par of a game: the proven fewest turns within a fixed budget, or the
// length of its limited shuffle.
#include "variantsolver.h"

namespace {

// Boards the proof may look at: about a second on the hardest preset's
// start, small enough for a thread beside the window.
constexpr std::int64_t ParWork = 4000000;

} // namespace

std::optional<int> KnownPar(const BoardState &start)
{
    if (const std::optional<std::vector<Turn>> shortest = SolveVariantShortest(start, ParWork)) {
        return int(shortest->size());
    }
    if (start.Kind.ShuffleTurns > 0) {
        return start.Kind.ShuffleTurns;
    }
    return std::nullopt;
}
