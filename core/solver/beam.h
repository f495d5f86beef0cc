// The effort search's beam: a 6 x 6 or 7 x 7 ordered ring by ring through
// a beam of partial orderings, for the largest budgets.
#pragma once

#include "geometry.h"

#include <cstdint>

namespace solver {

// A 6 x 6 or 7 x 7 ring by ring down to its inner 4 x 4, for a large
// budget. One chain of each stage's shortest way is short-sighted: a way a
// turn or two longer often leaves the numbers still to come much nearer
// home, and more work spent on the same chain changed nothing. So a beam
// of the width best partial orderings goes through the stages of every
// ring; each stage brings every member home by its shortest ways and
// those up to slack turns longer, and of all the boards reached the width
// best go on, judged by the turns so far and an estimate of what the
// square's ring still needs. The members with the fewest turns then get
// the proven 4 x 4 search, and the shortest whole answer wins. The
// members are searched as separate tasks, each with an amount of work
// fixed before the stage from what the earlier stages used, and merged
// in their order, so the threads change only how soon. Nothing
// when no member got through a stage within its work.
// From 20 billion on, several beams of other shapes, each with work of
// its own, the shortest answer kept; up to about 1.1 GB.
Steps SolveByBeam(int m, const Cells &board, std::int64_t budget, int threads);

// One beam of those, of the given width and work, whose stages take ways
// up to 3 turns longer than their shortest, and whose first members to
// reach a 5 x 5 also get the whole-board beam there with wholeWork each.
Steps SolveByWideBeam(int m, const Cells &board, int width, std::int64_t work, std::int64_t wholeWork, int threads);

} // namespace solver
