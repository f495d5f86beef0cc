// The program's own command line: --help, --version and --solve, answered
// without a display; Qt's options pass on to Qt; anything else is refused.
#pragma once

#include <optional>

// The exit status when the command line is answered here, or nothing
// when the game is to start.
std::optional<int> AnswerCommandLine(int argc, char **argv);

// Whether the command line names a platform or a display for Qt to use.
bool CommandLineNamesDisplay(int argc, char **argv);
