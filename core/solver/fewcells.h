// Elements of the turns' group that move three cells at most (a 3-cycle,
// a swap, a pair of tiles turned in place): a short word whose cycles on
// the points have one length that the others lack a prime power of,
// raised to a power that clears those others, moves a few cells only;
// so do commutators of words that move a middling number, where their
// supports barely overlap.
#pragma once

#include "permchain.h"
#include "turnwords.h"

#include <vector>

struct FewCellElement {
    Perm Forth;
    TurnWord Word;
    std::vector<int> Support; // cells, ascending
};

// The cells p moves, ascending.
std::vector<int> MovedCells(const Perm &p, int facings);
// The shortest element of each kind found among short words of turns
// (TurnPerms(v)), the shortest kinds first, then their inverses.
std::vector<FewCellElement> FewCellElements(const Variant &v, const PermChain &chain, const std::vector<Perm> &turns);
