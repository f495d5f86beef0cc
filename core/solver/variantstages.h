// The variants' larger boards ordered tile by tile: each stage a small
// search over the turns of the part not yet ordered, until a last corner
// small enough for the proven shortest way.
#pragma once

#include "variantgeometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vsolve {

// Moves of g that order p, looking at no more than about budget boards;
// nothing when a stage does not finish within it.
std::optional<std::vector<int>> SolveByStages(const Geometry &g, const Position &p, std::int64_t budget);
// Drops turns that undo each other and writes three quarter turns as one.
void ShortenMoves(const Geometry &g, std::vector<int> &moves);

} // namespace vsolve
