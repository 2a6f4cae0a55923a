#include "engine/base/workers.h"

#include <algorithm>

#include "engine/base/run_local.h"

namespace vh {
namespace {

/// Enough to decode the pages of a scene side by side, while leaving the main thread and the driver's own threads a
/// core each.
constexpr unsigned MostThreads = 4;

RunLocal<Workers> TheWorkers;

}  // namespace

Workers& Workers::OfThisRun() { return *TheWorkers; }

Workers::~Workers() {
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(m_Lock);
        m_Stopping = true;
        dropped.swap(m_Waiting);
    }
    m_Posted.notify_all();
    for (std::thread& thread : m_Threads) thread.join();
    for (Job& job : dropped) {
        if (job.Dropped) job.Dropped();
    }
}

void Workers::Post(Job job) {
#ifdef __EMSCRIPTEN__
    job.Work();
#else
    {
        const std::lock_guard lock(m_Lock);
        m_Waiting.push_back(std::move(job));
        const unsigned wanted = std::clamp(std::thread::hardware_concurrency() / 2, 1u, MostThreads);
        if (m_Threads.size() < wanted) m_Threads.emplace_back([this] { Serve(); });
    }
    m_Posted.notify_one();
#endif
}

void Workers::Serve() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_Lock);
            m_Posted.wait(lock, [this] { return m_Stopping || !m_Waiting.empty(); });
            if (m_Stopping) return;
            job = std::move(m_Waiting.front());
            m_Waiting.pop_front();
        }
        // Nothing may leave a thread of its own but through its job's result.
        try {
            job.Work();
        } catch (...) {
            if (job.Dropped) job.Dropped();
        }
    }
}

}  // namespace vh
