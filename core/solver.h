// Turns that order a board. The answer depends on the board alone: the same
// board gives the same turns on any machine, at any load.
#pragma once

#include "board.h"
#include "turn.h"

#include <cstdint>
#include <vector>

// The turns that, played one after another from s, leave its board reading
// 1, 2, 3, ... row by row; none for a board already in order, and none for
// a board that is not each of 1 ... N x N once. Where the frame stands does
// not matter. Any size from 3 to 9: on 3 x 3 always a shortest way; on
// 4 x 4 and 5 x 5 the shortest found by a search of fixed size, a few tenths
// of a second; larger boards number by number, in milliseconds. Safe to
// call from several threads at once; the tables it needs are built on first
// use.
std::vector<Turn> Solve(const BoardState &s);

// The table behind the 3 x 3 answers, built anew: the least number of turns
// for each of the 9! boards, four bits each, indexed by the board's rank
// among all orders of its numbers. Solve builds its own copy once, on first
// use; this one is for measuring.
std::vector<std::uint8_t> BuildThreeByThreeTable();
