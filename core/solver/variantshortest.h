// The proven shortest ways of the variants' boards: a search deepening
// turn by turn under a bound no shorter way can beat.
#pragma once

#include "variantgeometry.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace vsolve {

struct ShortestFound {
    std::optional<std::vector<int>> Moves; // a shortest way, when proven
    bool NoneUpTo = false;                 // every way within longest was looked at: none
};

// A shortest way to order p of at most longest turns, looking at no more
// than budget boards; examined, when given, gets how many were. Once stop,
// when given, is set, the search ends soon and finds nothing.
ShortestFound Shortest(const Geometry &g, const Position &p, std::int64_t budget, int longest = 255,
                       std::int64_t *examined = nullptr, const std::atomic<bool> *stop = nullptr);
// The geometry of a kind, built once and kept; any thread may ask.
const Geometry &GeometryOf(const Variant &kind);

} // namespace vsolve
