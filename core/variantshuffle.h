// A new game of any kind: its board, shuffled from a seed, always one the
// turns can order.
#pragma once

#include "board.h"
#include "turn.h"

#include <cstdint>
#include <vector>

// The board of a new game of kind v: with a limited shuffle, exactly
// v.ShuffleTurns random turns from the ordered board, none undoing the one
// before; otherwise every board the turns reach about as likely as any
// other. The frame stands at the top left.
BoardState ShuffleVariant(const Variant &v, std::uint32_t seed);
// The random turns of a limited shuffle of count turns, as the shuffle
// makes them.
std::vector<Turn> ShuffleTurns(const Variant &v, int count, std::uint32_t seed);
