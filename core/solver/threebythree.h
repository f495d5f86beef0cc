// The 3 x 3 board's distance table: the least number of turns for each of
// the 9! boards, from which its shortest ways are read off turn by turn.
#pragma once

#include "geometry.h"

namespace solver {

// The least number of turns that orders a 3 x 3 board.
int Distance3(const std::uint8_t *at);
// A shortest way to order a 3 x 3 board.
Steps Solve3(Cells at);

} // namespace solver
