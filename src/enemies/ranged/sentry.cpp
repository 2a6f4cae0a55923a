/*
 * Answers an attack press with one timed sequence: raise the lid, request a bomb, lower the lid.
 * The flag SpittingBomb spans the whole sequence, so one run must end before another can begin.
 */
#include "enemies/ranged/sentry.h"

#include "enemies/attacks/enemy_explosive_projectile.h"
#include "enemies/enemy.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/base/vector_slerp.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"

namespace vh {
namespace {

constexpr float LidRise = 0.6f, HalfSeconds = 0.3f;

}  // namespace

VH_DESCRIBE(Sentry, Component, SentryBomb_asset, Plop_sound, HeadTop)

void Sentry::OnStart() {
    if (const Ref<InputPresser> presser = Get<InputPresser>()) {
        presser->AttackChangedDispatcher.Add(this, [this](bool pressed) {
            // Presses during a run are dropped, not queued. A second run would also take a
            // half-raised lid for the closed position.
            if (pressed && !SpittingBomb) Run(Spit());
        });
    }
}

Routine Sentry::Spit() {
    SpittingBomb = true;
    const Vec3 closed = HeadTop ? HeadTop->LocalPosition() : Vec3(0);
    const Vec3 open = closed + Vec3(0, LidRise, 0);
    // The bomb is requested only once the lid is fully up.
    co_await MoveHead(closed, open);
    // Made for this sentry: one that is gone or switched off by then gets no bomb.
    InstantiateAsync(this, SentryBomb_asset, Placement(Position()), [this](Ref<EnemyExplosiveProjectile> bomb) {
        if (!IsEnabled()) return bomb->DestroyObject();
        if (const Ref<AudioSource> speaker = Get<AudioSource>(); speaker && Plop_sound) speaker->PlayOnce(Plop_sound);
        bomb->Init(Get<Enemy>());
    });
    // The request above is not awaited, so the lid closes on time even if the bomb arrives late.
    co_await MoveHead(open, closed);
    SpittingBomb = false;
}

Routine Sentry::MoveHead(Vec3 from, Vec3 to) {
    for (float elapsed = 0; elapsed < HalfSeconds;) {
        // Time is added before the lid is placed, so the last pass lands exactly on the target:
        // 0.29 + 0.02 gives 0.31, clamped to 1.
        elapsed += Time::Delta();
        if (HeadTop) HeadTop->SetLocalPosition(Slerp(from, to, std::clamp(elapsed / HalfSeconds, 0.0f, 1.0f)));
        co_await NextFrame();
    }
}

}  // namespace vh
