// Independent tasks shared out over a few threads, for the searches whose
// answer must not depend on how many run at once.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace solver {

// Runs task(0) ... task(count - 1), on up to threads threads; only more
// than one starts any thread at all.
template <typename F> void RunTasks(int count, int threads, F &&task)
{
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) {
            task(i);
        }
        return;
    }
    std::atomic<int> next {0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::min(threads, count); ++t) {
        pool.emplace_back([&] {
            for (int i; (i = next++) < count;) {
                task(i);
            }
        });
    }
    for (std::thread &t : pool) {
        t.join();
    }
}

} // namespace solver
