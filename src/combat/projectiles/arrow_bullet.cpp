/*
 * Flies an arrow or a bullet from its shooter to whatever it strikes. Init stores the shooter, the
 * hand and the skill used, and must run before OnStart, which checks for it and then picks the
 * picture. Trigger contacts deal with hits on enemies and players, while solid contacts deal with
 * healing and landing. The shooter can vanish in flight, so the handlers check for that before
 * they use it.
 */
#include "combat/projectiles/arrow_bullet.h"

#include "core/items/item_stat.h"
#include "core/main.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

using ClassType = WeaponStat::ClassType;

/// Below this speed it keeps the way it points.
constexpr float TurningSpeed = 1;
// The lowest rendering quality at which a bullet's impact effect is shown.
constexpr int ImpactQuality = 2;
constexpr const char* FallbackBullet = "revolver bullet";

// Goes through all descendants, since setting the layer on the parent alone is not relied on to
// move the children.
void MoveToLayer(Object& object, std::string_view layer) {
    object.SetLayer(layer);
    for (const Ref<Object>& child : object.Children()) MoveToLayer(*child, layer);
}

}  // namespace

VH_DESCRIBE(ArrowBullet, Component, BulletHitEffect_asset, HitEffect_template, Hit_sound, SharpHoardEffect_template,
            SharpHoardHit_sound, CoinShotHit_template, RicochetSkill_sound, ChangeLayerWhenCollides, HitKnockback)

void ArrowBullet::Init(const Ref<PlayerStatsEquips>& playerCreatedFrom, bool fromPrimary,
                       const std::string& specialUsed) {
    Initialized.Set();
    m_PlayerCreatedFrom = playerCreatedFrom;
    m_FromPrimary = fromPrimary;
    m_SpecialSkillUsed = specialUsed;
    // Remembered now so that LandsAsBullet can still answer once the shooter is gone.
    m_IsBullet = playerCreatedFrom && playerCreatedFrom->PrimaryWeaponClassType() == ClassType::Gunman;
    // It leaves from the shooter's hand, and must not glance off the shooter's own body.
    if (!playerCreatedFrom) return;
    for (const Ref<Collider>& own : FindAllInChildren<Collider>()) {
        // Each collider of the projectile is paired with each one on the shooter, as one pair left
        // out could still touch.
        for (const Ref<Collider>& shooter : playerCreatedFrom->GetAll<Collider>()) own->Ignore(shooter);
    }
}

void ArrowBullet::OnStart() {
    Initialized.Require(*this);
    RB = Get<RigidBody>();
    ChoosePicture();
}

void ArrowBullet::ChoosePicture() {
    const Ref<SpriteRenderer> look = FindInChildren<SpriteRenderer>();
    if (!look || !m_PlayerCreatedFrom) return;
    Asset<Sprite> picture;
    switch (m_PlayerCreatedFrom->PrimaryWeaponClassType()) {
        case ClassType::Archer:
            // Upgrade marks are stripped first, so a weapon and its upgraded forms share one arrow
            // picture.
            picture = Main::GetEquipSprite(ItemStat::StripUpgradesFromType(m_PlayerCreatedFrom->Weapon()) + " arrow");
            break;
        case ClassType::Gunman:
            if (m_SpecialSkillUsed == "coin shot") {
                picture = Main::GetEquipSprite("coin");
            } else {
                picture = Main::GetEquipSprite(ItemStat::StripUpgradesFromType(ShootingWeapon()) + " bullet");
                // A gun without a bullet picture of its own gets the revolver's.
                if (!picture) picture = Main::GetEquipSprite(FallbackBullet);
            }
            break;
        default: break;
    }
    // When nothing was found, the sprite set on the template stays.
    if (picture) look->Sprite = picture;
}

void ArrowBullet::OnFrame() {
    if (!RB) return;
    const Vec3 velocity = RB->Velocity();
    // It points where it flies; its drawing points along its own x.
    if (glm::length(velocity) > TurningSpeed) SetRotation(LookRotation(velocity) * FromAngles(0, -90, 0));
}

void ArrowBullet::OnTriggerEnter(const Contact& contact) {
    // Once a hit has ended it, it touches nothing more in that step.
    if (!m_PlayerCreatedFrom || !contact.Other || IsBeingDestroyed()) return;
    const Collider& other = *contact.Other;
    // Trigger colliders of an enemy are passed through; only its solid ones can be hit. Anything
    // that is neither enemy nor player is left to OnContactEnter.
    const bool hit = other.HasTag("Enemy")    ? !other.IsTrigger() && HitEnemy(other)
                     : other.HasTag("Player") ? HitPlayer(other)
                                              : false;
    // After a ricochet the projectile flies on, so it is neither announced as finished nor
    // destroyed.
    if (!hit || TryRicochet(other)) return;
    HitDispatcher.Raise(contact.Other);
    DestroyObject();
}

void ArrowBullet::OnContactEnter(const Contact& contact) {
    if (!contact.Other || IsBeingDestroyed()) return;
    const Collider& other = *contact.Other;
    // Comes first, because the next check returns on players and a friend would never be healed.
    if (TryHeal(other)) return;
    if (!ChangeLayerWhenCollides || other.HasTag("Player")) return;
    MoveToLayer(*TheObject(), "Items");
    if (!LandsAsBullet()) return;  // an arrow stays where it landed
    // The effect is only for show, so it is skipped at low quality or out of view; the bullet is
    // destroyed either way.
    if (Rendering::QualityLevel() >= ImpactQuality && IsOnScreen(*this))
        InstantiateAsync(BulletHitEffect_asset, Placement(Position()));
    DestroyObject();
}

// Heals a living friend struck by an "arrow hoard" arrow when the shooter has "cupids hoard".
// Returns true only if the heal was sent and the arrow used up; on false the caller treats the
// contact as a landing.
bool ArrowBullet::TryHeal(const Collider& other) {
    if (m_SpecialSkillUsed != "arrow hoard" || !m_PlayerCreatedFrom || !other.HasTag("Player")) return false;
    const Ref<PlayerSpecialSkills> skills = m_PlayerCreatedFrom->Get<PlayerSpecialSkills>();
    if (!skills || skills->SkillLevel("cupids hoard") == 0) return false;
    const Ref<PlayerStatsEquips> friendly = other.Get<PlayerStatsEquips>();
    const Ref<PlayerOtherData> creatorData = m_PlayerCreatedFrom->Get<PlayerOtherData>();
    const Ref<PlayerOtherData> friendData = other.Get<PlayerOtherData>();
    // The service is taken from the struck player's own object; if that has none, no heal is sent
    // from here.
    const Ref<NetworkService> service = other.Get<NetworkService>();
    if (!friendly || friendly == m_PlayerCreatedFrom || friendly->Health() <= 0 || !service) return false;
    // A player whom the shooter could hurt in PVP is no friend.
    if (creatorData && friendData && Main::WillPVPHit(*creatorData, *friendData)) return false;
    service->Send("arHeal", m_PlayerCreatedFrom->Name());
    DestroyObject();
    return true;
}

bool ArrowBullet::LandsAsBullet() const {
    // While the shooter exists the current class decides; afterwards the one noted in Init does.
    return m_PlayerCreatedFrom ? m_PlayerCreatedFrom->PrimaryWeaponClassType() == ClassType::Gunman : m_IsBullet;
}

// Callers must have checked that the shooter still exists, as it is dereferenced here unchecked.
const std::string& ArrowBullet::ShootingWeapon() const {
    return m_FromPrimary ? m_PlayerCreatedFrom->Weapon() : m_PlayerCreatedFrom->Weapon2();
}

void ArrowBullet::PlayOnCreator(const Asset<Sound>& clip) const {
    if (!m_PlayerCreatedFrom) return;
    // Played from the shooter's side, so the sound does not depend on a projectile that the hit
    // may destroy.
    if (const Ref<AudioSource> audio = m_PlayerCreatedFrom->FindInParents<AudioSource>()) audio->PlayOnce(clip);
}

}  // namespace vh
