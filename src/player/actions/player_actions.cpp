/*
 * Serves the player through four separate triggers: each frame may look for coins, a button press
 * picks up one drop, a change of stats may open the death window, and a routine reports the frame
 * rate. OnStart finds the components and hooks up the listeners that OnDestroy removes.
 */
#include "player/actions/player_actions.h"

#include "core/stats/all_stats.h"
#include "engine/base/numbers.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "player/input/input_presser.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "world/drops/item_drop.h"

namespace vh {
namespace {

constexpr double FPS_REPORT_INTERVAL = 10;
/// The death window names itself so.
constexpr std::string_view REVIVE_MENU_NAME = "ReviveMenu";

}  // namespace

VH_DESCRIBE(PlayerActions, Component, DeadMenu)

std::uint8_t PlayerActions::FrameRateByte(float lastFrameSeconds) {
    // Written as a negation so that NaN gives 0 as well as zero and negative durations.
    if (!(lastFrameSeconds > 0)) return 0;
    const float perSecond = 1.0f / lastFrameSeconds;
    // A frame of 1/64 second gives 64; one of 1/256 gives 256, whose low eight bits are 0.
    return static_cast<std::uint8_t>(Truncate<std::uint64_t>(perSecond) & 0xff);
}

void PlayerActions::OnStart() {
    InputReader = Get<InputPresser>();
    TheCollider = Get<Collider>();
    PStats = Require<PlayerStatsEquips>();
    PStats->ChangedEventDispatcher.Add(this, &PlayerActions::OnPStatsChanged);
    if (InputReader) InputReader->PickupItemPressedDispatcher.Add(this, &PlayerActions::OnItemPickupPressed);
    Run(ReportFrameRate());
}

void PlayerActions::OnDestroy() {
    if (PStats) PStats->ChangedEventDispatcher.Remove(this);
    if (InputReader) InputReader->PickupItemPressedDispatcher.Remove(this);
}

void PlayerActions::OnFrame() {
    const double physicsTime = static_cast<double>(Time::StepCount()) / Time::StepsPerSecond;
    if (physicsTime <= LastCoinCheckTime + AUTO_COIN_PICKUP_INTERVALS) return;
    for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) {
        // The result is ignored, so one look asks for every coin, whereas a button press stops at
        // the first drop that accepts.
        if (drop && drop->ItemType() == AllStats::COIN) drop->CheckForPickup(TheCollider);
    }
    LastCoinCheckTime = physicsTime;
}

void PlayerActions::OnItemPickupPressed() {
    for (const Ref<ItemDrop>& drop : ItemDrop::AllItemDrops()) {
        if (drop && drop->CheckForPickup(TheCollider)) return;
    }
}

void PlayerActions::OnPStatsChanged() {
    const Ref<MainUI> root = MainUI::TheMainUI();
    // Stats can change again while health is 0, so a window that is already there keeps a second
    // one from being made.
    if (PStats->Health() != 0 || !root || root->Child(REVIVE_MENU_NAME) || !DeadMenu) return;
    Instantiate(DeadMenu.Address, Placement(root->TheObject()));
}

Routine PlayerActions::ReportFrameRate() {
    while (true) {
        const auto service = Get<NetworkService>();
        // Checked anew each round, so reports begin, pause and resume with the connection.
        if (service && service->IsConnected()) service->Send("fps", FrameRateByte(Time::RealFrameDuration()));
        co_await Seconds(FPS_REPORT_INTERVAL);
    }
}

}  // namespace vh
