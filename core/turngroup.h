// The group the turns of a kind of game make, held as a chain of
// stabilisers: which boards the turns can order, a board drawn evenly
// among them, and turns that order any of them.
#pragma once

#include "board.h"
#include "turn.h"

#include <optional>
#include <random>
#include <vector>

// Whether the turns of s's kind can order s.
bool TurnsReach(const BoardState &s);
// A board drawn evenly among all those the turns of kind v reach.
BoardState DrawReachableBoard(const Variant &v, std::mt19937 &generator);
// Turns that order s, written through the chain: valid and deterministic,
// never short (on a large block with few places, up to some hundreds of
// thousands); nothing when the turns cannot order it.
std::optional<std::vector<Turn>> OrderThroughGroup(const BoardState &s);
