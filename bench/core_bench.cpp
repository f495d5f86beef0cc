// The puzzle model's operations, per board size.
#include "board.h"

#include <benchmark/benchmark.h>

namespace {

// The fixed seed gives the same board in each run, so timings can be compared.
BoardState Shuffled(int n)
{
    BoardState s;
    ResetToOrder(s, n);
    LoadFromList(s, MakeRandomPermutation(n, 12345));
    // With n = 3 this is 5: row 5 / 3 = 1, column 5 % 3 - 1 = 1. The frame fits there from n = 3
    // up.
    s.FramePos = n + 2; // row 1, column 1
    return s;
}

// The turns pile up on one board. Every fourth brings it back, so the work per round stays the
// same.
void BM_RotateClockwise(benchmark::State &state)
{
    BoardState s = Shuffled(int(state.range(0)));
    for (auto _ : state) {
        RotateClockwise(s);
        benchmark::DoNotOptimize(s.Board.data());
    }
}

void BM_RotateCounterClockwise(benchmark::State &state)
{
    BoardState s = Shuffled(int(state.range(0)));
    for (auto _ : state) {
        RotateCounterClockwise(s);
        benchmark::DoNotOptimize(s.Board.data());
    }
}

void BM_IsSolved(benchmark::State &state)
{
    BoardState s;
    ResetToOrder(s, int(state.range(0))); // ordered: every cell is read
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsSolved(s));
    }
}

void BM_MakeRandomPermutation(benchmark::State &state)
{
    // A new seed each round spreads the timing over many shuffles, and the count from 1 makes them
    // repeatable.
    std::uint32_t seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeRandomPermutation(int(state.range(0)), ++seed));
    }
}

// Unlike the seeded benchmark, this one includes reading the clock for the seed.
void BM_MakeRandomPermutationFromClock(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(MakeRandomPermutation(int(state.range(0))));
    }
}

void BM_ExpandTour(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpandTour(int(state.range(0))));
    }
}

} // namespace

// The range supplies the board size that state.range(0) reads: 3, 4 and 5.
BENCHMARK(BM_RotateClockwise)->DenseRange(3, 5);
BENCHMARK(BM_RotateCounterClockwise)->DenseRange(3, 5);
BENCHMARK(BM_IsSolved)->DenseRange(3, 5);
BENCHMARK(BM_MakeRandomPermutation)->DenseRange(3, 5);
BENCHMARK(BM_MakeRandomPermutationFromClock)->DenseRange(3, 5);
BENCHMARK(BM_ExpandTour)->DenseRange(3, 5);

BENCHMARK_MAIN();
