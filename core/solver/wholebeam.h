// The effort search's beam over the whole 5 x 5, for the largest budgets:
// every member a whole board a turn further than the last, none of them
// placed row by row.
#pragma once

#include "geometry.h"

#include <cstdint>

namespace solver {

// The work from which a 5 x 5's effort goes through the whole-board beam
// rather than the staged plan: a beam of a million members.
constexpr std::int64_t WholeBeamWork = 10000000000;

// A 5 x 5 ordered by a beam of boards a turn apart: each round the members'
// turns are all tried and the width best boards not seen in the last two
// rounds go on, judged by an estimate of the whole board (the steps the
// numbers of each row and of each column need by themselves, from tables
// that count every number a turn moves). The members are scored in fixed
// chunks and ordered by score, then by a hash of the board and by how they
// were reached, so the threads change only how soon. Up to about 1 GB; the
// width grows with the budget up to two million. Nothing when no member
// is home within its rounds.
Steps SolveFiveByWholeBeam(const Cells &board, std::int64_t budget, int threads);

// The work from which a larger board's answer, when its last turns keep to
// a corner 5 x 5, has that corner ordered again by the whole-board beam:
// the rings before it are placed by searches that see only the ring, and
// the beam orders a 5 x 5 some four turns shorter than the plan does.
constexpr std::int64_t CornerBeamWork = 16 * WholeBeamWork;

// Of the corners a board's last turns keep to, the one with the most of
// them gets the beam with the budget; its way replaces them when shorter.
void FinishCornerByWholeBeam(int n, const Cells &board, Steps &steps, std::int64_t budget, int threads);

} // namespace solver
