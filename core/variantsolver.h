// The solver of every kind of game that does not play as a square one:
// other widths and heights, larger blocks, orientation, rows only.
#pragma once

#include "board.h"
#include "turn.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// Turns that order s, the shortest found looking at no more than about
// effort boards; none for a board in order or one the turns cannot order.
std::vector<Turn> SolveVariant(const BoardState &s, std::int64_t effort);
// A shortest way, proven within budget boards looked at, or nothing.
std::optional<std::vector<Turn>> SolveVariantShortest(const BoardState &s, std::int64_t budget);

// The par of a game that started from start: the fewest turns that order
// it, where a search of fixed size (well within a second, fit for a
// thread beside the window) proves them; otherwise, for a limited shuffle,
// its number of turns when no shorter way is known; otherwise nothing.
// The answer depends on the board alone.
// Once stop, when given, is set, it ends soon and knows nothing.
std::optional<int> KnownPar(const BoardState &start, const std::atomic<bool> *stop = nullptr);
