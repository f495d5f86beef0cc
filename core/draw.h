// The shuffles' one way of drawing a number, the same in every build and
// with every C++ library, so that a seed gives the same game everywhere.
#pragma once

#include <cstdint>
#include <random>

// A number from 0 to range - 1.
std::uint32_t Draw(std::mt19937 &generator, std::uint32_t range);
