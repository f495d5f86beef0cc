// The solver's own options on the command line, read without any toolkit:
// --optimal, --effort K and --threads T (each value after a space or '='),
// in any order, then the board.
#pragma once

#include "reason.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int64_t MostEffort = 1000000000000000;
constexpr std::int64_t MostThreads = 1024;

struct SolveOptions {
    bool Optimal = false;
    std::int64_t Effort = 0; // none given: the plain solver
    int Threads = 0;         // none given: every core
    int BoardAt = -1;        // the board's place among the arguments, or -1
    std::string Error;       // one line, the reason the arguments are refused, in English; empty when they are not
    Reason Why;              // the same reason, for the command line to translate
    bool ShowUsage = false;  // whether the usage follows the reason
};

// Reads the options up to the first argument that is none, the board,
// which must be the last.
SolveOptions ReadSolveOptions(const std::vector<std::string_view> &args);
// A whole number from 1 to most, or 0 when the text is none.
std::int64_t PositiveNumber(std::string_view text, std::int64_t most);
// An argument as it may be shown on a terminal: what prints, and no more
// than a glance takes in.
std::string ShownArgument(std::string_view arg);
