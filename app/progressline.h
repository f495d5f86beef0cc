// A long search's progress on standard error, when that is a terminal: one
// line written over itself, cleared when the search ends; and Ctrl+C,
// which ends the program at once.
#pragma once

#include <functional>
#include <string>

// Runs work on a thread of its own. When standard error is a terminal, from
// after seconds on, the line that describe gives for the seconds elapsed
// (when not empty) is written there over the last one, a few times a
// second, and cleared
// before this returns; otherwise work runs here and nothing is written.
void RunShowingProgress(const std::function<void()> &work, double after,
                        const std::function<std::string(double seconds)> &describe);

// From now on Ctrl+C clears the progress line, if one shows, and ends the
// program at once with status 130, having written nothing more.
void EndOnInterrupt();
