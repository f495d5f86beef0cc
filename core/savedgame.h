// A game kept in a file: the board where play began, every turn of its
// history, how far into the history the player stands, the move count, the
// clock and whether the board was solved. The file is text, one field a
// line, its name and version on the first:
//
//   quillamor-game 1
//   id 3:2,1,3,4,5,6,7,8,9
//   turns 2
//   1 1 cw
//   2 2 ccw
//   played 1
//   moves 1
//   seconds 42
//   solved no
//
// Turns are written as the command line's solver writes them: the block's
// top-left row and column counted from 1, then cw or ccw. Reading checks
// every field, and the whole file, before it gives a game: a file is either
// read whole or refused with the reason.
#pragma once

#include "boardtext.h"
#include "history.h"
#include "reason.h"
#include "turn.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr int SavedGameVersion = 1;
// As many turns as a game may make, so that every game can be kept: a
// million turns take 12 MB as turns and under 10 MB as text, so a larger
// file is refused unread.
constexpr std::size_t MaxSavedTurns = MostTurns;
constexpr std::size_t MaxSavedGameSize = 16 * 1024 * 1024;
// The clock stops here, the largest number a file's counts may hold.
constexpr std::int32_t MostSeconds = 2147483647;

// The clock's next second: one more, up to MostSeconds.
constexpr std::int32_t NextSecond(std::int32_t seconds)
{
    return seconds < MostSeconds ? seconds + 1 : MostSeconds;
}

struct SavedGame {
    BoardText Start;         // the board where play began, the game's ID
    std::vector<Turn> Turns; // the whole history, turns taken back included
    std::size_t Played = 0;  // how many of Turns are played; the rest can be redone
    std::int32_t Moves = 0;  // the move count, which is always Played
    std::int32_t Seconds = 0;
    // The board was solved: the clock stopped and the banner blinks. The
    // game goes on after that, and undo and redo too, so the flag is not
    // whether the played board is in order now; it is taken as written.
    bool Solved = false;

    friend bool operator==(const SavedGame &a, const SavedGame &b);
};

// A game, or the reason the text is none: a short phrase that names what is
// wrong and, when one line is, which: "line 8: seconds '-5' is not a whole
// number from 0 to 2147483647". Error is the reason in English; Why is the
// same for a front end to translate.
struct SavedGameParse {
    std::optional<SavedGame> Game;
    std::string Error;
    Reason Why;
};

// Lines may end in \n or \r\n; the last one must end too, so that a file
// cut short inside its last line is never read as a shorter number. A
// UTF-8 byte order mark before the first line is passed over; a file in
// UTF-16 is refused as such.
SavedGameParse ParseSavedGame(std::string_view text);
// Why a file of so many bytes is no saved game, before it is read: the
// reason ParseSavedGame gives for a text that large; nothing when it may be one.
std::optional<Reason> SavedGameSizeProblem(std::uint64_t bytes);
// Why what a file's name leads to is read as no saved game when it is
// neither a file nor a folder: a pipe would wait for a writer for ever.
Reason NotAPlainFileReason();
// The file's text, lines ending in \n. The game must be one that
// ParseSavedGame would give.
std::string FormatSavedGame(const SavedGame &game);
// The same text with turnLines in place of the game's own turn lines and
// turnCount on its "turns" line: a game kept in pieces writes its head (no
// lines) apart from its turns.
std::string FormatSavedGameAround(const SavedGame &game, std::size_t turnCount, std::string_view turnLines);
// The lines of turns[from, to) as a saved game writes them.
std::string FormatTurnLines(const std::vector<Turn> &turns, std::size_t from, std::size_t to);
// The board where the player stands: the start with the played turns made,
// the frame on the block of the last of them, at the top left when none is.
BoardState PlayedBoard(const SavedGame &game);
