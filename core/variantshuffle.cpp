// A new game's board of any kind: the random turns of a limited shuffle,
// or a board drawn evenly among all the turns reach.
#include "variantshuffle.h"

#include "draw.h"
#include "turngroup.h"

#include <random>

std::vector<Turn> ShuffleTurns(const Variant &v, int count, std::uint32_t seed)
{
    std::mt19937 generator(seed);
    const int places = BlockRows(v) * BlockColumns(v);
    std::vector<Turn> turns;
    turns.reserve(std::size_t(count));
    while (int(turns.size()) < count) {
        const int pick = int(Draw(generator, std::uint32_t(2 * places)));
        const Turn t {pick / 2 / BlockColumns(v), pick / 2 % BlockColumns(v),
                      pick % 2 ? Direction::Clockwise : Direction::CounterClockwise};
        if (turns.empty() || !(Reversed(t) == turns.back())) {
            turns.push_back(t);
        }
    }
    return turns;
}

BoardState ShuffleVariant(const Variant &v, std::uint32_t seed)
{
    BoardState s;
    if (v.ShuffleTurns > 0) {
        ResetToOrder(s, v);
        for (const Turn &t : ShuffleTurns(v, v.ShuffleTurns, seed)) {
            ApplyTurn(s, t);
        }
    } else {
        std::mt19937 generator(seed);
        s = DrawReachableBoard(v, generator);
    }
    PlaceFrame(s, 0, 0);
    return s;
}
