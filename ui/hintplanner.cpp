#include "hintplanner.h"

#include "boardtext.h"
#include "solver.h"

#include <algorithm>

// The thread starts during construction, so m_worker must stay the last member: Work() uses the
// others at once.
HintPlanner::HintPlanner(QObject *parent)
    : QObject(parent)
    , m_worker([this] { Work(); })
{
}

HintPlanner::~HintPlanner()
{
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

namespace {
// Enough for the boards a player goes back and forth between.
constexpr std::size_t KeptPlans = 4;
// The ways through a rare kind's group run to millions of turns; a plan
// keeps its first ones and the boards along them, and a hint past them
// works out a new plan from there.
constexpr std::size_t MostPlannedTurns = 10000;

// A board's kind, numbers and orientations: two boards alike in numbers
// alone may still want other turns.
std::string BoardKey(const BoardState &board)
{
    return FormatBoardText(board);
}
} // namespace

std::optional<Turn> HintPlanner::TurnFrom(const Plan &plan, const Numbers &numbers)
{
    const auto at = std::find(plan.road.begin(), plan.road.end(), numbers);
    // With three turns the road holds four boards; index 3, the last, has no turn.
    if (at == plan.road.end() || std::size_t(at - plan.road.begin()) >= plan.turns.size()) {
        return std::nullopt;
    }
    return plan.turns[std::size_t(at - plan.road.begin())];
}

// The pointer holds only while m_mutex is held, since Work() may erase the plan.
const HintPlanner::Plan *HintPlanner::WorkedOutLocked(const Numbers &numbers) const
{
    for (const Plan &plan : m_workedOut) {
        if (plan.road.front() == numbers) {
            return &plan;
        }
    }
    return nullptr;
}

void HintPlanner::PlanFrom(const BoardState &board, Notify notify)
{
    const Numbers numbers = BoardKey(board);
    const bool followed = std::find(m_followed.road.begin(), m_followed.road.end(), numbers) != m_followed.road.end();
    {
        std::lock_guard lock(m_mutex);
        if (notify == Notify::WhenReady) {
            m_awaited = numbers;
        }
        if (followed || WorkedOutLocked(numbers) || m_working == numbers) {
            m_request.reset();
            return;
        }
        m_request = board;
    }
    m_wake.notify_all();
}

std::optional<Turn> HintPlanner::NextTurn(const BoardState &board)
{
    const Numbers numbers = BoardKey(board);
    if (const std::optional<Turn> turn = TurnFrom(m_followed, numbers)) {
        return turn;
    }
    std::lock_guard lock(m_mutex);
    const Plan *plan = WorkedOutLocked(numbers);
    if (!plan) {
        return std::nullopt;
    }
    m_followed = *plan;
    return TurnFrom(m_followed, numbers);
}

bool HintPlanner::FoundNoWay(const BoardState &board) const
{
    std::lock_guard lock(m_mutex);
    const Plan *plan = WorkedOutLocked(BoardKey(board));
    return plan && plan->turns.empty() && !IsSolved(board);
}

void HintPlanner::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_request && !m_working; });
}

// Only the newest request counts: boards the player has already left
// behind are never worked out.
void HintPlanner::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_request; });
        if (m_stop) {
            return;
        }
        BoardState board = *m_request;
        m_request.reset();
        m_working = BoardKey(board);
        lock.unlock();

        Plan plan {{BoardKey(board)}, Solve(board)};
        plan.turns.resize(std::min(plan.turns.size(), MostPlannedTurns));
        for (const Turn &turn : plan.turns) {
            ApplyTurn(board, turn);
            plan.road.push_back(BoardKey(board));
        }

        lock.lock();
        const bool awaited = m_awaited == plan.road.front();
        if (awaited) {
            m_awaited.reset();
        }
        m_workedOut.push_back(std::move(plan));
        if (m_workedOut.size() > KeptPlans) {
            m_workedOut.erase(m_workedOut.begin());
        }
        lock.unlock();
        // The news is on its way before anyone waiting sees the worker idle.
        if (awaited) {
            emit planReady();
        }
        lock.lock();
        m_working.reset();
        if (!m_request) {
            m_idle.notify_all();
        }
    }
}
