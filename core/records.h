// Best results per board size: which games may set one, and what a solved
// game changes. Plain values; where the table is kept is the window's
// business.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where a game's board came from.
enum class GameOrigin {
    Shuffled, // a new game of a size button
    Ordered,  // the ordered board of the double-click on the time
    Opened,   // a saved game, from a file or the command line
    FromId,   // a game ID on the command line
    Pasted,   // a board pasted from the clipboard
};

// What the player did in one game that bears on its results.
struct GameConduct {
    GameOrigin Origin = GameOrigin::Shuffled;
    bool HintTaken = false;
    // Undo or Back to the start brought the board back to where play began:
    // the player has seen the whole way and may take it again.
    bool UndoneToStart = false;
};

// Only the player's own solution of a board the game shuffled counts.
bool CountsForRecords(const GameConduct &conduct);

// One best result and the day it was set, as "2026-12-19".
struct BestResult {
    std::int32_t Value = 0;
    std::string Date;

    friend bool operator==(const BestResult &, const BestResult &) = default;
};

struct SizeRecords {
    std::optional<BestResult> FewestMoves;
    std::optional<BestResult> ShortestTime; // in seconds
    std::int32_t Solved = 0;                // the games that counted

    friend bool operator==(const SizeRecords &, const SizeRecords &) = default;
};

// Which results a solved game improved; a tie improves nothing.
struct RecordNews {
    bool Moves = false;
    bool Time = false;

    bool Any() const { return Moves || Time; }
    friend bool operator==(const RecordNews &, const RecordNews &) = default;
};

// Books a game solved in moves and seconds on date, when its conduct lets
// it count; a game that does not count changes nothing.
RecordNews BookSolvedGame(SizeRecords &records, const GameConduct &conduct, std::int32_t moves, std::int32_t seconds,
                          const std::string &date);

// A value read back from storage: a whole number from 0 to 2147483647
// written in plain digits, or nothing.
std::optional<std::int32_t> ParseRecordNumber(const std::string &text);
// A day written as YYYY-MM-DD with a month and day that exist, or false.
bool IsRecordDate(const std::string &text);
