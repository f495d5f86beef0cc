// The par of a variant game, the fewest turns that order its starting
// board where that is known, worked out away from the window's thread as
// the game starts: the search is bounded by work, not by time, and may
// take longer than a turn. The window asks for it once the board is
// solved, and goes without it if the search has not finished.
#pragma once

#include "board.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class ParFinder
{
public:
    ParFinder();
    ~ParFinder();

    // Starts working out the par of start, dropping any board asked for
    // before that is not yet begun.
    void FindFor(const BoardState &start);
    // The par of start, when it has been worked out and is known.
    std::optional<int> KnownFor(const BoardState &start) const;
    // Blocks until nothing is being worked out: for tests.
    void WaitUntilIdle();

private:
    void Work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<BoardState> m_request;
    bool m_working = false;
    bool m_stop = false;
    // Set when the board being worked out is no longer wanted: a newer
    // board is asked for, or the window closes.
    std::atomic<bool> m_abandon = false;
    std::string m_found; // the board whose par is m_par
    std::optional<int> m_par;
    std::thread m_worker;
};
