// Shortening a solution once found: runs of turns that keep to one 3 x 3
// window replaced by the table's shortest way, and last turns that keep to
// a corner 4 x 4 replaced by that corner's proof.
#pragma once

#include "geometry.h"

#include <cstdint>
#include <optional>

namespace solver {

// Where a run of turns keeps to one 3 x 3 window, the table knows the
// shortest way to the same rearrangement of its nine cells. Turns that
// touch no cell of the window may come in between: they change nothing
// inside it, so the run can be played before them.
void Shorten(int n, Steps &steps);

// Where a board's last turns keep to the side x side corner whose top-left
// cell is (wr, wc), at least two of them: the first of those turns, and the
// corner's numbers before it, relabelled as a board of its own.
struct CornerRun {
    std::size_t From;
    Cells Corner;
};
std::optional<CornerRun> LastTurnsInCorner(int n, const Cells &board, const Steps &steps, int side, int wr, int wc);

// Where a board's last turns keep to one corner 4 x 4 with everything
// outside it home, those turns are a 4 x 4 of its own: a proof of that
// one's shortest way within the plan's budget replaces them when shorter.
void ProveCornerFourByFour(int n, const Cells &board, Steps &steps, std::int64_t budget);

} // namespace solver
