/*
 * Turns the player's answer to a trade request into a message for the asker, sent over the primary
 * service with the asker's name. Init has to run straight after the pop-up is made, because the
 * answer and the trade window both use the player it stores. Either button ends with the pop-up
 * destroyed; accepting opens the trade window first, unless one is already open.
 */
#include "screens/trade/trade_request.h"

#include "core/destroy_along_with.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "screens/trade/trade_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {

VH_DESCRIBE(TradeRequest, Component, TradeMenu_template, TradeNotification_sound, TradeRequest_txt, Accept_btn,
            Decline_btn)

bool TradeRequest::IsTradeWindowOpen() {
    const Ref<MainUI> ui = MainUI::TheMainUI();
    return ui && ui->TheObject()->Child(TradeMenu::WindowName);
}

void TradeRequest::Init(Ref<PlayerStatsEquips> otherTrader) {
    m_OtherPlayer = otherTrader;
    // Without an asker there is nobody to answer, so the pop-up removes itself before the name is
    // read below.
    if (!otherTrader) return DestroyObject();
    DestroyAlongWith::Bind(*TheObject(), otherTrader->TheObject());
    TradeRequest_txt->SetText(otherTrader->Name() + " would like to trade with you.");
}

void TradeRequest::OnStart() {
    if (const Ref<MainUI> ui = MainUI::TheMainUI(); ui && TradeNotification_sound) {
        ui->Speaker()->PlayOnce(TradeNotification_sound);
    }
    Scenes::UnloadedDispatcher->Add(this, [this] { OnSceneUnloaded(); });
    if (Accept_btn) Accept_btn->ClickedDispatcher.Add(this, &TradeRequest::AcceptClicked);
    if (Decline_btn) Decline_btn->ClickedDispatcher.Add(this, &TradeRequest::DeclineClicked);
}

void TradeRequest::AcceptClicked() {
    // Checked at the press, since a trade may have opened while the request was waiting. The asker
    // then gets the same "tradeReqDec" as from the decline button.
    if (IsTradeWindowOpen()) {
        Answer("tradeReqDec");
        PlayerUIHandler::CreateAlert("You already in a trade.", Colors::Red);
    } else {
        Answer("tradeReqAcc");
        OpenTradeMenu(TradeMenu_template, m_OtherPlayer);
    }
    DestroyObject();
}

void TradeRequest::DeclineClicked() {
    Answer("tradeReqDec");
    DestroyObject();
}

void TradeRequest::OpenTradeMenu(const Asset<Template>& window, const Ref<PlayerStatsEquips>& otherPlayer) {
    const Ref<MainUI> ui = MainUI::TheMainUI();
    if (!ui || !window || !otherPlayer) return;
    Instantiate(window, Placement(ui->TheObject()))->Require<TradeMenu>()->Init(otherPlayer);
}

void TradeRequest::OnSceneUnloaded() { DestroyObject(); }

void TradeRequest::Answer(const char* type) {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (service && m_OtherPlayer) service->Send(type, m_OtherPlayer->Name());
}

}  // namespace vh
