// Works out solutions away from the window's thread, ahead of the player's
// asking: a hint must come at once, and a board of 5 x 5 takes the solver
// longer than a player waits. A plan stays in hand while the board is still
// on its road, whoever made the turns along it.
#pragma once

#include "board.h"
#include "turn.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class HintPlanner : public QObject
{
    Q_OBJECT

public:
    explicit HintPlanner(QObject *parent = nullptr);
    ~HintPlanner() override;

    // Starts working out a solution from board, unless the plan in hand
    // already passes through it or that board is being worked on.
    void PlanFrom(const BoardState &board);
    // The next turn from board along the plan in hand, if board is on it.
    std::optional<Turn> NextTurn(const BoardState &board) const;
    // Blocks until nothing is being worked out: for tests, whose results
    // must not depend on how fast the worker is.
    void WaitUntilIdle();

signals:
    void planReady();

private:
    using Numbers = std::vector<std::int32_t>;

    void Work();
    bool OnPlanLocked(const Numbers &numbers) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<BoardState> m_request;
    std::optional<Numbers> m_working; // the board being worked out now
    bool m_stop = false;
    // The boards along the plan, each before its turn; the last one ordered.
    std::vector<Numbers> m_road;
    std::vector<Turn> m_turns;
    std::thread m_worker;
};
