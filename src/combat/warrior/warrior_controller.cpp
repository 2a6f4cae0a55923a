/*
 * Starts and ends a warrior's rage on the word of the room. ActivateRage only sends a request; the
 * aura appears when a message that names this player comes back through OnMessage. ActiveAura
 * marks a rage as running and changes together with m_InRage.
 */
#include "combat/warrior/warrior_controller.h"

#include "backend/message.h"
#include "combat/warrior/rage_handler.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(WarriorController, Component, RageAura_template, ExplodingSmash_template, PoisonSmash_template,
            LavaSplash_template, NinjaSlash_asset, NinjaSlashTrailEffect_asset, ActivateRage, CheckCreateSmashEffects,
            EndRage, RoutineDoNinjaSlashDash)

void WarriorController::OnCreate() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &WarriorController::OnMessage);
}

void WarriorController::OnStart() {
    // After a disconnect no message could end the rage any more, so it is ended here.
    if (const Ref<NetworkService> service = Get<NetworkService>())
        service->DisconnectedDispatcher.Add(this, &WarriorController::EndRage);
}

void WarriorController::ActivateRage() {
    if (ActiveAura) return;
    if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("rage");
}

bool WarriorController::OnMessage(const Message& message) {
    const bool rage = message.Type() == "rage";
    if (!rage && message.Type() != "rageEnd") return false;
    // The message names the player it is for, so a warrior with another name leaves it alone.
    if (message.GetString(0) != Name()) return false;
    rage ? StartRage() : EndRage();
    return true;
}

void WarriorController::StartRage() {
    // A repeated start finds the aura and does nothing, so there is never a second one.
    if (ActiveAura || !RageAura_template) return;
    ActiveAura = Instantiate(RageAura_template, Placement(TheObject()))->Require<RageHandler>();
    m_InRage = true;
    if (const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>()) skills->SetMaxMoveSpeed();
}

void WarriorController::EndRage() {
    // Both a message and a disconnect can lead here, and the later of the two finds nothing to do.
    if (!ActiveAura) return;
    ActiveAura->DestroyObject();
    ActiveAura = nullptr;
    // Cleared before the speed is set again, so that InRage already gives the new state during
    // that call.
    m_InRage = false;
    if (const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>()) skills->SetMaxMoveSpeed();
}

void WarriorController::OnLateFrame() {
    // Copied in each late frame, so the aura follows the warrior's changes of scale.
    if (ActiveAura) ActiveAura->SetScale(Scale());
}

}  // namespace vh
