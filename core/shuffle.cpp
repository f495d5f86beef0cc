#include "board.h"

#include <algorithm>
#include <chrono>
#include <random>

std::uint32_t TimeOfDaySeed()
{
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(sinceEpoch.count() % (24LL * 60 * 60 * 1000));
}

std::vector<std::int32_t> MakeRandomPermutation(int n)
{
    return MakeRandomPermutation(n, TimeOfDaySeed());
}

// Rejection sampling: draw until every slot is filled, discarding values
// already placed, so the values land in the order they are first drawn.
std::vector<std::int32_t> MakeRandomPermutation(int n, std::uint32_t seed)
{
    const int cells = n * n;
    std::vector<std::int32_t> list(cells, 0);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::int32_t> draw(0, cells - 1);
    auto freeSlot = list.begin();
    while (freeSlot != list.end()) {
        const std::int32_t v = draw(generator) + 1;
        if (std::find(list.begin(), list.end(), v) == list.end()) {
            *freeSlot = v;
            freeSlot = std::find(list.begin(), list.end(), 0);
        }
    }
    return list;
}

namespace {
struct TourPair {
    int first;
    int second;
};

// Walks the frame clockwise around the board's edge, rotating before each step.
constexpr TourPair TourKeys[] = {
    {KeyComma, KeyRight},
    {KeyComma, KeyDown},
    {KeyPeriod, KeyLeft},
    {KeyComma, KeyUp},
};
} // namespace

std::vector<int> ExpandTour(int n)
{
    std::vector<int> codes;
    for (const TourPair &pair : TourKeys) {
        for (int i = 0; i < n - 2; ++i) {
            codes.push_back(pair.first);
            codes.push_back(pair.second);
        }
    }
    codes.push_back(KeyPeriod);
    return codes;
}
