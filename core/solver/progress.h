// What a long search tells of itself while it runs, for whoever shows its
// progress: counters the searches bump and another thread reads. No clock
// here: the answer never depends on time, and how long it has taken is the
// onlooker's to measure.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

struct SearchProgress {
    std::atomic<std::int64_t> Work {0}; // boards looked at so far, of the effort given
    std::atomic<int> Shortest {0};      // turns of the shortest way found so far; 0 for none yet
    std::atomic<int> Proving {0};       // the length the proof tries now, no shorter way left; 0 for none

    void Found(int turns)
    {
        int was = Shortest.load();
        while ((was == 0 || turns < was) && !Shortest.compare_exchange_weak(was, turns)) {
        }
    }
};

namespace solver {

// The progress the searches on this thread report to, while a task with a
// share of the work runs: the searches deep inside it report their boards
// as they go, and what they did not report of the share is counted when
// the task ends, so that the work shown reaches the share.
class ProgressScope
{
public:
    ProgressScope(SearchProgress *progress, std::int64_t share)
        : m_outer(Current())
        , m_outerTally(Tally())
        , m_share(share)
    {
        Current() = progress;
        Tally() = 0;
    }
    ~ProgressScope()
    {
        const std::int64_t counted = std::max(m_share, Tally());
        if (Current()) {
            Current()->Work += counted - Tally();
        }
        Current() = m_outer;
        Tally() = m_outerTally + (m_outer ? counted : 0);
    }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

    static SearchProgress *&Current()
    {
        static thread_local SearchProgress *current = nullptr;
        return current;
    }
    // Boards looked at by the searches of this thread's task.
    static void Report(std::int64_t boards)
    {
        if (SearchProgress *progress = Current()) {
            progress->Work += boards;
            Tally() += boards;
        }
    }

private:
    static std::int64_t &Tally()
    {
        static thread_local std::int64_t tally = 0;
        return tally;
    }

    SearchProgress *m_outer;
    std::int64_t m_outerTally;
    std::int64_t m_share;
};

} // namespace solver
