// The 4 x 4 search behind the proven shortest answers, for the solver's
// own use: boards as cells holding their numbers' home cells, 0 to 15.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct ShortStep {
    int Row;
    int Col;
    bool Clockwise;
};

// A shortest way to order the board, proven, or nothing when more than
// budget boards would have to be looked at or when every way is longer
// than longest; examined, when given, gets how many were.
std::optional<std::vector<ShortStep>> ShortestFourByFour(const std::array<std::uint8_t, 16> &at, std::int64_t budget,
                                                          std::int64_t *examined = nullptr, int longest = 1000);
// The same proof with small tables (256 KB, built in milliseconds, never the
// 33 MB of the others), which reach only boards a few turns from order
// within a small budget.
std::optional<std::vector<ShortStep>> ShortestFourByFourSmall(const std::array<std::uint8_t, 16> &at,
                                                               std::int64_t budget, std::int64_t *examined = nullptr);
// A shortest way, proven, whatever it takes: first within a small budget on
// the small tables, then with 16 MB of tables built on first use (about a
// second on one core). The same way either road.
std::optional<std::vector<ShortStep>> ProveShortestFourByFour(const std::array<std::uint8_t, 16> &at);
// Builds the pattern tables now rather than at the first question.
void PrepareShortestFourByFour();
