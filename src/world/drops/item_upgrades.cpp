/*
 * Keeps the particle effects on an item's sprite in step with the upgrades written in its type
 * string. UpdateEffect sorts the item into weapon or other, clears the effects of the opposite
 * group, then creates, adjusts or discards one effect for each upgrade kind. It can be called
 * again whenever the type or sprite changes, because existing effects are reused and refitted to
 * the sprite. A change of graphics quality reaches the poison puddle at once, while ice trails
 * follow at the next UpdateEffect.
 */
#include "world/drops/item_upgrades.h"

#include <optional>

#include "core/stats/all_stats.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "world/drops/item_fire_upgrades.h"

namespace vh {
namespace {

using Kind = ItemStat::UpgradeType;

/// Particles a second for each stage.
constexpr float SHARPENED_RATE = 4, POISONED_RATE = 3, ELECTRIC_RATE = 5, ARMOR_RATE = 1.0f / 3;
constexpr int ICE_PARTICLES_PER_STAGE = 2;
/// Ice trails from this quality level up.
constexpr int ICE_TRAILS_QUALITY = 2;
/// Where there is no sprite to measure: about a standing figure.
constexpr Vec3 DEFAULT_SIZE{0.4f, 2.1f, 0.2f};
constexpr float DEFAULT_PIVOT_PIXELS = 55;

/// The glow of each armour upgrade; hardening keeps the template's own.
std::optional<Color> ArmorColor(Kind kind) {
    switch (kind) {
        case Kind::HARDEN: return std::nullopt;
        case Kind::POISON: return Color{0, 1, 0, 1};
        case Kind::FIRE: return Color{1, 0, 0, 1};
        case Kind::ELECTRIC: return Color{1, 0.92156863f, 0.015686275f, 1};
        case Kind::ICE: return Color{0, 1, 1, 1};
        // Reached by kinds with no armour glow here, such as SHARPEN.
        default: throw GameError("Color not implemented.");
    }
}

std::vector<Ref<ParticleSystem>> SystemsOf(const Ref<Object>& effect) {
    // A null effect gives an empty list, so callers can loop without a check of their own.
    return effect ? effect->FindAllInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{};
}

void SetRates(const Ref<Object>& effect, float rate) {
    for (const Ref<ParticleSystem>& system : SystemsOf(effect)) system->Rate = rate;
}

// Clears the caller's reference too, so that a later Ensure builds a new effect.
void Discard(Ref<Object>& effect) {
    if (effect) effect->DestroyObject();
    effect = nullptr;
}

}  // namespace

VH_DESCRIBE(ItemUpgrades, Component, SharpenedEffect_asset, PoisonedEffect_asset, FireEffect_asset,
            ElectricEffect_asset, IceEffect_asset, ArmorEffect_asset)

void ItemUpgrades::OnStart() { Rendering::QualityChangedDispatcher->Add(this, &ItemUpgrades::OnQualityChanged); }

// The dispatcher is shared and holds this component from OnStart on, so it must be told before the
// component goes.
void ItemUpgrades::OnDestroy() { Rendering::QualityChangedDispatcher->Remove(this); }

void ItemUpgrades::UpdateEffect(const std::string& itemType, bool allowLights) {
    // Whatever is not a weapon takes the armour path, and allowLights has no bearing there.
    if (AllStats::GetItemKind(ItemStat::StripUpgradesFromType(itemType)) != AllStats::ItemKind::WEAPON) {
        // A sprite that held a weapon before keeps none of its effects.
        RemoveWeaponEffects();
        UpdateArmorEffect(itemType, Kind::HARDEN, ArmorHardenedEffect);
        UpdateArmorEffect(itemType, Kind::POISON, ArmorPoisonEffect);
        UpdateArmorEffect(itemType, Kind::FIRE, ArmorFireEffect);
        UpdateArmorEffect(itemType, Kind::ELECTRIC, ArmorElectricEffect);
        UpdateArmorEffect(itemType, Kind::ICE, ArmorIceEffect);
        return;
    }
    RemoveArmorEffects();
    UpdateWeaponEffects(itemType, allowLights);
}

void ItemUpgrades::UpdateWeaponEffects(const std::string& itemType, bool allowLights) {
    // Empty when the type lacks the kind's suffix, which tells "discard the effect" apart from
    // "set it to this stage".
    const auto stageOf = [&](Kind kind) -> std::optional<float> {
        if (!Contains(itemType, ItemStat::UpgradeTypeToSuffix(kind))) return std::nullopt;
        return static_cast<float>(ItemStat::GetUpgradedStage(itemType, kind));
    };
    const int quality = Rendering::QualityLevel();

    // When the upgrade is present but no template is set, neither branch runs, as there is nothing
    // to adjust or discard. At stage 3 the rate is 4 * 3 = 12.
    if (const auto stage = stageOf(Kind::SHARPEN); stage && Ensure(SharpenedEffect, SharpenedEffect_asset)) {
        SetRates(SharpenedEffect, SHARPENED_RATE * *stage);
    } else if (!stage) {
        Discard(SharpenedEffect);
    }

    if (const auto stage = stageOf(Kind::POISON); stage && Ensure(PoisonedEffect, PoisonedEffect_asset)) {
        SetRates(PoisonedEffect, POISONED_RATE * *stage);
        ShapePuddle();
    } else if (!stage) {
        Discard(PoisonedEffect);
    }

    if (const auto stage = stageOf(Kind::FIRE)) {
        // Fire is remembered by its controller rather than its object, so the object is fetched
        // for Ensure and the controller read back from the result.
        Ref<Object> fire = FireController ? FireController->TheObject() : nullptr;
        if (Ensure(fire, FireEffect_asset)) {
            FireController = fire->Require<ItemFireUpgrades>();
            FireController->UpdateEffect(static_cast<std::uint8_t>(*stage));
            // The light is gone for the life of this effect; a later call that allows lights
            // reuses the effect without one.
            if (!allowLights && FireController->Fire_light) FireController->Fire_light->TheObject()->DestroyObject();
        }
    } else if (FireController) {
        FireController->TheObject()->DestroyObject();
        FireController = nullptr;
    }

    if (const auto stage = stageOf(Kind::ELECTRIC); stage && Ensure(ElectricEffect, ElectricEffect_asset)) {
        SetRates(ElectricEffect, ELECTRIC_RATE * *stage);
    } else if (!stage) {
        Discard(ElectricEffect);
    }

    if (const auto stage = stageOf(Kind::ICE)) {
        const bool isNew = !IceEffect;
        // Widths are matched to systems by index, so those of an earlier effect must go before new
        // ones are recorded.
        if (isNew) IceTemplateWidths.clear();
        if (isNew && IceEffect_asset) {
            // The width is read before the first placement sets the shapes to the sprite's size.
            IceEffect = Instantiate(IceEffect_asset.Address, Placement(TheObject()));
            for (const Ref<ParticleSystem>& system : SystemsOf(IceEffect)) {
                IceTemplateWidths.push_back(system->ShapeScale.x);
            }
        }
        if (IceEffect) {
            // Has to come before the loop, since it resets the shape width that the loop then
            // replaces.
            PlaceEffect(*IceEffect);
            const std::vector<Ref<ParticleSystem>> systems = SystemsOf(IceEffect);
            for (std::size_t i = 0; i < systems.size(); ++i) {
                ParticleSystem& system = *systems[i];
                // Doubling the stored template width keeps repeated updates stable: 0.5 gives 1
                // every time instead of growing to 2.
                if (i < IceTemplateWidths.size()) system.ShapeScale.x = 2 * IceTemplateWidths[i];
                system.Trails = quality >= ICE_TRAILS_QUALITY;
                // Ice is limited by particle count instead of rate: stage 3 allows 6 at once.
                system.MaxParticles = ICE_PARTICLES_PER_STAGE * static_cast<int>(*stage);
            }
        }
    } else {
        Discard(IceEffect);
    }
}

void ItemUpgrades::UpdateArmorEffect(const std::string& itemType, UpgradeType kind, Ref<Object>& effect) {
    // Looked up before the suffix check, so an unsupported kind throws even if the item doesn't
    // have it.
    const std::optional<Color> color = ArmorColor(kind);
    if (!Contains(itemType, ItemStat::UpgradeTypeToSuffix(kind))) return Discard(effect);
    if (!Ensure(effect, ArmorEffect_asset)) return;
    // A third of a particle a second per stage, so stage 3 emits one a second.
    const float rate = static_cast<float>(ItemStat::GetUpgradedStage(itemType, kind)) * ARMOR_RATE;
    for (const Ref<ParticleSystem>& system : SystemsOf(effect)) {
        system->Rate = rate;
        if (color) system->StartColor = *color;
    }
}

// Returns the effect, or null when there is none and no template to make it from. An existing
// effect is placed again because the sprite may have changed size.
Ref<Object> ItemUpgrades::Ensure(Ref<Object>& effect, const AssetReference<Template>& asset) {
    if (!effect && asset) effect = Instantiate(asset.Address, Placement(TheObject()));
    if (effect) PlaceEffect(*effect);
    return effect;
}

void ItemUpgrades::PlaceEffect(Object& effect) const {
    Vec3 size = DEFAULT_SIZE;
    float pivot = DEFAULT_PIVOT_PIXELS;
    const auto renderer = Get<SpriteRenderer>();
    if (renderer && renderer->Sprite) {
        // The sprite is flat, so the emitting shape gets no depth.
        size = Vec3(renderer->Sprite->Size(), 0);
        pivot = renderer->Sprite->PixelPivot().y;
    }
    effect.SetLocalRotation(NoRotation);
    for (const Ref<ParticleSystem>& system : effect.FindAllInChildren<ParticleSystem>()) {
        system->ShapeScale = size;
        // Centres the shape on the picture rather than on its pivot: for a sprite 2 units high
        // with the pivot 0.5 units up, the shape sits at 1 - 0.5 = 0.5.
        system->ShapePosition = {0, size.y / 2 - pivot / PixelsPerUnit, 0};
    }
}

void ItemUpgrades::RemoveWeaponEffects() {
    Discard(SharpenedEffect);
    Discard(PoisonedEffect);
    Discard(ElectricEffect);
    Discard(IceEffect);
    // Fire is held as a component, so Discard can't take it and its object is destroyed by hand.
    if (FireController) FireController->TheObject()->DestroyObject();
    FireController = nullptr;
}

void ItemUpgrades::RemoveArmorEffects() {
    for (Ref<Object>* effect :
         {&ArmorHardenedEffect, &ArmorPoisonEffect, &ArmorFireEffect, &ArmorElectricEffect, &ArmorIceEffect}) {
        Discard(*effect);
    }
}

/// The puddle under a poisoned weapon lasts a second for each quality level, and not at all at the lowest.
void ItemUpgrades::ShapePuddle() const {
    // Stops at the first system with a sub-emitter. Without a poison effect the list is empty, so
    // a quality change can call this at any time.
    for (const Ref<ParticleSystem>& system : SystemsOf(PoisonedEffect)) {
        if (system->SubEmitter) {
            system->SubEmitter->Lifetime = static_cast<float>(Rendering::QualityLevel());
            return;
        }
    }
}

void ItemUpgrades::OnQualityChanged() { ShapePuddle(); }

}  // namespace vh
