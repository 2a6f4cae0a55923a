#pragma once

#include <memory>
#include <vector>

#include "backend/connection.h"

namespace vh {

/// Owns the connections of a run, and ends them when the device goes offline, their server falls silent or the game
/// closes.
/// What they receive reaches the main thread through the run's `Mailbox`.
class BackendPump final : public Owner {
public:
    BackendPump();

    static BackendPump& OfThisRun();

    Ref<Connection> Adopt(std::unique_ptr<Connection> connection);

private:
    void Watch();
    void DisconnectAll(const std::string& reason);

    std::vector<std::unique_ptr<Connection>> AllConnections;
};

}  // namespace vh
