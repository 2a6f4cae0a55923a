// The power smash's extras: a row of blasts, a poison cloud and a splash of lava, each grown by its own skill.
#include <array>

#include "combat/effects/damaging_explosion.h"
#include "combat/hit_reports.h"
#include "combat/warrior/warrior_controller.h"
#include "engine/render/renderer.h"
#include "player/animation/player_animator_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"

namespace vh {
namespace {

/// Where each blast of the exploding smash goes from the weapon: forward along x, and to either side along z.
constexpr std::array<Vec2, 5> BlastOffsets{{{0, 0}, {1, 1.5f}, {1, -1.5f}, {2, 1}, {2, -1}}};
constexpr float BlastRise = 0.5f;
constexpr double BlastInterval = 0.11;
constexpr float PoisonSink = 0.4f, PoisonBaseSize = 0.7f;
constexpr float LavaBaseSize = 0.8f, LavaGrowth = 0.1f;
constexpr std::uint32_t LavaShakeSteps = 1;
constexpr float LavaShakeMagnitude = 0.08f;

}  // namespace

void WarriorController::CheckCreateSmashEffects() {
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    const Ref<PlayerStatsEquips> stats = Get<PlayerStatsEquips>();
    if (!skills || !stats) return;
    // A warrior whom this client does not see makes no blasts here.
    if (IsOnScreen(*this)) Run(RoutineExplodingSmash());

    if (skills->SkillLevel("poison smash") > 0 && PoisonSmash_template) {
        const Ref<Object> cloud =
            Instantiate(PoisonSmash_template.Address, Placement(Position() - Vec3(0, PoisonSink, 0), NoRotation));
        cloud->Require<DamagingExplosion>()->Init(Get<PlayerOtherData>(), !stats->IsUsingShield(), false);
        cloud->SetScale(skills->GetSkillVal2Output("poison smash") + PoisonBaseSize);
    }
    const std::uint32_t lava = skills->SkillLevel("lava smash");
    const Ref<PlayerAnimatorController> animation = Get<PlayerAnimatorController>();
    if (lava > 0 && animation) {
        if (const Ref<Object> splash = animation->CreateEffectAtWeapon(LavaSplash_template)) {
            splash->SetScale(splash->Scale() * (static_cast<float>(lava) * LavaGrowth + LavaBaseSize));
        }
        HitReports::ShakeMainCamera(LavaShakeSteps, LavaShakeMagnitude);
    }
}

Routine WarriorController::RoutineExplodingSmash() {
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    const Ref<PlayerAnimatorController> animation = Get<PlayerAnimatorController>();
    const Ref<PlayerStatsEquips> stats = Get<PlayerStatsEquips>();
    const std::uint32_t blasts = skills ? skills->SkillLevel("exploding smash") : 0;
    const bool right = Scale().x > 0;
    for (std::uint32_t n = 0; n < blasts && animation && stats; ++n) {
        if (const Ref<Object> blast = animation->CreateEffectAtWeapon(ExplodingSmash_template)) {
            blast->SetScale(1);
            blast->Require<DamagingExplosion>()->Init(Get<PlayerOtherData>(), !stats->IsUsingShield(), false);
            const Vec2 offset = n < BlastOffsets.size() ? BlastOffsets[n] : Vec2(0);
            blast->Move({right ? offset.x : -offset.x, BlastRise, offset.y});
        }
        co_await Seconds(BlastInterval);
    }
}

}  // namespace vh
