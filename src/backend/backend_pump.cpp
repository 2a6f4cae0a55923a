#include "backend/backend_pump.h"

#include "backend/settings.h"
#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/platform/system_info.h"

namespace vh {

BackendPump::BackendPump() {
    // A period of 0 would be a single call.
    Every(0, Time::FrameLength, &BackendPump::Watch);
    Engine::QuittingDispatcher->Add(this, [this] { DisconnectAll("Game closed."); });
}

BackendPump& BackendPump::OfThisRun() {
    static RunLocal<BackendPump> pump;
    return *pump;
}

Ref<Connection> BackendPump::Adopt(std::unique_ptr<Connection> connection) {
    return AllConnections.emplace_back(std::move(connection)).get();
}

void BackendPump::Watch() {
    if (!SystemInfo::Facts().IsReachable) return DisconnectAll("Internet disabled by phone user.");
    // By index, for the reason given below.
    for (std::size_t i = 0, count = AllConnections.size(); i < count; ++i) {
        if (AllConnections[i]->Connected()) AllConnections[i]->EndIfSilentFor(Settings().SilenceSeconds);
    }
}

void BackendPump::DisconnectAll(const std::string& reason) {
    // By index: in a browser the subscribers hear of the end at once, and may connect again.
    for (std::size_t i = 0, count = AllConnections.size(); i < count; ++i) AllConnections[i]->Disconnect(reason);
}

}  // namespace vh
