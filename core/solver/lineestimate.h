// The whole-board beam's estimate of a 5 x 5: for each row and each
// column, the steps its five numbers need by themselves, a turn counting
// one step for each of them it moves; the score is their sum.
#pragma once

#include "geometry.h"

#include <array>
#include <cstdint>

namespace solver::lines {

constexpr int Side = 5;
constexpr int CellCount = 25;
constexpr int Moves = 32;
using Board = std::array<std::uint8_t, CellCount>;

struct Estimate;

// A member's readings, kept so that a turn recomputes only those of the
// four numbers it moves.
struct Scored {
    std::array<std::uint32_t, 2 * Side> Index;
    int Total = 0;
};

// Built once a process, by the threads of the first search that needs them.
const Estimate &EstimateOf(int threads);
Scored ScoreOf(const Estimate &e, const Board &board);
// The score after a turn: the moved numbers' rows and columns read again.
int ScoreAfter(const Estimate &e, const Geometry &g, const Board &board, const Scored &before, int move);

} // namespace solver::lines
