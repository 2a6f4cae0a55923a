/*
 * Lets a player ride an enemy, with the room server having the last word. The interact button only
 * sends a request; the server's answer reaches OnServerMessage, which mounts, dismounts or moves
 * the mount. Mount gives the rider's presser to the mover and starts Riding, which seats the rider
 * anew each frame. Dismounting and the loss of the rider both end in Release, where the Mounted
 * flag lets each mounting be undone only once.
 */
#include "enemies/mounts/rideable_enemy.h"

#include "backend/message.h"
#include "core/helpers/wall_ground_checker.h"
#include "enemies/attacks/enemy_report.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/drums/drum_kit.h"

namespace vh {
namespace {

/// A mounting this soon after the area loaded may have come straight through a portal.
constexpr double PortalArrivalSeconds = 5;
constexpr float PortalReachMargin = 2.5f, PortalStepAway = 2, PortalStepUp = 0.6f;
/// How far towards the viewer a rider lands when getting off.
constexpr float DismountTowardsViewer = 0.4f;
constexpr float SyncSeconds = 1;

Ref<NetworkService> Primary() { return NetworkService::PrimaryService(); }

}  // namespace

VH_DESCRIBE(RideableEnemy, Component, RidePosition, RideDistance)

Ref<RideableEnemy> RideableEnemy::IsRidingEnemy(const PlayerStatsEquips& player) {
    for (const Ref<RideableEnemy>& mount : *m_AllRideableEnemies) {
        if (mount && mount->m_PlayerRidingMe.Pointer() == &player) return mount;
    }
    return nullptr;
}

void RideableEnemy::OnCreate() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &RideableEnemy::OnServerMessage);
}

void RideableEnemy::OnStart() {
    TheMover = Get<BasicWalkMover>();
    if (const Ref<NetworkService> service = Primary()) {
        LocalPresser = service->Get<InputPresser>();
        if (LocalPresser) LocalPresser->InteractChangedDispatcher.Add(this, &RideableEnemy::OnLocalInteract);
    }
    // A rider may have been named before this mount existed. The room hands the waiting messages over newest first;
    // applied in the order they came, the mount ends with its newest rider.
    std::vector<Message> waiting;
    // True claims a message that names this mount, false passes over the rest. The list is
    // captured by reference, so it is only filled during this call.
    NetworkService::CallUnprocessed(this, [this, &waiting](const Message& message) {
        if (!IsForMe(message)) return false;
        waiting.push_back(message);
        return true;
    });
    // Handling a message can raise events whose listeners may destroy the mount, hence the check
    // before each one.
    for (auto each = waiting.rbegin(); each != waiting.rend() && !IsBeingDestroyed(); ++each) OnServerMessage(*each);
    m_AllRideableEnemies->push_back(this);
}

void RideableEnemy::OnDestroy() {
    // Done first, while the mount is still whole, so that the rider is not left pinned, seated and
    // without a collider.
    UnMountPlayer();
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    if (LocalPresser) LocalPresser->InteractChangedDispatcher.Remove(this);
    std::erase(*m_AllRideableEnemies, Ref<RideableEnemy>(this));
}

// Only asks: nobody mounts or dismounts until the server's message comes back.
void RideableEnemy::OnLocalInteract(bool pressed) {
    const Ref<NetworkService> service = Primary();
    const Ref<PlayerStatsEquips> local = service ? service->Get<PlayerStatsEquips>() : nullptr;
    if (!pressed || !local) return;
    if (!m_PlayerRidingMe) {
        const Ref<Animator> animator = local->Get<Animator>();
        // One player cannot ask for a second mount, nor ride while playing the drums.
        if (IsRidingEnemy(*local) || (animator && DrumKit::IsPlayingDrums(*animator))) return;
        // The limit itself is out of reach: with a RideDistance of 2, a player at 1.9 may ask and
        // one at exactly 2 may not.
        if (glm::distance(local->Position(), Position()) < RideDistance)
            EnemyReport::Send(*service, Message("rideEnemy", Name()));
    } else if (m_PlayerRidingMe == local && WallGroundChecker::IsOnGround(Get<Collider>())) {
        EnemyReport::Send(*service, Message("unRideEnemy", Name()));
    }
}

bool RideableEnemy::IsForMe(const Message& message) const {
    const std::string& type = message.Type();
    // This type names the player first and the mount second; the other two start with the mount.
    if (type == "rideE") return message.Count() >= 2 && message.GetString(1) == Name();
    return (type == "unRideE" || type == "rideESync") && message.Count() >= 1 && message.GetString(0) == Name();
}

bool RideableEnemy::OnServerMessage(const Message& message) {
    if (!IsForMe(message)) return false;
    if (message.Type() == "rideE") {
        // A rider who is not in this area is no rider here.
        if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::FindPlayer(message.GetString(0))) Mount(player);
    } else if (message.Type() == "unRideE") {
        UnMountPlayer();
    } else if (message.Count() >= 4) {
        // Only "rideESync" is left here: the mount's name, then x, y and z, which makes four
        // values.
        SetPosition(message.GetVec3(1));
    }
    return true;
}

void RideableEnemy::Mount(Ref<PlayerStatsEquips> player) {
    // Only one rider at a time: whoever sat here first gets off.
    if (m_PlayerRidingMe && m_PlayerRidingMe != player) UnMountPlayer();
    // A player sits on one mount at most, so an earlier one is freed before its rider is seated
    // here; otherwise two routines would pull at the same player.
    if (const Ref<RideableEnemy> other = IsRidingEnemy(*player); other && other != this) other->UnMountPlayer();

    const bool justArrived = Time::SinceSceneLoad() < PortalArrivalSeconds;
    m_PlayerRidingMe = player;
    if (const Ref<Animator> animator = player->Get<Animator>()) animator->SetBool("sitting", true);
    // Pinned and without a collider, the rider is neither moved by physics nor pushed against the
    // mount while Riding sets the position.
    if (const Ref<RigidBody> body = player->Get<RigidBody>()) body->SetPinned(true);
    if (const Ref<Collider> collider = player->Get<Collider>()) collider->SetEnabled(false);
    if (TheMover) TheMover->SetInputReader(player->Get<InputPresser>());
    if (justArrived) StepAwayFromPortal(*player);
    // Set before the routine starts, since Release does nothing without it.
    Mounted = true;
    // The same player may be named twice in a row; without this a second routine would run beside
    // the first.
    RidingRoutine.Cancel();
    RidingRoutine = Run(Riding());
    PlayerMountChangedDispatcher.Raise(player, true);
}

void RideableEnemy::StepAwayFromPortal(const PlayerStatsEquips& player) {
    for (const Ref<Object>& portal : Object::FindAllWithTag("Portal")) {
        const Ref<SphereCollider> sphere = portal->Get<SphereCollider>();
        // For a portal of radius 1, a rider 3.5 or more away is left alone.
        if (!sphere || glm::distance(portal->Position(), player.Position()) >= sphere->Radius() + PortalReachMargin) {
            continue;
        }
        Vec3 away = Position() - portal->Position();
        // A mount exactly at the portal's centre has no direction to leave in and is only lifted.
        away = glm::length(away) > 0 ? glm::normalize(away) : Vec3(0);
        SetPosition(Position() + away * PortalStepAway + Vec3(0, PortalStepUp, 0));
        return;
    }
}

Routine RideableEnemy::Riding() {
    float sinceSync = 0;
    while (m_PlayerRidingMe) {
        const Ref<PlayerStatsEquips> rider = m_PlayerRidingMe;
        if (const Ref<PlayerFrontBackController> facing = rider->FindInChildren<PlayerFrontBackController>()) {
            facing->SetFacingDir(PlayerFrontBackController::FacingDirection::Front);
        }
        rider->SetPosition(RidePosition ? RidePosition->Position() : Position());
        // Taking over the mount's scale also turns the rider with it when its x changes sign.
        rider->SetScale(Scale());
        const Ref<NetworkService> service = Primary();
        // Only the rider's own client sends the position, a little over a second apart, so the
        // others follow a single source.
        if (service && rider == service->Get<PlayerStatsEquips>() && sinceSync > SyncSeconds) {
            const Vec3 at = Position();
            EnemyReport::Send(*service, Message("rideESync", Name(), at.x, at.y, at.z));
            sinceSync = 0;
        }
        sinceSync += Time::Delta();
        co_await NextFrame();
    }
    // The rider went without getting off: the mount is free again.
    Release();
}

void RideableEnemy::UnMountPlayer() {
    // Stopped before the release, so that the routine cannot seat the rider again afterwards. No
    // message is sent from here.
    RidingRoutine.Cancel();
    Release();
}

void RideableEnemy::Release() {
    // The first call takes the flag and later ones return, so listeners hear one dismounting for
    // each mounting.
    if (!std::exchange(Mounted, false)) return;
    if (const Ref<PlayerStatsEquips> rider = m_PlayerRidingMe) {
        if (const Ref<Animator> animator = rider->Get<Animator>()) animator->SetBool("sitting", false);
        if (const Ref<RigidBody> body = rider->Get<RigidBody>()) body->SetPinned(false);
        if (const Ref<Collider> collider = rider->Get<Collider>()) collider->SetEnabled(true);
        // Measured from the seat: a rider at z 3 lands at z 2.6.
        rider->SetPosition(rider->Position() - Vec3(0, 0, DismountTowardsViewer));
    }
    if (TheMover) TheMover->SetInputReader(Get<InputPresser>());
    // Cleared before the event, so listeners that ask for the rider already find none.
    m_PlayerRidingMe = nullptr;
    PlayerMountChangedDispatcher.Raise(nullptr, false);
}

}  // namespace vh
