/*
 * StartClimbing takes over from the walk mover: gravity and mover go off and the climber is set
 * against the face. OnStep then moves him by position until he passes an end of the region, and
 * StopClimbing hands control back. The animator's "climb" flag records whether that handover is
 * still owed, and m_CurrentClimbSpot says what he climbs.
 */
#include "player/movement/player_climb_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "player/input/input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "world/climbing/climb_spot.h"

namespace vh {
namespace {

/// How far the climber overlaps the face he climbs, and how far from it he is set down when he lets go.
constexpr float FACE_OVERLAP = 0.1f;
constexpr float DOWN_SPEED_FACTOR = 1.25f;
constexpr float SIDEWAYS_SPEED_FACTOR = 0.5f;

}  // namespace

VH_DESCRIBE(PlayerClimbController, Component, ClimbSpeed)

void PlayerClimbController::OnStart() {
    Mover = Require<BasicWalkMover>();
    TheAnimator = Require<Animator>();
    RB = Require<RigidBody>();
    Presser = Require<InputPresser>();
    TheCollider = Require<CapsuleCollider>();
    Facer = Get<PlayerFrontBackController>();

    if (const auto player = Get<PlayerStatsEquips>()) {
        player->DamagedEventDispatcher.Add(this, &PlayerClimbController::OnDamaged);
    }
    Scenes::ActiveChangedDispatcher->Add(this, &PlayerClimbController::StopClimbing);
    // These events also come while he is not climbing, which StopClimbing allows for.
    Presser->JumpPressedDispatcher.Add(this, &PlayerClimbController::StopClimbing);
}

void PlayerClimbController::OnDamaged(std::int32_t damage, std::uint32_t /*healthBefore*/) {
    // A hit that does no damage does not break his hold.
    if (damage > 0) StopClimbing();
}

void PlayerClimbController::StartClimbing(Ref<ClimbSpot> spot) {
    const Ref<BoxCollider> face = spot ? spot->Box() : nullptr;
    // Before OnStart the references used below are still empty.
    if (!face || !HasStarted()) return;
    m_CurrentClimbSpot = spot;
    TheAnimator->SetBool("climb", true);
    RB->UseGravity = false;
    // A running walk mover would go on pushing and damping the body against the climb.
    Mover->SetEnabled(false);
    RB->SetVelocity(Vec3(0));
    const Bounds box = face->WorldBounds();
    Vec3 position = Position();
    // With the near side of the box at z 5 and a depth extent of 0.3 he is placed at 5 - 0.3 + 0.1
    // = 4.8.
    position.z = box.Min().z - TheCollider->WorldBounds().Extents.z + FACE_OVERLAP;
    SetPosition(position);
}

void PlayerClimbController::StopClimbing() {
    m_CurrentClimbSpot = nullptr;
    // A stop can come before OnStart has found the animator.
    if (!TheAnimator) return;
    // The flag must be read before it is cleared below. Restoring only after a real climb keeps a
    // stray stop from enabling a mover that was switched off for another reason.
    if (TheAnimator->GetBool("climb")) {
        RB->UseGravity = true;
        Mover->SetEnabled(true);
    }
    TheAnimator->SetBool("climb", false);
    TheAnimator->SetBool("climbMoving", false);
}

void PlayerClimbController::LeaveAt(float z) {
    Vec3 position = Position();
    position.z = z;
    SetPosition(position);
    StopClimbing();
}

void PlayerClimbController::OnStep() {
    if (!m_CurrentClimbSpot) {
        // The spot went while he climbed it.
        if (TheAnimator->GetBool("climb")) StopClimbing();
        return;
    }
    const Ref<BoxCollider> regionBox = m_CurrentClimbSpot->ClimbRegion();
    if (!regionBox) return StopClimbing();

    // Climbing works by position alone, so speed picked up from contacts is dropped at every step.
    RB->SetVelocity(Vec3(0));
    const Bounds region = regionBox->WorldBounds();
    const Bounds capsule = TheCollider->WorldBounds();
    Vec3 position = Position();
    // Only the extremes move a climber: a stick held between them does not.
    const Vec2 input = Presser->MovementValue();

    if (input.y == 1) {
        // He leaves at the top once a point half an extent below his centre clears the region:
        // with its top at 4 and an extent of 1, when his centre is above 4.5.
        if (capsule.Center.y - 0.5f * capsule.Extents.y > region.Max().y) {
            return LeaveAt(region.Max().z + capsule.Extents.z + FACE_OVERLAP);
        }
        position.y += ClimbSpeed;
    } else if (input.y == -1) {
        // At the bottom his centre alone decides, and he is set down on the near side.
        if (capsule.Center.y < region.Min().y) return LeaveAt(region.Min().z - capsule.Extents.z - FACE_OVERLAP);
        position.y -= DOWN_SPEED_FACTOR * ClimbSpeed;
    }
    if (input.x == 1) position.x += SIDEWAYS_SPEED_FACTOR * ClimbSpeed;
    if (input.x == -1) position.x -= SIDEWAYS_SPEED_FACTOR * ClimbSpeed;

    SetPosition(position);
    TheAnimator->SetBool("climbMoving", input.x != 0 || input.y != 0);
    if (Facer) Facer->SetFacingDir(PlayerFrontBackController::FacingDirection::Back);
}

void PlayerClimbController::OnLateFrame() {
    // The controller can turn the doll with its movement input, so the back view is set again late
    // in the frame.
    if (m_CurrentClimbSpot && Facer) Facer->SetFacingDir(PlayerFrontBackController::FacingDirection::Back);
}

}  // namespace vh
