#include "board.h"
#include "draw.h"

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

// A number from 0 to range - 1. The standard leaves how a distribution
// draws to each C++ library, and a seed must give the same game with every
// one, the page's included; so the draw is written out here, as the
// multiply-and-shift with rejection that the desktop's library makes.
std::uint32_t Draw(std::mt19937 &generator, std::uint32_t range)
{
    std::uint64_t product = std::uint64_t(generator()) * range;
    std::uint32_t low = std::uint32_t(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t(generator()) * range;
            low = std::uint32_t(product);
        }
    }
    return std::uint32_t(product >> 32);
}

// Rejection sampling: draw until every slot is filled, discarding values
// already placed, so the values land in the order they are first drawn.
std::vector<std::int32_t> MakeRandomPermutation(int n, std::uint32_t seed)
{
    const int cells = n * n;
    std::vector<std::int32_t> list(cells, 0);
    std::mt19937 generator(seed);
    auto freeSlot = list.begin();
    while (freeSlot != list.end()) {
        const std::int32_t v = std::int32_t(Draw(generator, std::uint32_t(cells))) + 1;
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
