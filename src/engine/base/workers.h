#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vh {

/// Threads for work that touches nothing of the run, such as decoding pictures. They start at first use and end with
/// the run, which drops the work that has not begun and waits for the work that has.
class Workers {
public:
    /// Whoever posts learns of a dropped job through `dropped`, which runs on the thread that drops it.
    struct Job {
        std::function<void()> Work;
        std::function<void()> Dropped;
    };

    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    static Workers& OfThisRun();

    /// Where the platform has no threads, the job runs at once.
    void Post(Job job);

private:
    void Serve();

    std::mutex m_Lock;
    std::condition_variable m_Posted;
    std::deque<Job> m_Waiting;
    std::vector<std::thread> m_Threads;
    bool m_Stopping = false;
};

}  // namespace vh
