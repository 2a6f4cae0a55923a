/*
 * Animates a rooted plant's head and fires from it. A routine moves the head up and down without
 * end while the frame update moves it sideways towards a player and drags the stem along, so both
 * write the same position but each changes its own axis. ShootAcidBall uses wherever the head is
 * at that moment as the muzzle.
 */
#include "enemies/ranged/fernip.h"

#include "enemies/attacks/aimed_lob.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/shapes/spline_sprite.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"

namespace vh {
namespace {

constexpr float BobRise = 1.2f, BobSeconds = 1.3f;
constexpr float LeanStep = 0.03f;
constexpr float MouthDrop = 0.7f, FireReach = 25, FireSpeed = 10, FireLift = 0.4f;
/// Where the stem meets the head, from the head's local position.
constexpr Vec3 StemJoint{-0.4f, -0.1f, 0};
constexpr float StemLeanPerDepth = 0.5f;

}  // namespace

VH_DESCRIBE(Fernip, Component, MuzzleFlash_template, Fireball_template, Head, Stem, ShootAcidBall)

void Fernip::OnStart() {
    if (const Ref<InputPresser> presser = Get<InputPresser>()) {
        presser->AttackChangedDispatcher.Add(this, [this](bool pressed) {
            if (const Ref<Animator> animator = FindInChildren<Animator>())
                animator->SetBool("isAttackPressed", pressed);
        });
    }
    // Bob uses Head without checking it, so it must not start when there is none.
    if (Head) Run(Bob());
}

Routine Fernip::Bob() {
    // Flipping the sign makes each pass undo the direction of the last: up 1.2 over 1.3 seconds,
    // then down 1.2.
    for (float rise = BobRise;; rise = -rise) {
        const Vec3 start = Head->Position();
        const float endY = start.y + rise;
        for (float elapsed = 0; elapsed < BobSeconds; elapsed += Time::Delta()) {
            const float t = std::clamp(elapsed / BobSeconds, 0.0f, 1.0f);
            // Eases in and out, with no speed at either end: t of 0.25 gives about 0.16, 0.5 gives
            // 0.5 and 0.75 gives about 0.84.
            const float s = 3 * t * t - 2 * t * t * t;
            // Read afresh each frame because OnFrame shifts x meanwhile; reusing start here would
            // throw that movement away.
            Vec3 at = Head->Position();
            at.y = s * endY + (1 - s) * start.y;
            Head->SetPosition(at);
            co_await NextFrame();
        }
    }
}

void Fernip::OnFrame() {
    if (!Head) return;
    float distance = 0;
    // The search is centred on the plant's root, not on the head, so leaning does not change who
    // is in range.
    if (const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), HEAD_MAX_X_DIST, distance)) {
        const Vec3 way = player->Position() - Head->Position();
        Vec3 at = Head->Position();
        // The step is shared over the whole direction, so a player mostly above draws the head
        // sideways more slowly: for a way of (3, 4, 0) x moves 0.6 * 0.03 = 0.018. The snap at
        // short range stops overshoot and also avoids dividing by a zero length.
        at.x = Length(way) <= LeanStep ? player->Position().x : at.x + way.x / Length(way) * LeanStep;
        Head->SetPosition(at);
    }
    if (!Stem || Stem->Points.size() < 2) return;
    const Vec3 head = Head->LocalPosition();
    // Depth is turned into a sideways shift: a head at local z 0.2 moves the joint by 0.1, making
    // its x offset -0.3 instead of -0.4.
    Stem->Points[1].Position = head + StemJoint + Vec3(head.z * StemLeanPerDepth, 0, 0);
}

void Fernip::ShootAcidBall() {
    if (!Head || !Fireball_template) return;
    const Vec3 mouth = Head->Position() - Vec3(0, MouthDrop, 0);
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(mouth, FireReach, distance);
    // Leaving before anything is created means that no flash or fireball appears without a target.
    if (!player) return;
    const Ref<Renderer> look = Head->FindInChildren<Renderer>();
    if (MuzzleFlash_template && Rendering::QualityLevel() > 1 && look && look->IsVisible()) {
        const Vec3 way = player->Position() - mouth;
        Instantiate(MuzzleFlash_template,
                    Placement(mouth, Length(way) > 0 ? LookRotation(way / Length(way)) : NoRotation));
    }
    const Ref<Object> fireball = Instantiate(Fireball_template, Placement(mouth, NoRotation));
    fireball->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
    if (const Ref<RigidBody> body = fireball->Get<RigidBody>()) {
        LobAtNearestPlayer(*body, mouth, FireReach, FireSpeed, FireLift);
    }
}

}  // namespace vh
