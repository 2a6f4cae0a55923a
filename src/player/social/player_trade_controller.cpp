/*
 * Handles trade requests from other players and the answers to those the local player sent. A
 * pending name stays until its answer comes or a scene is unloaded. An incoming request becomes a
 * window under the main UI, is declined by message or is passed over. The message handlers are
 * attached at start, taken off at a forced disconnect and attached again when a room is joined.
 */
#include "player/social/player_trade_controller.h"

#include <algorithm>

#include "backend/message.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "player/stats/player_stats_equips.h"
#include "screens/trade/trade_request.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/options/stored_settings.h"

namespace vh {

VH_DESCRIBE(PlayerTradeController, Component, TradeRequest_template, TradeMenu_template)

void PlayerTradeController::OnStart() {
    Listen();
    Require<NetworkService>()->ConnectedToRoomDispatcher.Add(this, &PlayerTradeController::OnConnectedToNewRoom);
    Scenes::UnloadedDispatcher->Add(this, [this] { m_PendingTradeRequests.clear(); });
}

void PlayerTradeController::OnDestroy() { StopListening(); }

void PlayerTradeController::Listen() {
    // Listen runs at start and at each room connection, so the old handlers go first to leave one
    // registration of each.
    StopListening();
    const Ref<NetworkService> service = Require<NetworkService>();
    service->NewMessageDispatcher.Add(this, &PlayerTradeController::OnMessage);
    service->ForcefullyDisconnectedDispatcher.Add(this, &PlayerTradeController::StopListening);
}

// The ConnectedToRoomDispatcher handler stays in place, since it is what brings Listen back after
// a disconnect.
void PlayerTradeController::StopListening() {
    if (const Ref<NetworkService> service = Get<NetworkService>()) {
        service->NewMessageDispatcher.Remove(this);
        service->ForcefullyDisconnectedDispatcher.Remove(this);
    }
}

void PlayerTradeController::OnConnectedToNewRoom() { Listen(); }

void PlayerTradeController::AddPendingTradeRequest(const std::string& name) { m_PendingTradeRequests.push_back(name); }

bool PlayerTradeController::IsPending(const std::string& name) const {
    return std::find(m_PendingTradeRequests.begin(), m_PendingTradeRequests.end(), name) !=
           m_PendingTradeRequests.end();
}

bool PlayerTradeController::OnMessage(const Message& message) {
    const std::string& type = message.Type();
    if (type == "tradeWith") {
        TradeRequested(message.GetString(0));
    } else if (type == "tradeReqAcc" || type == "tradeReqDec") {
        const std::string& name = message.GetString(0);
        if (type == "tradeReqAcc" && IsPending(name)) {
            TradeRequest::OpenTradeMenu(TradeMenu_template, PlayerStatsEquips::FindPlayer(name));
        }
        if (type == "tradeReqDec" && IsPending(name)) {
            PlayerUIHandler::CreateAlert(name + " has denied your trade request.", Colors::Red);
        }
        // Comes last because both checks above read the list. An answer from a name that is not
        // pending opens and shows nothing.
        std::erase(m_PendingTradeRequests, name);
    } else {
        return false;
    }
    return true;
}

// Sends "tradeReqDec" only when a trade window is already open; the other early returns give the
// asker no reply.
void PlayerTradeController::TradeRequested(const std::string& name) {
    if (Preferences::Int(StoredSettings::IgnoreTrades) == 1) return;
    const Ref<PlayerStatsEquips> asker = PlayerStatsEquips::FindPlayer(name);
    if (!asker) return;
    // A second request from someone whose request is still on screen adds no second window.
    for (const Ref<TradeRequest>& shown : Object::FindAllOfType<TradeRequest>()) {
        if (shown->OtherPlayer() == asker) return;
    }
    if (TradeRequest::IsTradeWindowOpen()) {
        Require<NetworkService>()->Send("tradeReqDec", name);
        return;
    }
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (!ui || !TradeRequest_template) return;
    Instantiate(TradeRequest_template, Placement(ui->TheObject()))->Require<TradeRequest>()->Init(asker);
}

}  // namespace vh
