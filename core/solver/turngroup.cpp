#include "turngroup.h"

bool TurnsReach(const BoardState &)
{
    return true;
}

BoardState DrawReachableBoard(const Variant &v, std::mt19937 &)
{
    BoardState s;
    ResetToOrder(s, v);
    return s;
}

std::optional<std::vector<Turn>> OrderThroughGroup(const BoardState &)
{
    return std::nullopt;
}
