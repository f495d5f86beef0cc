// Boards the tests and the benchmarks share: one from its numbers row by
// row, and the reversed one (N x N down to 1), whose published shortest
// lengths they measure against.
#pragma once

#include "board.h"
#include "turn.h"

#include <cstdint>
#include <vector>

inline BoardState FromList(int n, const std::vector<std::int32_t> &list)
{
    BoardState s;
    ResetToOrder(s, n);
    LoadFromList(s, list);
    return s;
}

inline BoardState ReversedBoard(int n)
{
    std::vector<std::int32_t> list(n * n);
    for (int k = 0; k < n * n; ++k) {
        list[k] = n * n - k;
    }
    return FromList(n, list);
}

// Whether the turns, played on the model, leave the board in order.
inline bool PlaysToOrder(BoardState s, const std::vector<Turn> &turns)
{
    for (const Turn &t : turns) {
        ApplyTurn(s, t);
    }
    return IsSolved(s);
}
