#include "variantsolver.h"

#include "turngroup.h"

std::vector<Turn> SolveVariant(const BoardState &s, std::int64_t)
{
    if (IsSolved(s)) {
        return {};
    }
    return OrderThroughGroup(s).value_or(std::vector<Turn> {});
}

std::optional<std::vector<Turn>> SolveVariantShortest(const BoardState &s, std::int64_t)
{
    if (IsSolved(s)) {
        return std::vector<Turn> {};
    }
    return std::nullopt;
}
