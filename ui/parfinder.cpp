/*
 * Works out one par at a time on a worker thread that lives as long as the object. FindFor leaves
 * a board in a one-place request; the worker takes it, searches with the mutex released, and
 * stores the par with its board's text, by which KnownFor recognises it.
 */
#include "parfinder.h"

#include "boardtext.h"
#include "variantsolver.h"

#include <utility>

// The worker is the last member declared, so the mutex and flags it uses exist before it starts.
ParFinder::ParFinder()
    : m_worker([this] { Work(); })
{
}

ParFinder::~ParFinder()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_abandon = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void ParFinder::FindFor(const BoardState &start)
{
    {
        std::lock_guard lock(m_mutex);
        m_request = start;
        m_abandon = m_working;
    }
    m_wake.notify_all();
}

std::optional<int> ParFinder::KnownFor(const BoardState &start) const
{
    std::lock_guard lock(m_mutex);
    return m_found == FormatBoardText(start) ? m_par : std::nullopt;
}

void ParFinder::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_request && !m_working; });
}

void ParFinder::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || m_request; });
        if (m_stop) {
            return;
        }
        const BoardState start = *std::exchange(m_request, std::nullopt);
        m_working = true;
        m_abandon = false;
        lock.unlock();
        const std::optional<int> par = KnownPar(start, &m_abandon);
        const std::string found = FormatBoardText(start);
        lock.lock();
        // A newer request or the destructor came during the search, so its result is dropped.
        if (m_abandon) {
            m_working = false;
            continue;
        }
        m_found = found;
        m_par = par;
        m_working = false;
        if (!m_request) {
            m_idle.notify_all();
        }
    }
}
