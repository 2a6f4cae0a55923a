/*
 * Seats a player, holds him in place and frees him again. A toggle arrives in two ways, from the
 * interact button of a player in the zone or from an "interact" message of the room, and both end
 * in ToggleSit. The sitter reference decides whether a toggle means sitting down or standing up.
 * While it is set, the late frame keeps his pose and watches for reasons to stand him up.
 */
#include "world/furniture/sit_spot.h"

#include <algorithm>

#include "backend/message.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/animation/player_animator_controller.h"
#include "player/input/input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/drums/drum_kit.h"

namespace vh {

VH_DESCRIBE(SitSpot, Component, SitPosition, SitFront, FaceLeft)

namespace {

constexpr const char* Sitting = "sitting";

}  // namespace

void SitSpot::OnStart() { NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &SitSpot::OnMessage); }

void SitSpot::OnTriggerEnter(const Contact& contact) {
    if (!contact.Own || !contact.Own->IsTrigger() || !contact.Other || !contact.Other->HasTag("Player")) return;
    const Ref<Object> player = contact.Other->TheObject();
    const auto listed = [&](const auto& entry) { return entry.first == player; };
    // A second collider of the same player must not add a second listener, or one press would
    // toggle twice.
    if (std::any_of(InteractListeners.begin(), InteractListeners.end(), listed)) return;
    const Ref<InputPresser> presser = player->Get<InputPresser>();
    if (!presser) return;
    presser->InteractChangedDispatcher.Add(this, [this, player](bool pressed) {
        // The dispatcher reports changes of the button, so a release is ignored. The captured
        // player may be gone by the time of the call.
        if (!pressed || !player) return;
        if (const auto controller = player->Get<PlayerAnimatorController>()) ToggleSit(controller);
    });
    InteractListeners.emplace_back(player, presser);
}

void SitSpot::OnTriggerExit(const Contact& contact) {
    if (!contact.Own || !contact.Own->IsTrigger() || !contact.Other) return;
    const Ref<Object> player = contact.Other->TheObject();
    const auto entry = std::find_if(InteractListeners.begin(), InteractListeners.end(),
                                    [&](const auto& each) { return each.first == player; });
    // The list holds none but players who were added on entry, so this also filters out other
    // things that leave the zone.
    if (entry == InteractListeners.end()) return;
    if (entry->second) entry->second->InteractChangedDispatcher.Remove(this);
    InteractListeners.erase(entry);
}

void SitSpot::ToggleSit(const Ref<PlayerAnimatorController>& player) {
    if (!player) return;
    m_SittingOnMe == player ? UnSitMe(player) : TrySitOnMe(player);
}

// The animator's parameter is the shared sign that a player sits somewhere, which lets this seat
// refuse one who sits on another.
void SitSpot::TrySitOnMe(const Ref<PlayerAnimatorController>& player) {
    if (!player || m_SittingOnMe) return;
    const Ref<Animator> animator = player->Get<Animator>();
    if (!animator || animator->GetBool(Sitting) || DrumKit::IsPlayingDrums(*animator)) return;
    animator->SetBool(Sitting, true);
    // A seat at y 1 with a SitPosition of y 0.5 puts him at 1 + 0.5 + 1.25 = 2.75.
    player->SetPosition(Position() + SitPosition + SitLift);
    if (const Ref<RigidBody> body = player->Get<RigidBody>()) {
        // Speed left over from walking is cleared before the body is pinned.
        body->SetVelocity(Vec3(0));
        body->SetPinned(true);
    }
    m_SittingOnMe = player;
    Tell(player, true);
}

// Takes the reference by value on purpose: OnDestroy passes m_SittingOnMe itself, and the first
// line clears that member, which would empty a parameter taken by reference. The caller must pass
// the one who sits here, since this is not checked.
void SitSpot::UnSitMe(Ref<PlayerAnimatorController> player) {
    m_SittingOnMe = nullptr;
    if (!player) return;
    if (const Ref<Animator> animator = player->Get<Animator>()) animator->SetBool(Sitting, false);
    if (const Ref<RigidBody> body = player->Get<RigidBody>()) body->SetPinned(false);
    const Ref<NetworkService> service = player->Get<NetworkService>();
    // Standing up while away from the room tells nobody; the room forgets the seat with the player.
    if (service && service->IsConnected()) Tell(player, false);
}

void SitSpot::Tell(const Ref<PlayerAnimatorController>& player, bool sitting) const {
    const Ref<NetworkService> service = player->Get<NetworkService>();
    if (!service) return;
    // For a seat named "Bench", sitting down sends "sit" with "Bench" and standing up sends "sit"
    // with an empty text. Both are followed by "interact" with "Bench".
    service->Send(Message("sit", sitting ? Name() : std::string()));
    service->Send(Message("interact", Name()));
}

// The first value names the seat and the second the player. The message does not say whether he
// sits or stands, so the result follows from this client's own state, and handling the same
// message twice would undo it. Any "interact" returns true, also one meant for another seat.
bool SitSpot::OnMessage(const Message& message) {
    if (message.Type() != "interact") return false;
    if (message.Count() < 2 || !std::holds_alternative<std::string>(message[0]) ||
        !std::holds_alternative<std::string>(message[1]) || message.GetString(0) != Name()) {
        return true;
    }
    // Only players: a scene object that shares a player's name is no sitter.
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::FindPlayer(message.GetString(1));
    if (const Ref<PlayerAnimatorController> controller = player ? player->Get<PlayerAnimatorController>() : nullptr) {
        ToggleSit(controller);
    }
    return true;
}

void SitSpot::OnLateFrame() {
    if (!m_SittingOnMe) {
        // A sitter whose object went, as one who leaves the room does, frees the seat.
        m_SittingOnMe = nullptr;
        return;
    }
    // Facing and scale are set again on each late frame while he sits, so a turn made earlier in
    // the frame does not last.
    const Ref<PlayerAnimatorController> sitter = m_SittingOnMe;
    if (const auto facing = sitter->FindInChildren<PlayerFrontBackController>()) {
        facing->SetFacingDir(SitFront ? PlayerFrontBackController::FacingDirection::Front
                                      : PlayerFrontBackController::FacingDirection::Back);
    }
    sitter->SetScaleX(FaceLeft ? -1 : 1);
    const Ref<PlayerStatsEquips> stats = sitter->Get<PlayerStatsEquips>();
    // A sitter who is disabled or has no health left is stood up, which also unpins his body.
    if (!sitter->IsEnabled() || (stats && stats->Health() <= 0)) UnSitMe(sitter);
}

// Without this the sitter would stay pinned with his sitting parameter on, and the pressers would
// keep callbacks that point to a destroyed seat.
void SitSpot::OnDestroy() {
    if (m_SittingOnMe) UnSitMe(m_SittingOnMe);
    for (const auto& [player, presser] : InteractListeners) {
        if (player && presser) presser->InteractChangedDispatcher.Remove(this);
    }
    InteractListeners.clear();
}

}  // namespace vh
