/*
 * Keeps a game's turns in one list with a mark, m_played, between those played and those taken
 * back. Undo and Redo only move the mark, while Record cuts off what lies after it.
 */
#include "history.h"

#include "catalogued.h"

#include <utility>

void TurnHistory::Clear()
{
    m_turns.clear();
    m_played = 0;
}

bool TurnHistory::Record(const Turn &t)
{
    if (!CanRecord()) {
        return false;
    }
    // Drops the taken-back turns: with five turns of which three are played, the new one becomes
    // the fourth and last.
    m_turns.resize(m_played);
    m_turns.push_back(t);
    m_played = m_turns.size();
    return true;
}

std::optional<Turn> TurnHistory::Undo()
{
    if (!CanUndo()) {
        return std::nullopt;
    }
    return m_turns[--m_played];
}

std::optional<Turn> TurnHistory::Redo()
{
    if (!CanRedo()) {
        return std::nullopt;
    }
    return m_turns[m_played++];
}

bool TurnHistory::Restore(std::vector<Turn> turns, std::size_t played)
{
    if (played > turns.size()) {
        return false;
    }
    m_turns = std::move(turns);
    m_played = played;
    return true;
}

Reason FullHistoryReason()
{
    return {"TurnHistory",
            QT_TRANSLATE_NOOP("TurnHistory",
                              "the game has made %1 turns, the most a game keeps; undo a turn or start a new game"),
            nullptr,
            -1,
            {Shown(std::int64_t(MostTurns))},
            {}};
}
