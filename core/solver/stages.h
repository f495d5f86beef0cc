// The staged plans: the stages in which the searches order a square, each
// with the cells it brings home and the pattern tables that estimate it.
#pragma once

#include "patterns.h"

namespace solver {

// Each square is ordered in stages: its top row, then its left column too,
// then the square inside. A stage's goal is a set of cells whose numbers
// must be home, and its estimates are pattern tables of some of them.
struct Stage {
    std::vector<std::uint8_t> Goal;
    std::vector<PatternView> Estimates;
};

// The stages of the whole 4 x 4 or 5 x 5 plan, their tables built on first use.
const std::vector<Stage> &StagesOf(int m);
// The stages of a ring for the beam: a 5 x 5 keeps the plan's own.
const std::vector<Stage> &RingStagesOf(int m);

} // namespace solver
