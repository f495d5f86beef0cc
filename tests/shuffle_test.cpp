/*
 * Tests the two parts of a new game's shuffle: the number list drawn from a seed, and the key
 * sequence that then turns the board. The list is checked on its own first; the last test loads
 * one into a board and plays the keys on it one by one.
 */
#include "board.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool HoldsEachNumberOnce(std::vector<std::int32_t> list, int n)
{
    if (int(list.size()) != n * n) {
        return false;
    }
    // The list came by value, so sorting leaves the caller's alone. The size check above keeps
    // list[k] in range.
    std::sort(list.begin(), list.end());
    for (int k = 0; k < n * n; ++k) {
        if (list[k] != k + 1) {
            return false;
        }
    }
    return true;
}

class ShuffleSizes : public ::testing::TestWithParam<int>
{
};
INSTANTIATE_TEST_SUITE_P(Sizes, ShuffleSizes, ::testing::Values(3, 4, 5));

} // namespace

TEST_P(ShuffleSizes, PermutationHoldsEachNumberOnce)
{
    const int n = GetParam();
    for (std::uint32_t seed : {0u, 1u, 2u, 42u, 86399999u, 0xffffffffu}) {
        EXPECT_TRUE(HoldsEachNumberOnce(MakeRandomPermutation(n, seed), n)) << "seed " << seed;
    }
    EXPECT_TRUE(HoldsEachNumberOnce(MakeRandomPermutation(n), n));
}

TEST_P(ShuffleSizes, PermutationDependsOnlyOnItsSeed)
{
    const int n = GetParam();
    EXPECT_EQ(MakeRandomPermutation(n, 1234), MakeRandomPermutation(n, 1234));
    EXPECT_NE(MakeRandomPermutation(n, 1234), MakeRandomPermutation(n, 1235));
}

TEST(Permutation, SeedsGiveManyDifferentOrders)
{
    // A broken draw (a constant, or values filled in order) would give
    // only a handful of distinct lists.
    std::vector<std::vector<std::int32_t>> lists;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        lists.push_back(MakeRandomPermutation(3, seed));
    }
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    // There are 9! = 362880 orders, so 200 even draws seldom repeat one; the bound still allows
    // nine repeats.
    EXPECT_GT(lists.size(), 190u);
}

TEST(Tour, ThreeAndFourByFourCodes)
{
    EXPECT_EQ(ExpandTour(3), (std::vector<int> {188, 39, 188, 40, 190, 37, 188, 38, 190}));
    EXPECT_EQ(ExpandTour(4),
              (std::vector<int> {188, 39, 188, 39, 188, 40, 188, 40, 190, 37, 190, 37, 188, 38, 188, 38, 190}));
}

TEST_P(ShuffleSizes, TourCircuitsTheEdgeAndEndsTopLeft)
{
    const int n = GetParam();
    const std::vector<int> tour = ExpandTour(n);
    // Four sides of n - 2 steps, a turn before each step, and one closing turn: n = 4 gives 16 + 1
    // = 17 keys, 9 of them turns.
    EXPECT_EQ(int(tour.size()), 8 * (n - 2) + 1);
    EXPECT_EQ(std::count_if(tour.begin(), tour.end(), [](int k) { return k == KeyComma || k == KeyPeriod; }),
              4 * (n - 2) + 1);

    BoardState s;
    ResetToOrder(s, n);
    LoadFromList(s, MakeRandomPermutation(n, 99));
    for (int key : tour) {
        const int before = s.FramePos;
        ApplyKeyCode(s, key);
        if (key != KeyComma && key != KeyPeriod) {
            EXPECT_NE(s.FramePos, before) << "a tour move was refused";
        }
    }
    EXPECT_EQ(s.FramePos, 1);
}
