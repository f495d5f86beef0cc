// The program's own command line: --help, --version, --solve and
// --generate, answered without a display; a game's ID, its parameters or a
// saved game to start with, checked before any window; Qt's options pass on to Qt; anything else is refused.
#pragma once

#include "boardtext.h"
#include "records.h"
#include "savedgame.h"

#include <optional>
#include <string>

// The game the window starts with, when the command line names one.
struct GameToStart {
    std::optional<BoardText> Board; // from its ID, or shuffled for its parameters
    GameOrigin Origin = GameOrigin::FromId;
    std::optional<SavedGame> Saved; // from a file
    std::string FileName;           // the saved game's, without its folder
};

// The exit status when the command line is answered here, or nothing
// when the game is to start, then with the game it names in start.
std::optional<int> AnswerCommandLine(int argc, char **argv, GameToStart &start);

// Whether the command line names a platform or a display for Qt to use.
bool CommandLineNamesDisplay(int argc, char **argv);
