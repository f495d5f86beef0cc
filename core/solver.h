// Turns that order a board. The answer depends on the board alone: the same
// board gives the same turns on any machine, at any load.
#pragma once

#include "board.h"
#include "turn.h"

#include <cstdint>
#include <optional>
#include <vector>

struct SearchProgress;

// The turns that, played one after another from s, leave its board reading
// 1, 2, 3, ... row by row; none for a board already in order, and none for
// a board that is not each of 1 ... N x N once. Where the frame stands does
// not matter. Any size from 3 to 9: on 3 x 3 always a shortest way; on
// 4 x 4 a shortest way whenever a search of fixed size proves one (most
// boards, in milliseconds), otherwise, as on 5 x 5, the shortest found by a
// search of fixed size, a few tenths of a second; larger boards number by
// number, in milliseconds. On 5 x 5 and more, last turns that keep to a
// corner 4 x 4 are replaced by that corner's proven shortest way when one
// is found within the same fixed size. Safe to call from several threads
// at once; the tables it needs are built on first use.
std::vector<Turn> Solve(const BoardState &s);

// A shortest way to order a 3 x 3 or 4 x 4 board, proven: no shorter one
// exists. Nothing for other sizes or for a board that is no permutation.
// Most 4 x 4 boards take milliseconds; a board the small tables do not
// prove within the plain solver's budget builds 16 MB of pattern tables
// first, about a second, and the hardest take a few seconds more. Where
// progress is given, the search reports to it as it goes. A board of any
// other kind gets the proof its own search finds within VariantProofWork
// boards looked at, or nothing.
constexpr std::int64_t VariantProofWork = 400'000'000;
std::optional<std::vector<Turn>> SolveShortest(const BoardState &s, SearchProgress *progress = nullptr);

// The shortest way found by looking at no more than about effort boards,
// for any size from 3 to 9. From a million on, a 4 x 4 gets the proven
// shortest way when the search finishes within the effort, and from about
// 8 million on, larger boards end with the inner 4 x 4's proven shortest
// way; the first such question builds the 4 x 4 tables. Below that, as in
// Solve, a last corner 4 x 4 gets small tables' proof, within the effort.
// From about 128 million on, boards of 6 x 6 and more are ordered ring by
// ring through a beam of partial orderings, which holds up to a few
// hundred MB; from about 160 billion on, through several wider beams in
// turn, up to about 1.1 GB. The answer depends on the board and effort
// alone; threads only shares the work out, and 1 starts no thread. Where
// progress is given, the search reports its work and shortest way so far
// to it.
std::vector<Turn> SolveWithEffort(const BoardState &s, std::int64_t effort, int threads,
                                  SearchProgress *progress = nullptr);

// The table behind the 3 x 3 answers, built anew: the least number of turns
// for each of the 9! boards, four bits each, indexed by the board's rank
// among all orders of its numbers. Solve builds its own copy once, on first
// use; this one is for measuring.
std::vector<std::uint8_t> BuildThreeByThreeTable();
