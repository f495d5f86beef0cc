// Works out solutions away from the window's thread, ahead of the player's
// asking: a hint must come at once, and a board of 5 x 5 takes the solver
// longer than a player waits. The plan a hint follows is chosen only when a
// hint is asked for, and kept while the board is still on its road, whoever
// made the turns along it; what the worker has done by then decides how
// soon the hint comes, never which turn it is.
#pragma once

#include "board.h"
#include "turn.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class HintPlanner : public QObject
{
    Q_OBJECT

public:
    explicit HintPlanner(QObject *parent = nullptr);
    ~HintPlanner() override;

    // Starts working out a solution from board, unless one is in hand or
    // on the way, or the plan being followed passes through board. Only a
    // plan someone waits for is announced with planReady: news of every
    // plan worked out ahead would wake the window's thread at moments that
    // only the worker's speed decides.
    enum class Notify { No, WhenReady };
    void PlanFrom(const BoardState &board, Notify notify = Notify::No);
    // The hint for board: the next turn along the plan being followed while
    // board is on its road, else the first turn of the solution worked out
    // from board, which becomes the plan to follow. Nothing while that
    // solution is still to come.
    std::optional<Turn> NextTurn(const BoardState &board);
    // Whether the solution worked out from board, which is not in order,
    // has no turns: the solver found no way within its budget.
    bool FoundNoWay(const BoardState &board) const;
    // Blocks until nothing is being worked out: for tests, whose results
    // must not depend on how fast the worker is.
    void WaitUntilIdle();

signals:
    void planReady();

private:
    using Numbers = std::string;
    struct Plan {
        std::vector<Numbers> road; // the boards along it, each before its turn; the last one ordered
        std::vector<Turn> turns;
    };

    void Work();
    static std::optional<Turn> TurnFrom(const Plan &plan, const Numbers &numbers);
    const Plan *WorkedOutLocked(const Numbers &numbers) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<BoardState> m_request;
    std::optional<Numbers> m_working; // the board being worked out now
    std::optional<Numbers> m_awaited; // the board whose plan is to be announced
    bool m_stop = false;
    Plan m_followed;               // touched by the window's thread alone
    std::vector<Plan> m_workedOut; // the newest last, a few kept
    std::thread m_worker;
};
