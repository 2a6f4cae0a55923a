/*
 * Keeps a shared list of droids and fires lasers between those that stand close together.
 * Whichever droid's attack event comes first fires for all of them, and a shared clock holds back
 * the rest. Each laser line is a separate object that is given its creator and end points right
 * after creation, then tests once, when it starts, whether the local player is in its path. The
 * damage it reports grows with the number of droids linked to its creator.
 */
#include "enemies/ranged/titanium_droid.h"

#include <algorithm>
#include "enemies/attacks/enemy_report.h"

#include "backend/message.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr double LazerPause = 1;
constexpr float BeepChance = 0.02f, SweepRadius = 0.35f;

/// The droid and every droid that it reaches through links shorter than the laser's reach, depth first.
std::vector<Ref<TitaniumDroid>> ChainOf(const Ref<TitaniumDroid>& first) {
    // Doubles as the list of visited droids, which is what ends the recursion when droids link in
    // a ring. Links carry over: with droids at 0, 10 and 20 on a line, all three are in the chain
    // although the outer two are 20 apart.
    std::vector<Ref<TitaniumDroid>> chain;
    const auto expand = [&chain](const auto& self, const Ref<TitaniumDroid>& droid) -> void {
        chain.push_back(droid);
        for (const Ref<TitaniumDroid>& other : TitaniumDroid::AllDroids()) {
            if (!other || std::find(chain.begin(), chain.end(), other) != chain.end()) continue;
            if (Distance(other->Position(), droid->Position()) < TitaniumDroid::LAZER_DISTANCE) self(self, other);
        }
    };
    expand(expand, first);
    return chain;
}

}  // namespace

VH_DESCRIBE(TitaniumDroid, Component, Lazer_template, HighBeep_sound, LowBeep_sound, Head, TryCreateLazer)

void TitaniumDroid::OnStart() {
    m_AllDroids->push_back(this);
    TheAnimator = FindInChildren<Animator>();
    TheMover = Require<BasicWalkMover>();
    RB = Get<RigidBody>();
    MeleeKinds::FollowAttack(*this, TheMover, TheAnimator);
}

// Takes the droid out of the shared list, so later lasers and chain counts no longer include it.
void TitaniumDroid::OnDestroy() { std::erase(*m_AllDroids, Ref<TitaniumDroid>(this)); }

void TitaniumDroid::OnStep() {
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
    TheMover->CanMove = !TheAnimator->IsInState("Attacking");
    // Rolled each physics step, so a beep comes about once in 50 steps on average, high or low
    // with even odds.
    if (!Random::Chance(BeepChance)) return;
    const Asset<Sound>& beep = Random::Value() > 0.5f ? HighBeep_sound : LowBeep_sound;
    if (const Ref<AudioSource> speaker = Get<AudioSource>(); speaker && beep) speaker->PlayOnce(beep);
}

void TitaniumDroid::TryCreateLazer() {
    // A new area's droids fire as soon as they are ready, whatever the last area's did.
    if (LastLazers->In != Scenes::Active()) *LastLazers = {0, Scenes::Active()};
    // With the last salvo at 12.0, calls up to and including 13.0 are ignored. After the reset the
    // stored time is 0, so the first salvo of a scene comes more than one second after loading.
    if (Time::SinceSceneLoad() <= LastLazers->TimeOfLastLazers + LazerPause) return;
    LastLazers->TimeOfLastLazers = Time::SinceSceneLoad();
    CreateLazers();
}

void TitaniumDroid::CreateLazers() {
    // A copy, so the indexes and references below stay valid even if the shared list changes while
    // lines are being created.
    const std::vector<Ref<TitaniumDroid>> droids = AllDroids();
    for (std::size_t i = 0; i < droids.size(); ++i) {
        // Starting after i takes each pair once and never pairs a droid with itself: four droids
        // close together give 6 lasers, not 12.
        for (std::size_t j = i + 1; j < droids.size(); ++j) {
            const Ref<TitaniumDroid>& from = droids[i];
            const Ref<TitaniumDroid>& to = droids[j];
            if (!from || !to || Distance(from->Position(), to->Position()) > LAZER_DISTANCE) continue;
            const Ref<Object> line = Instantiate(Lazer_template);
            line->Require<DroidLazer>()->Init(from);
            const Ref<LineRenderer> renderer = line->Require<LineRenderer>();
            // The points below are world positions, so the line must not add its own placement to
            // them.
            renderer->InWorldSpace = true;
            renderer->Points = {from->Head ? from->Head->Position() : from->Position(),
                                to->Head ? to->Head->Position() : to->Position()};
        }
    }
}

void DroidLazer::Init(Ref<TitaniumDroid> creator) {
    Initialized.Set();
    Creator = creator;
}

void DroidLazer::OnStart() {
    // Init and both points have to be in place before this runs, because the path is tested only
    // here.
    Initialized.Require(*this);
    const Ref<LineRenderer> line = Get<LineRenderer>();
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!line || line->Points.size() < 2 || !local || !service || !Creator) return;
    const std::vector<RayHit> hits =
        Physics::SweepSphere(line->Points[0], line->Points[1], SweepRadius, QueryFilter::WithTriggers());
    // Several colliders of the same player count as one hit per laser, but each laser that crosses
    // him sends its own message.
    const bool crossed = std::any_of(hits.begin(), hits.end(), [&](const RayHit& hit) {
        return hit.Other && hit.Other->TheObject() == local->TheObject();
    });
    if (!crossed) return;
    const Ref<RigidBody> body = local->Get<RigidBody>();
    // Counted from the droids' positions now, and only for a laser that hit, as the search
    // compares each chained droid with the full list.
    const auto chained = static_cast<std::int64_t>(ChainOf(Creator).size());
    // A whole-number quotient: two droids hurt by 0, three or four by 1, five or six by 2.
    const std::int64_t multiplier = (chained - 1) / 2;
    // Sent even when the multiplier is 0, as with a chain of two. The velocity passed is the
    // player's own, so the laser adds no push of its own.
    EnemyReport::Send(*service, Message("dmgP", Creator->Name(), false, body ? body->Velocity() : Vec3(0), "Enemy",
                                        static_cast<float>(multiplier)));
}

}  // namespace vh
