// The turns of one game in the order they were made, and how many of them
// are played: the rest were taken back and can be made again.
#pragma once

#include "reason.h"
#include "turn.h"

#include <cstddef>
#include <optional>
#include <vector>

// Far beyond any game played by hand: the most played turns a game holds,
// so that every game can be kept in a file its reader takes back.
constexpr std::size_t MostTurns = 1'000'000;

class TurnHistory
{
public:
    void Clear();
    // Whether a new turn can be recorded: not once MostTurns are played.
    bool CanRecord() const { return m_played < MostTurns; }
    // A new turn; whatever could have been redone is gone. False, and
    // nothing changed, when no new turn can be recorded.
    bool Record(const Turn &t);
    bool CanUndo() const { return m_played > 0; }
    bool CanRedo() const { return m_played < m_turns.size(); }
    // Steps back over the last played turn and returns it, as it was made;
    // nothing when there is none.
    std::optional<Turn> Undo();
    // Steps forward over the next taken-back turn and returns it.
    std::optional<Turn> Redo();
    const std::vector<Turn> &Turns() const { return m_turns; }
    std::size_t Played() const { return m_played; }
    // Replaces the whole history; false, and nothing changed, when played
    // is beyond the turns.
    bool Restore(std::vector<Turn> turns, std::size_t played);

private:
    std::vector<Turn> m_turns;
    std::size_t m_played = 0;
};

// Why a turn is refused in a game of MostTurns played turns.
Reason FullHistoryReason();
