#include "backend/backend_pump.h"

#include "engine/base/run_local.h"
#include "engine/engine.h"
#include "engine/platform/system_info.h"

namespace vh {

BackendPump::BackendPump() {
    Every(0, 0, &BackendPump::CheckReachability);
    Engine::QuittingDispatcher->Add(this, [this] { DisconnectAll("Game closed."); });
}

BackendPump& BackendPump::OfThisRun() {
    static RunLocal<BackendPump> pump;
    return *pump;
}

Ref<Connection> BackendPump::Adopt(std::unique_ptr<Connection> connection) {
    return AllConnections.emplace_back(std::move(connection)).get();
}

void BackendPump::CheckReachability() {
    if (!SystemInfo::Facts().IsReachable) DisconnectAll("Internet disabled by phone user.");
}

void BackendPump::DisconnectAll(const std::string& reason) {
    // By index: in a browser the subscribers hear of the end at once, and may connect again.
    for (std::size_t i = 0, count = AllConnections.size(); i < count; ++i) AllConnections[i]->Disconnect(reason);
}

}  // namespace vh
