/*
 * Plays one show for a blow: the head lifts, the tongue grows, holds and shrinks, and the head
 * closes. OnHit starts StickOutTongue, a routine that spreads over many frames and waits for
 * MoveHead at both ends; HeadOpen stays set throughout and turns further blows away. At each step
 * ShapeTongue keeps the sprite, the collider and whoever stands on it together.
 */
#include "world/props/tongue_tiki.h"

#include "core/helpers/wall_ground_checker.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/base/vector_slerp.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "world/objects/play_sound_effect_on_hit.h"

namespace vh {

VH_DESCRIBE(TongueTiki, Component, HeadTop, Tongue, Voice_sound, HeadOpen)

void TongueTiki::OnStart() {
    if (Tongue) {
        // The full length is read here because ShapeTongue overwrites the size during a show.
        TongueFullLength = Tongue->Size().y;
        TongueBox = Tongue->Get<BoxCollider>();
        Tongue->SetActive(false);
    }
    Require<PlaySoundEffectOnHit>()->HitDispatcher.Add(this, &TongueTiki::OnHit);
}

void TongueTiki::OnDestroy() {
    if (const Ref<PlaySoundEffectOnHit> hits = Get<PlaySoundEffectOnHit>()) hits->HitDispatcher.Remove(this);
}

void TongueTiki::OnHit(Ref<PlayerStatsEquips>, bool, bool) {
    if (HeadOpen) return;
    Run(StickOutTongue());
}

Routine TongueTiki::StickOutTongue() {
    HeadOpen = true;
    if (const Ref<AudioSource> voice = Get<AudioSource>(); voice && Voice_sound) voice->PlayOnce(Voice_sound);
    // This is the true closed position only because HeadOpen prevents a second show from starting
    // with the head raised.
    const Vec3 closed = HeadTop ? HeadTop->LocalPosition() : Vec3(0);
    const Vec3 open = closed + Vec3(0, HeadLift, 0);
    co_await MoveHead(closed, open);

    if (Tongue) {
        Tongue->SetActive(true);
        if (TongueBox) {
            BoxSize = TongueBox->Size();
            BoxCenter = TongueBox->Center();
        }
        float height = 0;
        ShapeTongue(height, 0);
        // Growth is added per frame, and the last step may pass the full length by less than one
        // step. Tongue is tested again each time, as it may be destroyed during a wait.
        while (Tongue && height < TongueFullLength) {
            height += Growth;
            ShapeTongue(height, -Carry);
            co_await NextFrame();
        }
        co_await Seconds(HoldSeconds);
        // Stopping at one step or less keeps the height from going below zero.
        while (Tongue && height > Growth) {
            height -= Growth;
            ShapeTongue(height, +Carry);
            co_await NextFrame();
        }
        if (Tongue) Tongue->SetActive(false);
    }
    co_await MoveHead(open, closed);
    HeadOpen = false;
}

Routine TongueTiki::MoveHead(Vec3 from, Vec3 to) {
    float elapsed = 0;
    while (elapsed < HeadSeconds) {
        elapsed += Time::Delta();
        if (HeadTop) HeadTop->SetLocalPosition(Slerp(from, to, elapsed / HeadSeconds));
        co_await NextFrame();
    }
}

void TongueTiki::ShapeTongue(float height, float carry) {
    Tongue->SetSize({Tongue->Size().x, height});
    if (TongueBox) {
        TongueBox->SetSize({BoxSize.x, height, BoxSize.z});
        // The box's upper edge stays at local y 0 while it lengthens downward: a height of 2 puts
        // the centre at -1.
        TongueBox->SetCenter({BoxCenter.x, -0.5f * height, BoxCenter.z});
    }
    // The opening call passes 0 to set the shape without moving anyone.
    if (carry == 0) return;
    for (const Ref<RigidBody>& rider : Riders()) rider->Move({0, 0, carry});
}

std::vector<Ref<RigidBody>> TongueTiki::Riders() const {
    std::vector<Ref<RigidBody>> riders;
    if (!TongueBox || !TongueBox->IsEnabledAndActive()) return riders;
    const Bounds box = TongueBox->WorldBounds();
    // The sphere reaches 1 beyond the box's corners to find bodies resting on it; the ground test
    // below then drops those merely near.
    for (const Ref<Collider>& near : Physics::OverlapSphere(box.Center, glm::length(box.Extents) + 1)) {
        const Ref<RigidBody> body = near->Body();
        if (!body || near == Ref<Collider>(TongueBox)) continue;
        if (WallGroundChecker::GetCurrentGround(near) != Ref<Collider>(TongueBox)) continue;
        // A body with several colliders is listed once, or it would be carried twice in a step.
        if (std::find(riders.begin(), riders.end(), body) == riders.end()) riders.push_back(body);
    }
    return riders;
}

}  // namespace vh
