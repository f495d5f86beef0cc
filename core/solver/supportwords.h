// Words for the chain's levels made of elements that move three cells at
// most (a 3-cycle, a swap, a pair of tiles turned in place), found as
// powers of short words and carried anywhere by conjugation. Long, but
// they reach where the random words of turnwords.h give up: the large
// blocks with few places.
#pragma once

#include "permchain.h"
#include "turnwords.h"

// Words for every level of chain, based as the chain is; a level whose
// orbit these elements do not cover (where only an element moving more
// cells changes a sign) keeps fewer points, and Complete says so.
TurnWordChain BuildSupportWords(const Variant &v, const PermChain &chain);
