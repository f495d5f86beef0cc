// Turns that order a board. The answer depends on the board alone: the same
// board gives the same turns on any machine, at any load.
#pragma once

#include "board.h"
#include "turn.h"

#include <vector>

// The turns that, played one after another from s, leave its board reading
// 1, 2, 3, ... row by row; none for a board already in order. Where the
// frame stands does not matter. Any size from 3 to 9.
std::vector<Turn> Solve(const BoardState &s);
