/*
 * Turns the presses of its InputPresser into shots and portals, and animation events into speech.
 * Bullets and missiles are made at once, while portals load asynchronously and get their maker in
 * the callback. Talk() raises the animator's "talking" flag, and that flag drives the rest:
 * Quiet() lowers other sounds while it is up, and DialogueComplete() takes it down when the line
 * has run its length. Lowered holds what must be undone, both after a talk and on destruction.
 */
#include "enemies/bosses/cionic_organism.h"

#include <algorithm>

#include "core/asset_loader_extensions.h"
#include "core/helpers/wall_ground_checker.h"
#include "enemies/attacks/enemy_explosion.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_turret.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

constexpr float Reach = 40, NoDirection = 0.00001f;
constexpr float BulletSpeed = 12, MissileSpeed = 8;
constexpr float PortalAboveGround = 0.4f;
constexpr double PortalFuse = 1.5;
/// What the rest of the world is turned down to while it speaks.
constexpr float Hush = 0.3f;

}  // namespace

VH_DESCRIBE(CionicOrganism, Component, ExplodingPortalVisual, PortalExplosion, PortalTurret, MagicBullet, SoulMissile,
            PortalSpawnCenter, WandProjectilesSpawnPoint, Dialogue, Talk, DialogueComplete, CreatePortalExplosion)

void CionicOrganism::OnStart() {
    Presser = Get<InputPresser>();
    TheAnimator = FindInChildren<Animator>();
    Voice = Get<AudioSource>();
    // Without a presser no attack is ever wired up, but Talk() still works.
    if (!Presser) return;
    Presser->AttackChangedDispatcher.Add(this, [this](bool pressed) {
        if (pressed) Shoot(MagicBullet, true, BulletSpeed);
    });
    Presser->Special1ChangedDispatcher.Add(this, [this](bool pressed) {
        if (pressed) Shoot(SoulMissile, false, MissileSpeed);
    });
    Presser->Special2ChangedDispatcher.Add(this, [this](bool pressed) {
        if (pressed) OpenTurretPortal();
    });
    Presser->Special3ChangedDispatcher.Add(this, [this](bool pressed) {
        if (pressed) OpenExplodingPortal();
    });
}

void CionicOrganism::OnDestroy() {
    // A talk cut short by death must not leave the world hushed.
    RestoreVolumes();
}

// Fires one projectile from the wand, or from its own position if no spawn point is set. Nothing
// is fired when no living player is within Reach.
void CionicOrganism::Shoot(const Asset<Template>& projectile, bool knocksDown, float speed) {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), Reach, distance);
    if (!player || !projectile) return;
    const Vec3 from = WandProjectilesSpawnPoint ? WandProjectilesSpawnPoint->Position() : Position();
    const Ref<Object> shot = Instantiate(projectile, Placement(from, NoRotation));
    shot->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), knocksDown);
    Vec3 way = player->Position() - shot->Position();
    // The height difference is dropped, so the shot flies level. A player at an offset of (3, 5,
    // 4) gives (3, 0, 4) of length 5, and at speed 12 a velocity of (7.2, 0, 9.6).
    way.y = 0;
    // A player straight above or below leaves a length of about zero; dividing by it would give no
    // usable velocity, so the shot stays still.
    if (const Ref<RigidBody> body = shot->Get<RigidBody>())
        body->SetVelocity(Length(way) <= NoDirection ? Vec3(0) : way / Length(way) * speed);
    const Ref<Collider> own = Get<Collider>(), its = shot->Get<Collider>();
    // The shot starts close to its caster and must not land on the caster's own collider.
    if (own && its) its->Ignore(own);
}

void CionicOrganism::OpenTurretPortal() {
    // Each client draws its own place; the turret's shots are only a danger, the room keeps the score.
    const float half = PORTAL_SPAWN_PLANE_WIDTH / 2;
    const Vec3 at{Random::Range(PortalSpawnCenter.x - half, PortalSpawnCenter.x + half), PortalSpawnCenter.y,
                  PortalSpawnCenter.z};
    InstantiateAsync(this, PortalTurret, Placement(at), [this](const Ref<Object>& turret) {
        // The turret needs its creator, because EnemyTurret::Shoot() destroys a turret that has
        // none.
        if (const Ref<EnemyTurret> gun = turret->Get<EnemyTurret>()) gun->Init(Get<Enemy>());
    });
}

void CionicOrganism::OpenExplodingPortal() {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), Reach, distance);
    if (!player) return;
    // The place is kept in a field because CreatePortalExplosion() reads it only after the fuse of
    // 1.5 seconds. The blast thus comes where the portal was shown, even if the player has walked
    // on.
    LastExplodingPortalLocation = player->Position();
    // With ground under the player, the portal lies just above its top: a top at 2 puts it at 2.4.
    // Without any, the player's own height stands.
    if (const Ref<Collider> ground = WallGroundChecker::GetCurrentGround(player->Get<CapsuleCollider>()))
        LastExplodingPortalLocation.y = ground->WorldBounds().Max().y + PortalAboveGround;
    InstantiateAsync(this, ExplodingPortalVisual, Placement(LastExplodingPortalLocation));
    After(PortalFuse, &CionicOrganism::CreatePortalExplosion);
}

void CionicOrganism::CreatePortalExplosion() {
    InstantiateAsync(this, PortalExplosion, Placement(LastExplodingPortalLocation), [this](const Ref<Object>& blast) {
        if (const Ref<EnemyExplosion> explosion = blast->Get<EnemyExplosion>()) explosion->Init(Get<Enemy>());
    });
}

void CionicOrganism::Talk() {
    if (!TheAnimator || TheAnimator->GetBool("talking") || TheAnimator->IsInTransition(0)) return;
    if (Dialogue.empty()) return;
    // The index is a public field and may lie past the end of the list, so it is brought back
    // before it is used.
    if (LastPlayedDialogueIndex >= Dialogue.size()) LastPlayedDialogueIndex = 0;
    TheAnimator->SetBool("talking", true);
    const Asset<Sound>& line = Dialogue[LastPlayedDialogueIndex];
    if (Voice && line) Voice->PlayOnce(line);
    // An empty sound slot counts as a line of no length, so the flag still comes down.
    After(line ? line->Length() : 0, &CionicOrganism::DialogueComplete);
    // Despite its name, the field now holds the line to speak next. Three lines run 0, 1, 2, 0.
    LastPlayedDialogueIndex = static_cast<std::uint8_t>((LastPlayedDialogueIndex + 1) % Dialogue.size());
    // This must follow the raising of "talking", since Quiet() ends as soon as it finds the flag
    // down.
    Run(Quiet());
}

void CionicOrganism::DialogueComplete() {
    if (TheAnimator) TheAnimator->SetBool("talking", false);
}

Routine CionicOrganism::Quiet() {
    while (TheAnimator && TheAnimator->GetBool("talking")) {
        const Ref<MainUI> ui = MainUI::TheMainUI();
        // The search is repeated each frame, so that sounds which appear in the middle of a talk
        // are lowered too.
        for (const Ref<AudioSource>& source : Object::FindAllOfType<AudioSource>()) {
            if (source == Voice || source->HasTag("MainCamera")) continue;
            if (ui && source->TheObject() == ui->TheObject()) continue;
            // Each source is lowered once per talk. A second pass would take a volume of 0.8 from
            // 0.24 down to 0.072, and one division could not bring it back.
            if (std::find(Lowered.begin(), Lowered.end(), source) != Lowered.end()) continue;
            source->SetVolume(source->Volume() * Hush);
            Lowered.push_back(source);
        }
        co_await NextFrame();
    }
    RestoreVolumes();
}

// Undoes the hush by dividing by the same factor, so 0.24 becomes 0.8 again. Sources destroyed in
// the meantime are skipped. Clearing the list makes a second call harmless, which matters because
// both Quiet() and OnDestroy() end here.
void CionicOrganism::RestoreVolumes() {
    for (const Ref<AudioSource>& source : Lowered) {
        if (source) source->SetVolume(source->Volume() / Hush);
    }
    Lowered.clear();
}

}  // namespace vh
