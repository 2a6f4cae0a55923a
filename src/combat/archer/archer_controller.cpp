/*
 * Turns the pointer aim, the held special buttons and animation events into arrows and a leaf
 * guard. While enabled, an archer with a NetworkService and a presser runs two routines: one
 * writes the aim point each frame, the other sends it as "mPos" while the attack is held.
 * OnMessage writes the same aim point, and the position, from what the room sends. ShootArrow
 * picks type and amount, ShootArrows spends the quiver, MakeArrow creates each arrow and Launch
 * sets its flight. SummonLeafGuard only asks for the guard; the "leafG" message creates it.
 */
#include "combat/archer/archer_controller.h"

#include "backend/message.h"
#include "combat/archer/homing_projectile.h"
#include "combat/archer/leaf_guard.h"
#include "combat/projectiles/arrow_bullet.h"
#include "core/stats/all_skills.h"
#include "engine/animation/animator.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/looks/player_front_back_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_creator.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {
namespace {

using ClassType = WeaponStat::ClassType;
using ArrowType = ArcherController::ArrowType;

constexpr const char* ArrowItem = "arrow";
constexpr double AimSyncInterval = 0.35;
/// The push that a homing arrow gives its archer as it leaves, and the share of each shot's speed that an arrow
/// gives back to the archer.
constexpr float HomingRecoil = 50, ShotRecoil = -2;
/// How far the arrows of a hoard and of a rain stray from the aim point, on the ground.
constexpr float HoardSpread = 3;
// A bouncing arrow starts 1 above the archer's position. Its forward part has length 1 against 8
// of downward speed, so it falls steeply.
constexpr float BouncingRise = 1, BouncingDrop = 8;

const char* SkillOf(ArrowType type) {
    switch (type) {
        case ArrowType::Homing: return "arrow homing";
        case ArrowType::Hoard: return "arrow hoard";
        case ArrowType::Bouncing: return "bouncing rain";
        default: return "";
    }
}

/// The aim point moved at random within the spread, on the ground only.
Vec3 Strayed(Vec3 aim) {
    // The point comes from a sphere of radius 3 and its height is dropped: an aim of (10, 0, 5)
    // with a stray of (1, 2, -1) becomes (11, 0, 4).
    const Vec3 stray = HoardSpread * Random::InsideUnitSphere();
    return {aim.x + stray.x, aim.y, aim.z + stray.z};
}

}  // namespace

VH_DESCRIBE(ArcherController, Component, LeafGuard_template, Arrow_template, HomingArrow_template,
            BouncingArrow_template, Charge_effect, Weapon1, ShootArrow, SummonLeafGuard)

void ArcherController::OnCreate() {
    // Subscribed from creation until OnDestroy, so messages can come before OnStart and while
    // disabled. The handlers therefore use nothing that OnStart fetches.
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &ArcherController::OnMessage);
}

void ArcherController::OnStart() {
    FrontBackController = Get<PlayerFrontBackController>();
    TheAnimator = Get<Animator>();
    PStats = Get<PlayerStatsEquips>();
    Presser = Get<InputPresser>();
    if (Presser) {
        Presser->Special1ChangedDispatcher.Add(this, &ArcherController::OnSpecial1);
        Presser->Special2ChangedDispatcher.Add(this, &ArcherController::OnSpecial2);
    }
    // Comes last, since StartAiming does nothing until Presser is set.
    StartAiming();
}

void ArcherController::OnEnable() {
    // The first enabling comes before the start has taken the presser; the start begins the aim then.
    if (HasStarted()) StartAiming();
}

// Clearing the list matters as much as cancelling: StartAiming takes a list with tasks in it for a
// running aim and would not begin again at the next enabling.
void ArcherController::OnDisable() {
    for (const Task& task : AimTasks) task.Cancel();
    AimTasks.clear();
}

void ArcherController::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

void ArcherController::StartAiming() {
    if (!Has<NetworkService>() || !Presser || !AimTasks.empty()) return;
    AimTasks.push_back(Run(FollowPointer()));
    AimTasks.push_back(Run(SyncAim()));
}

Routine ArcherController::FollowPointer() {
    while (true) {
        // Written every frame, attack or not, because ShootArrow is called by an animation event
        // and has to find a fresh point.
        if (Presser) ShootClickPosition = MiscHelpers::YPlaneAimPosition(*Presser);
        co_await NextFrame();
    }
}

Routine ArcherController::SyncAim() {
    co_await NextFrame();
    while (true) {
        const Ref<NetworkService> service = Get<NetworkService>();
        // With one player in the list there is nobody to tell. While a condition fails, the loop
        // looks again each frame, so after an idle spell the first message leaves as soon as the
        // attack is seen; only the following ones are 0.35 seconds apart.
        const bool aiming = PStats && PStats->PrimaryWeaponClassType() == ClassType::Archer && TheAnimator &&
                            TheAnimator->GetBool("attackHeldDown") && PlayerStatsEquips::AllPlayers().size() > 1;
        if (!aiming || !service) {
            co_await NextFrame();
            continue;
        }
        const Vec3 at = Position();
        service->Send("mPos", ShootClickPosition.x, ShootClickPosition.y, ShootClickPosition.z, at.x, at.y, at.z);
        co_await Seconds(AimSyncInterval);
    }
}

// The shot.

void ArcherController::ShootArrow() {
    if (!PStats) return;
    // Turned before the volley, because Launch reads the facing direction to choose which way a
    // homing arrow pushes the archer.
    if (FrontBackController) FrontBackController->FaceLocation(ShootClickPosition);
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    // Special 1 wins when both are held. With neither held the slot is 2 as well, but that changes
    // nothing, as each use of the result below also asks for a held button.
    const std::uint8_t slot = m_Special1HeldDown ? 1 : 2;
    std::uint32_t cost = 0;
    // CanUseWeaponClassSkill fills in the cost, so the comparison with MP has to stay behind it.
    const bool ok =
        skills && skills->CanUseWeaponClassSkill(slot, cost, true) && PStats->MP() >= static_cast<std::int64_t>(cost);

    std::uint32_t amount = 1;
    ArrowType type = ArrowType::Basic;
    // Only a hoard whose draw was slowed from its start is loosed as one.
    if (m_Special1HeldDown && ok && TheAnimator &&
        TheAnimator->GetFloat("archingSpeedMult") == ARROW_HOARD_ANIMATION_MULTIPLIER) {
        // The exact comparison above works because ArchingAnimBehavior stores the same constant,
        // 0.5, and puts 1 back on exit. Special 1 pressed after the draw began therefore looses a
        // plain arrow. Skills cannot be null here, since ok would be false.
        amount = Truncate<std::uint32_t>(skills->GetSkillVal1Output("arrow hoard"));
        type = ArrowType::Hoard;
    }

    std::vector<Ref<Object>> volley;
    if (Special2HeldDown && !m_Special1HeldDown && ok) {
        volley = ShootArrows(1, ArrowType::Homing);
    } else {
        volley = ShootArrows(amount, type);
        // The rain draws on what the hoard left in the quiver. Its arrows are not added to the
        // volley, so the tests below count the hoard alone.
        if (type == ArrowType::Hoard && skills->SkillLevel("raining hoard") > 0)
            ShootArrows(Truncate<std::uint32_t>(skills->GetSkillVal1Output("raining hoard")), ArrowType::Rain);
    }

    // Two or more arrows can only be a hoard, as the other types are loosed singly here. An empty
    // volley always returns, which front() below relies on.
    if (volley.size() < 2 && !(volley.size() == 1 && Special2HeldDown && ok)) return;
    if (Charge_effect && volley.front()) Instantiate(Charge_effect, Placement(volley.front()->Position(), NoRotation));
    // Sent once for the whole volley, whatever its size; the rain is not charged separately.
    if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("useMP", cost);
}

// An arrow is made and launched before it is reported and taken from the quiver, so a missing
// template ends the loop without spending one. The quiver is asked before each arrow: with 3 left
// and 5 wanted, three fly and the alert follows. An amount of 0 returns early, without an alert.
std::vector<Ref<Object>> ArcherController::ShootArrows(std::uint32_t amount, ArrowType arrowType) {
    std::vector<Ref<Object>> arrows;
    if (amount == 0 || !PStats) return arrows;
    const Ref<NetworkService> service = Get<NetworkService>();
    for (std::uint32_t i = 0; i < amount && PStats->NumItems(ArrowItem) >= 1; ++i) {
        const Ref<Object> arrow = MakeArrow(arrowType);
        if (!arrow) break;
        arrows.push_back(arrow);
        Launch(*arrow, arrowType, i, amount);
        if (service) service->Send("a");
        PStats->RemoveItem(ArrowItem, 1);
    }
    if (arrows.size() < amount) {
        const Ref<PlayerUICreator> display = Get<PlayerUICreator>();
        if (display && display->PlayerUI()) display->PlayerUI()->CreateAlert("You are out of arrows.", 1, 0, 0, 1);
    }
    return arrows;
}

// Hoard and rain arrows share the plain template and differ from it by the flight that Launch
// gives them. A null result tells ShootArrows to stop the volley.
Ref<Object> ArcherController::MakeArrow(ArrowType arrowType) {
    const Asset<Template>& original = arrowType == ArrowType::Homing     ? HomingArrow_template
                                      : arrowType == ArrowType::Bouncing ? BouncingArrow_template
                                                                         : Arrow_template;
    if (!original) return nullptr;
    const Vec3 from = Weapon1 ? Weapon1->Position() : Position();
    const Ref<Object> arrow = Instantiate(original, Placement(from, NoRotation));
    // An archer's arrows always count as shot with the first weapon.
    if (const Ref<ArrowBullet> shot = arrow->Get<ArrowBullet>()) shot->Init(PStats, true, SkillOf(arrowType));
    if (arrowType == ArrowType::Homing) {
        if (const Ref<HomingProjectile> homing = arrow->Get<HomingProjectile>())
            homing->Init(Get<PlayerSpecialSkills>(), nullptr, false);
    }
    return arrow;
}

// Homing and Bouncing finish inside their cases. The others only choose a rise and a ground speed
// and share the code after the switch: a hoard flies fast and low, a rain climbs from 9 upward and
// travels slowly, so it comes down from above.
void ArcherController::Launch(Object& arrow, ArrowType arrowType, std::uint32_t index, std::uint32_t amount) {
    const auto lookAt = [&arrow](Vec3 point) {
        const Vec3 way = point - arrow.Position();
        // A way of no length gives no direction, so an arrow that starts on the aim point keeps
        // its rotation.
        if (glm::length(way) > 0) arrow.SetRotation(LookRotation(way));
    };
    lookAt(ShootClickPosition);
    const Ref<RigidBody> body = arrow.Get<RigidBody>();
    const Ref<RigidBody> own = Get<RigidBody>();

    float up = 0, along = 0;
    switch (arrowType) {
        case ArrowType::Homing: {
            // No speed of its own: the homing steers it. The archer is pushed back from where it leaves.
            float push = Scale().x < 0 ? HomingRecoil : -HomingRecoil;
            // Mirroring and facing back each flip the push. Facing front it is -50, or 50 with a
            // negative x scale; facing back turns these into 50 and -50.
            if (FrontBackController &&
                FrontBackController->FacingDir() == PlayerFrontBackController::FacingDirection::Back)
                push = -push;
            if (own) own->AddForce({push, 0, 0});
            return;
        }
        // Four arrows head for 0, 90, 180 and 270 degrees. The amount is the one asked for, so a
        // quiver that runs dry leaves the ring open; it is never 0, as ShootArrows returns first.
        case ArrowType::Bouncing: {
            // Spread evenly around the archer, aimed down at the ground to bounce.
            arrow.SetAngles({0, 360.0f * static_cast<float>(index) / static_cast<float>(amount), 0});
            // Replaces the bow's position from MakeArrow, so that the ring is centred on the
            // archer.
            arrow.SetPosition(Position() + Vec3(0, BouncingRise, 0));
            const Vec3 forward = arrow.Forward();
            if (body) body->SetVelocity({forward.x, forward.y - BouncingDrop, forward.z});
            return;
        }
        case ArrowType::Basic: up = 2, along = 24; break;
        case ArrowType::Hoard:
            lookAt(Strayed(ShootClickPosition));
            up = 1 + 3 * Random::Value();
            along = 15 + static_cast<float>(Random::Integer(0, 10));
            break;
        case ArrowType::Rain:
            lookAt(Strayed(ShootClickPosition));
            up = 9 + static_cast<float>(Random::Integer(0, 5));
            along = 4 + static_cast<float>(Random::Integer(0, 3));
            break;
    }
    // Read before the turn below, after which the arrow's forward no longer points along its
    // flight.
    const Vec3 forward = arrow.Forward();
    // Its drawing lies along its own x.
    arrow.Rotate({0, -90, 0});
    // Only the ground part of the direction counts, and the rise comes from up alone. A basic
    // arrow with forward (0.6, -0.8, 0) gets (14.4, 2, 0), and the archer a force of (-28.8, -4,
    // 0). Each arrow of a hoard adds its own recoil.
    if (body) body->SetVelocity({along * forward.x, up, along * forward.z});
    if (own) own->AddForce({along * forward.x * ShotRecoil, up * ShotRecoil, along * forward.z * ShotRecoil});
}

// The leaf guard.

void ArcherController::SummonLeafGuard() {
    const Ref<NetworkService> service = Get<NetworkService>();
    if (service) service->Send("leafG");
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    const std::uint32_t level = skills ? skills->SkillLevel("bouncing rain") : 0;
    // Without "bouncing rain" the guard has still been asked for; only the ring of arrows and its
    // cost fall away.
    if (level == 0) return;
    ShootArrows(Truncate<std::uint32_t>(skills->GetSkillVal1Output("bouncing rain")), ArrowType::Bouncing);
    if (service) service->Send("useMP", level * AllSkills::GetSkill("bouncing rain").MP);
}

bool ArcherController::IsLeafGuardActive() const { return static_cast<bool>(LeafGuard); }

bool ArcherController::OnMessage(const Message& message) {
    const std::string& type = message.Type();
    if (type == "mPos") {
        // SyncAim sends six numbers, while seven fields are read here, with the archer's name
        // between aim and position. Sender, room and reader have to agree on this order.
        if (message.Count() < 7 || message.GetString(3) != Name()) return false;
        const Vec3 aim(message.GetFloat(0), message.GetFloat(1), message.GetFloat(2));
        const Vec3 at(message.GetFloat(4), message.GetFloat(5), message.GetFloat(6));
        // A point that is no point moves nothing.
        if (!IsFinite(aim) || !IsFinite(at)) return true;
        SetPosition(at);
        ShootClickPosition = aim;
        return true;
    }
    if (type == "leafG") {
        if (message.GetString(0, "") != Name()) return false;
        StartLeafGuard();
        return true;
    }
    if (type == "endLeafG") {
        if (message.GetString(0, "") != Name() || !LeafGuard) return false;
        EndLeafGuard();
        return true;
    }
    return false;
}

void ArcherController::StartLeafGuard() {
    // A guard summoned again replaces the one that is up, rather than leaving it behind for good.
    EndLeafGuard();
    if (!LeafGuard_template) return;
    const Ref<Object> made = Instantiate(LeafGuard_template, Placement(Position(), NoRotation));
    // The class name is qualified because the member LeafGuard hides it here.
    LeafGuard = made->FindInChildren<vh::LeafGuard>();
    if (LeafGuard) LeafGuard->Init(Get<PlayerSpecialSkills>());
}

// Dropping the reference makes IsLeafGuardActive false at once and lets a repeated "endLeafG" pass
// without effect.
void ArcherController::EndLeafGuard() {
    if (LeafGuard) LeafGuard->DestroyObject();
    LeafGuard = nullptr;
}

}  // namespace vh
