/*
 * Drives a boss that fights with a sword or a bow. Presser events set off its animations, and
 * animation events then shoot the arrow, shake the view or start the row of blasts. The room's
 * message chooses the weapon, and the weapon's sprite is the only record of that choice, so
 * UsingSword reads it back by name. A touch on its trigger is reported by the client whose own
 * player was touched.
 */
#include "enemies/bosses/xantis.h"

#include "backend/message.h"
#include "core/helpers/sprite_getter.h"
#include "core/helpers/wall_ground_checker.h"
#include "core/main.h"
#include "core/shaker.h"
#include "enemies/attacks/enemy_explosion.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/looks/player_front_back_controller.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float SightReach = 1000;
constexpr float ArrowSpeed = 23, ArrowRise = 4;
// Share of the weapon's full height at which effects appear, measured from the weapon's own
// position.
constexpr float TipHeightShare = 0.75f;
constexpr std::uint32_t ShakeSteps = 10;
constexpr float ShakeMagnitude = 0.03f;
constexpr double SmashPause = 0.11;
constexpr float SmashRise = 0.5f;
/// Where each of the five blasts lands: sideways towards the way it faces, and in depth.
constexpr Vec2 SmashSteps[] = {{0, 0}, {1, 1.5f}, {1, -1.5f}, {2, 1}, {2, -1}};
constexpr float BladeMultiplier = 1.4f;

}  // namespace

VH_DESCRIBE(Xantis, Component, Arrow_template, Smash_template, FootStep_sound, Weapon, PlayFootStepSound,
            WeaponLungeForward, ShootArrow, CreateEffectAtWeapon, ShakeScreen, CheckCreateSmashEffects)

void Xantis::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    Col = Get<CapsuleCollider>();
    RB = Get<RigidBody>();
    Presser = Get<InputPresser>();
    if (TheAnimator) {
        for (const char* always : {"canRun", "runHeldDown", "hasWeaponEquipped", "canUseSkill1"}) {
            TheAnimator->SetBool(always, true);
        }
    }
    if (Presser) {
        Presser->AttackChangedDispatcher.Add(this, [this](bool pressed) {
            if (pressed && TheAnimator) TheAnimator->SetTrigger("attack");
            // This runs on release as well as on press, so with the bow it turns to its target at
            // both; with the sword it does not turn here.
            if (!UsingSword()) FaceNearestPlayer();
        });
        Presser->Special1ChangedDispatcher.Add(this, [this](bool pressed) {
            if (pressed && TheAnimator) TheAnimator->SetTrigger("special1");
        });
    }
    // The dispatcher is shared and not owned by this object, so OnDestroy must take the listener
    // off again, or messages would reach a destroyed boss.
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &Xantis::OnServerMessage);
    // It starts with the sword, and keeps it until the room says otherwise.
    Hold(SWORD_NAME);
}

void Xantis::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

void Xantis::OnStep() {
    if (!TheAnimator) return;
    TheAnimator->SetBool("onGround", Col && WallGroundChecker::IsOnGround(Col));
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
}

bool Xantis::UsingSword() const {
    // False also when there is no weapon renderer or no sprite on it, so an empty hand is treated
    // as the bow.
    return Weapon && Weapon->Sprite && SpriteGetter::StripEquipSpriteFolderPrefix(Weapon->Sprite->Name()) == SWORD_NAME;
}

bool Xantis::OnServerMessage(const Message& message) {
    // The first value must be known to be a string before it is read as one. It names the boss
    // meant, so others of the kind ignore the message.
    if (message.Type() != "xantisWeap" || message.Count() == 0 || !std::holds_alternative<std::string>(message[0]) ||
        message.GetString(0) != Name())
        return false;
    Hold(message.GetBoolean(1) ? SWORD_NAME : BOW_NAME);
    // Read back from the sprite, so this must come after Hold for the animator to match the new
    // weapon.
    if (TheAnimator) TheAnimator->SetBool("isUsingBow", !UsingSword());
    return true;
}

void Xantis::Hold(std::string_view weapon) {
    if (Weapon) Weapon->Sprite = Main::GetEquipSprite(weapon);
}

void Xantis::FaceNearestPlayer() {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), SightReach, distance);
    const Ref<PlayerFrontBackController> facing = Get<PlayerFrontBackController>();
    if (player && facing) facing->FaceLocation(player->Position());
}

void Xantis::PlayFootStepSound() {
    if (const Ref<AudioSource> speaker = Get<AudioSource>(); speaker && FootStep_sound)
        speaker->PlayOnce(FootStep_sound);
}

void Xantis::ShootArrow() {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), SightReach, distance);
    if (!player || !Arrow_template) return;
    const Ref<Object> arrow = Instantiate(Arrow_template);
    arrow->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
    // The arrow must be in place before the way is measured, since the aim runs from the arrow to
    // the player.
    arrow->SetPosition(Weapon ? Weapon->Position() : Position());
    const Vec3 way = player->Position() - arrow->Position();
    if (Length(way) > 0) arrow->SetRotation(LookRotation(way / Length(way)));
    const Vec3 direction = Length(way) > 0 ? way / Length(way) : Vec3(0);
    if (const Ref<RigidBody> body = arrow->Get<RigidBody>()) {
        // The rise is fixed, while height still counts in the length of the way and so slows the
        // flight along the ground. For a way of (3, 4, 0) the direction is (0.6, 0.8, 0) and the
        // velocity (13.8, 4, 0).
        body->SetVelocity({direction.x * ArrowSpeed, ArrowRise, direction.z * ArrowSpeed});
    }
}

Ref<Object> Xantis::CreateEffectAtWeapon(const Asset<Template>& effect) {
    if (!effect || !Weapon) return nullptr;
    // Extents are half sizes, so they are doubled: extents of 0.4 give a height of 0.8 and put the
    // effect 0.6 up the weapon.
    const float height = Weapon->WorldBounds().Extents.y * 2;
    const Ref<Object> made = Instantiate(effect, Placement(Weapon->TheObject()));
    // Set while the effect still hangs on the weapon, so that the offset follows the blade's lean.
    // Once it is detached, the same numbers would no longer be measured from the weapon.
    made->SetLocalPosition({0, TipHeightShare * height, 0});
    made->SetParent(nullptr);
    // A mirrored boss can leave the effect with a negative width, which is turned positive here.
    if (made->Scale().x < 0) made->SetScaleX(-made->Scale().x);
    made->SetRotation(NoRotation);
    return made;
}

void Xantis::ShakeScreen() {
    if (const Ref<Camera> camera = Camera::Main()) Shaker::StartShake(camera->TheObject(), ShakeSteps, ShakeMagnitude);
}

// Only starts the routine, so the animation event does not wait for the blasts.
void Xantis::CheckCreateSmashEffects() { Run(Smashes()); }

Routine Xantis::Smashes() {
    // The side is read once, so a turn during the blasts does not change which way they fan out.
    // The tip is read anew for each blast, so they do follow a moving weapon.
    const float side = Scale().x > 0 ? 1.0f : -1.0f;
    for (const Vec2 step : SmashSteps) {
        if (const Ref<Object> smash = CreateEffectAtWeapon(Smash_template)) {
            smash->Require<EnemyExplosion>()->Init(Get<Enemy>());
            smash->SetScale(1);
            // Facing left, the step (2, -1) lands 2 to the left of the tip, 1 lower in z and 0.5
            // higher up.
            smash->SetPosition(smash->Position() + Vec3(side * step.x, SmashRise, step.y));
        }
        // The pause comes even when no blast could be made. The five start about 0, 0.11, 0.22,
        // 0.33 and 0.44 seconds in.
        co_await Seconds(SmashPause);
    }
}

void Xantis::OnTriggerEnter(const Contact& contact) {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // Each client answers only for its own player, so one touch is not reported by every client
    // that sees it.
    if (!contact.Other || !local || contact.Other->TheObject() != local->TheObject()) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service) return;
    const Ref<RigidBody> body = contact.Other->TheObject()->Get<RigidBody>();
    EnemyReport::Send(*service,
                      Message("dmgP", Name(), false, body ? body->Velocity() : Vec3(0), Tag(), BladeMultiplier));
}

}  // namespace vh
