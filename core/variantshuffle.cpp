#include "variantshuffle.h"

#include "draw.h"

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

namespace {

// A long walk of random turns: far longer than the board's diameter.
int FullShuffleLength(const Variant &v)
{
    const int cells = v.Width * v.Height;
    return 40 * cells * cells / (v.Block * v.Block) + 100;
}

} // namespace

BoardState ShuffleVariant(const Variant &v, std::uint32_t seed)
{
    BoardState s;
    ResetToOrder(s, v);
    const int count = v.ShuffleTurns > 0 ? v.ShuffleTurns : FullShuffleLength(v);
    for (const Turn &t : ShuffleTurns(v, count, seed)) {
        ApplyTurn(s, t);
    }
    PlaceFrame(s, 0, 0);
    return s;
}
