/*
 * Applies the damage and healing that the room reports and shows them as numbers, tints, sounds
 * and particles. OnDamageMessage sets the health first, then calls ShowHit, raises the damage
 * event and, at zero health, calls CreateDeathEffects before the object is destroyed. Health and
 * death do not depend on visibility or quality; only the display does. ShowNumber, Tint and the
 * two CreateSizedEffect forms are the shared tools of these paths.
 */
#include <cmath>

#include "backend/message.h"
#include "core/numbers_extensions.h"
#include "core/stats/stat_constants.h"
#include "enemies/death/break_into_pieces.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/rendering.h"
#include "engine/text/world_text.h"
#include "world/effects/turn_color.h"
#include "world/freezing/freezable_object.h"

namespace vh {

namespace {

using DamageStuff::DamageType;

// The lowest quality levels at which hits and deaths are shown: at level 1 an enemy shows its hits
// but dies without death effects.
constexpr int HitQuality = 1, DeathQuality = 2;
constexpr float CriticalScale = 1.5f;
constexpr float DeathEffectMaxScale = 2.5f, ShockMaxScale = 5;
constexpr float TintSeconds = 0.15f, ShockTintSeconds = 0.2f;
constexpr Vec3 TextLift{0, 0, -0.1f}, SideText{0.5f, 0.3f, 0}, EffectLift{0, 0.5f, 0};
constexpr Color HurtTint{1, 0, 0, 1}, PoisonTint{0, 1, 0, 1}, BurnTint{1, 0.5f, 0, 1}, ShockTint{1, 1, 1, 1};
constexpr Color FireText{1, 0, 0, 1};
constexpr float PieceForce = 60, RandomPieceSpeed = 6;
constexpr double BareParticlesSeconds = 5;

bool PartsAreOff() { return Preferences::Int("enemy parts off") != 0; }

}  // namespace

bool Enemy::IsShown() const {
    const Ref<Renderer> first = FindInChildren<Renderer>();
    // An enemy without a renderer counts as unseen.
    return first && first->IsVisible();
}

float Enemy::SizeOfCollider() const {
    const Ref<Collider> collider = Get<Collider>();
    if (!collider) return 0;
    const Vec3 size = collider->WorldBounds().Size();
    // The mean of the three sides: a box of 1 by 2 by 0.6 gives 1.2. Without a collider the size
    // is 0, and so is the scale of a sized effect.
    return (size.x + size.y + size.z) / 3;
}

void Enemy::CreateSizedEffect(const AssetReference<Template>& asset, float maxScale) {
    // Measured now: the effect may arrive after the enemy is gone.
    const float size = std::min(SizeOfCollider(), maxScale);
    InstantiateAsync(asset, Placement(Position() + EffectLift)).Then(TheRun(), [size](const Ref<Object>& made) {
        made->SetScale(size);
    });
}

// Unlike the form above, this one is made at once and returned, so the caller can keep hold of it,
// as the shock effect needs.
Ref<Object> Enemy::CreateSizedEffect(const Asset<Template>& original, float maxScale) {
    const Ref<Object> made = Instantiate(original, Placement(Position() + EffectLift));
    made->SetScale(std::min(SizeOfCollider(), maxScale));
    return made;
}

bool Enemy::OnDamageMessage(const Message& message) {
    // At zero health the message is consumed without effect, so a late hit cannot bring the enemy
    // back or repeat its death.
    if (Info->CurrentHP() == 0) return true;
    const bool shown = IsShown();
    // The message carries the health that is left, not a difference; the damage in value 1 is only
    // for the number, the tints and the event.
    Info->SetCurrentHP(Saturate<std::int32_t>(message.GetUInt(2)));
    const int quality = Rendering::QualityLevel();
    if (shown && quality >= HitQuality) ShowHit(message);
    OnDamgedEventDispatcher.Raise(message.GetInt(1));
    if (Info->CurrentHP() != 0) return true;
    // The effects read the position and collider and detach the sprites, so they must come before
    // the object is destroyed.
    if (shown && quality >= DeathQuality) CreateDeathEffects();
    DestroyObject();
    return true;
}

void Enemy::ShowHit(const Message& message) {
    const std::int32_t damage = message.GetInt(1);
    const bool dead = Info->CurrentHP() == 0;
    const Ref<Object> number = ShowNumber(damage, {});
    // Value 3 enlarges the number 1.5 times, and the optional value 5 enlarges it again, 2.25
    // times in all. Value 5 has no effect without value 3.
    if (message.GetBoolean(3)) {
        float scale = CriticalScale;
        if (message.GetBoolean(5, false)) scale *= CriticalScale;
        number->SetScale(number->Scale() * scale);
    }
    const auto recolour = [&number](Color colour, Vec3 offset) {
        if (const Ref<WorldText> words = number->FindInChildren<WorldText>()) words->Tint = colour;
        number->Move(offset);
    };
    switch (static_cast<DamageType>(message.GetByte(4))) {
        case DamageType::PHYSICAL:
            // While a TurnColor is still on the enemy, both the tint and the hurt sound are
            // skipped, so hits in quick succession do not pile up sounds.
            if (damage > 0 && !Has<TurnColor>()) {
                Tint(HurtTint, TintSeconds);
                if (UniqueHurt_sound) Get<AudioSource>()->PlayOnce(UniqueHurt_sound);
            }
            if (dead) {
                const Ref<FreezableObject> ice = Get<FreezableObject>();
                // A physical hit has a death effect of its own only when it kills a frozen enemy.
                if (ice && ice->Frozen()) CreateSizedEffect(IceDeath_asset, DeathEffectMaxScale);
            }
            break;
        case DamageType::POISON:
            Tint(PoisonTint, TintSeconds);
            recolour(PoisonTint, SideText);
            if (dead) {
                CreateSizedEffect(PoisonDeathEffect_asset, DeathEffectMaxScale);
            } else if (!ExistingPoisonEffect) {
                // Only one cloud is kept at a time. It appears where the number is after recolour
                // has moved it to the side.
                ExistingPoisonEffect = Instantiate(PoisonCloud_template, Placement(number->Position()));
            }
            break;
        case DamageType::FIRE:
            if (damage > 0) Tint(BurnTint, TintSeconds);
            recolour(FireText, {0, 0, 0});
            if (dead) CreateSizedEffect(FireDeath_asset, DeathEffectMaxScale);
            break;
        case DamageType::ELECTRIC:
            recolour(ShockTint, SideText);
            if (dead) {
                CreateSizedEffect(ElectricDeath_asset, DeathEffectMaxScale);
            } else if (!ExistingShockEffect) {
                ExistingShockEffect = CreateSizedEffect(ShockEffect_template, ShockMaxScale);
            }
            Tint(ShockTint, ShockTintSeconds);
            break;
        default: break;
    }
}

// The number is returned even if it holds no WorldText, because callers go on to scale it, move it
// or read its position.
Ref<Object> Enemy::ShowNumber(std::int64_t amount, std::optional<Color> colour) {
    const Ref<Object> number = Instantiate(DamageText_template, Placement(Position() + TextLift));
    if (const Ref<WorldText> words = number->FindInChildren<WorldText>()) {
        words->SetText(ToCommaString(amount));
        if (colour) words->Tint = *colour;
    }
    return number;
}

void Enemy::Tint(Color colour, float seconds) {
    // A running tint is left to finish; a second one is not stacked on it.
    if (Has<TurnColor>()) return;
    Add<TurnColor>()->Init(colour.r, colour.g, colour.b, colour.a, seconds);
}

bool Enemy::OnHealMessage(const Message& message) {
    const std::int32_t before = Info->CurrentHP();
    // Added in 64 bits, so that 2,147,483,000 plus 1,000 does not wrap before it is narrowed.
    Info->SetCurrentHP(Saturate<std::int32_t>(std::int64_t{before} + message.GetUInt(1)));
    // Read back from Info, so the number shows what the health really rose by, and nothing is
    // shown when it did not change.
    const std::int32_t gained = Info->CurrentHP() - before;
    if (gained == 0 || !IsShown()) return true;
    const Ref<Object> number = ShowNumber(gained, Colors::White);
    InstantiateAsync(HealEffect_asset, Placement(number->Position(), FromAngles({-90, 0, 0})));
    return true;
}

void Enemy::CreateDeathEffects() {
    const Ref<Object> particles = Instantiate(DeathParticles_template);
    particles->SetPosition(Position());
    const Ref<ParticleSystem> system = particles->Get<ParticleSystem>();
    // Only the particle system goes; the object stays for five seconds because its AudioSource may
    // still have to play the death sound.
    if (!CreateParticles || PartsAreOff()) {
        if (system) system->DestroyComponent();
        particles->DestroyObject(BareParticlesSeconds);
    } else if (system) {
        const Ref<Collider> collider = Get<Collider>();
        const Vec3 size = collider ? collider->WorldBounds().Size() * 100.0f : Vec3(0);
        const double volume = std::max(0.0, double{size.x} * size.y * size.z);
        // The burst grows with the fourth root of the volume, measured in hundredths of a unit. A
        // box of 1 by 1 by 1 gives 1,000,000, whose root is rounded down to 31, and a quarter of
        // that to 7. A box of 2 by 2 by 2 gives 13, and no collider gives 0.
        system->Burst = static_cast<int>(std::floor(std::floor(std::pow(volume, 0.25)) / 4));
        system->StartColor = PrimaryColor;
    }
    if (UniqueDeath_sound) {
        if (const Ref<AudioSource> speaker = particles->Get<AudioSource>()) speaker->PlayOnce(UniqueDeath_sound);
    }
    // Tested again because this method is public and can be called without the quality check in
    // OnDamageMessage.
    if (UniqueDeathEffect_template && Rendering::QualityLevel() >= DeathQuality) {
        Instantiate(UniqueDeathEffect_template, Placement(Position() + DeathEffectPositionOffset));
    }
    if (!BreakApart || PartsAreOff()) return;
    // The two values are not alike: RandomPieceSpeed bounds a velocity on each axis, while
    // PieceForce is the force of an explosion at the enemy's position.
    if (RandomizeBreakApart) {
        BreakIntoPieces::BustApartRandom(TheObject(), RandomPieceSpeed);
    } else {
        BreakIntoPieces::ExplodeApart(TheObject(), PieceForce);
    }
}

}  // namespace vh
