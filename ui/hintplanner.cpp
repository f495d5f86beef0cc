#include "hintplanner.h"

#include "solver.h"

#include <algorithm>

namespace {

std::vector<std::int32_t> NumbersOf(const BoardState &board)
{
    std::vector<std::int32_t> numbers;
    for (const auto &row : board.Board) {
        numbers.insert(numbers.end(), row.begin(), row.end());
    }
    return numbers;
}

} // namespace

HintPlanner::HintPlanner(QObject *parent)
    : QObject(parent)
    , m_worker([this] { Work(); })
{
}

HintPlanner::~HintPlanner()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

bool HintPlanner::OnPlanLocked(const Numbers &numbers) const
{
    return std::find(m_road.begin(), m_road.end(), numbers) != m_road.end();
}

void HintPlanner::PlanFrom(const BoardState &board)
{
    const Numbers numbers = NumbersOf(board);
    {
        std::lock_guard lock(m_mutex);
        if (OnPlanLocked(numbers) || m_working == numbers) {
            m_request.reset();
            return;
        }
        m_request = board;
    }
    m_wake.notify_all();
}

std::optional<Turn> HintPlanner::NextTurn(const BoardState &board) const
{
    const Numbers numbers = NumbersOf(board);
    std::lock_guard lock(m_mutex);
    const auto at = std::find(m_road.begin(), m_road.end(), numbers);
    if (at == m_road.end() || std::size_t(at - m_road.begin()) >= m_turns.size()) {
        return std::nullopt;
    }
    return m_turns[std::size_t(at - m_road.begin())];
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
        m_working = NumbersOf(board);
        lock.unlock();

        const std::vector<Turn> turns = Solve(board);
        std::vector<Numbers> road {NumbersOf(board)};
        for (const Turn &turn : turns) {
            ApplyTurn(board, turn);
            road.push_back(NumbersOf(board));
        }

        lock.lock();
        m_road = std::move(road);
        m_turns = turns;
        lock.unlock();
        // The news is on its way before anyone waiting sees the worker idle.
        emit planReady();
        lock.lock();
        m_working.reset();
        if (!m_request) {
            m_idle.notify_all();
        }
    }
}
