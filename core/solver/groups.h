// The plain solver of the larger boards: a few numbers at a time brought
// home, row and column, with the numbers already placed left alone.
#pragma once

#include "geometry.h"

namespace solver {

// Orders any board: the top row and left column group by group, then the
// square inside in the same way, down to the 3 x 3 the table finishes, or
// only until the square left has side last; board is then that square,
// relabelled as a board of its own.
Steps SolveByGroupsDownTo(int m, Cells &board, int last);
// Orders any board that way, down to the 3 x 3 the table finishes.
Steps SolveByGroups(int m, Cells board);

} // namespace solver
