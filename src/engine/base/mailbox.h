#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vh {

/// Carries work from any thread to the main thread, which does it in order at the start of the next frame.
class Mailbox {
public:
    /// The current run's. Take it on the main thread and hand it to the worker; it may outlive the run.
    static const std::shared_ptr<Mailbox>& OfThisRun();

    void Post(std::function<void()> work);

    /// Does the work posted before this call.
    void Deliver();
    /// Drops what waits and everything posted from now on.
    void Close();

private:
    std::mutex Lock;
    std::vector<std::function<void()>> Waiting;
    bool Closed = false;
};

}  // namespace vh
