#pragma once

#include <string>
#include <vector>

#include "core/asset_loader_extensions.h"
#include "core/items/item_stat.h"
#include "engine/scene/component.h"

namespace vh {

class ItemFireUpgrades;
class ParticleSystem;

/// Shows an item's upgrades on the sprite that shows the item: sparkles, poison drips, flames, sparks and frost on a
/// weapon, and a coloured glow for each upgrade of a piece of armour. The effects are children of this object.
class ItemUpgrades final : public Component {
public:
    /// Makes the effects match the item type string; `allowLights` lets a fire light its surroundings.
    void UpdateEffect(const std::string& itemType, bool allowLights);
    /// While a fire effect shows.
    bool OnFire() const { return static_cast<bool>(FireController); }

    void Describe(Members& members) override;

    AssetReference<Template> SharpenedEffect_asset = "Sharpened Effect", PoisonedEffect_asset = "Poisoned Effect";
    TemplateReference<ItemFireUpgrades> FireEffect_asset = "Burning Effect";
    AssetReference<Template> ElectricEffect_asset = "Electric Effect", IceEffect_asset = "Icy Effect";
    AssetReference<Template> ArmorEffect_asset = "Armor Upgrade Effect";

    Ref<Object> SharpenedEffect, PoisonedEffect, ElectricEffect, IceEffect;
    Ref<ItemFireUpgrades> FireController;
    Ref<Object> ArmorHardenedEffect, ArmorPoisonEffect, ArmorFireEffect, ArmorElectricEffect, ArmorIceEffect;

private:
    using UpgradeType = ItemStat::UpgradeType;

    void OnStart() override;
    void OnDestroy() override;

    void UpdateWeaponEffects(const std::string& itemType, bool allowLights);
    void UpdateArmorEffect(const std::string& itemType, UpgradeType kind, Ref<Object>& effect);
    /// Made when missing; placed over the sprite either way. Null when the template is not set.
    Ref<Object> Ensure(Ref<Object>& effect, const AssetReference<Template>& asset);
    void PlaceEffect(Object& effect) const;
    void RemoveWeaponEffects();
    void RemoveArmorEffects();
    void ShapePuddle() const;
    void OnQualityChanged();

    /// The widths of the ice effect's emitters as its template has them.
    std::vector<float> IceTemplateWidths;
};

}  // namespace vh
