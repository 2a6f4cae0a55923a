#pragma once

#include <string>
#include <vector>

#include "core/items/item_stat.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class Label;
class PlayerStatsEquips;

/// A smith's window for one kind of upgrade: every item of the player's that the kind applies to, with the price and
/// the effect of its next stage, and a button that raises the chosen one by a stage for coins and one material.
class UpgradeItemMenu final : public Component {
public:
    using UpgradeType = ItemStat::UpgradeType;

    void Init(Ref<PlayerStatsEquips> player, UpgradeType upgradeType);
    /// Rebuilds the list, which forgets the selection.
    void UpdateMenu();
    /// Selects the item of a panel's picture.
    void ClickedItem(Ref<Object> target);
    void DeselectAll();
    void UpgradeClicked();

    /// Whether `kind` applies to the held type at all.
    static bool CanUpgrade(const std::string& itemType, UpgradeType kind);
    /// The coins that the next stage of `kind` costs, 0 for a kind without stages.
    static std::uint32_t NextStageCost(const std::string& itemType, UpgradeType kind);
    /// The text of the item's panel, for a player who holds the next stage's material or does not.
    static std::string PanelText(const std::string& itemType, UpgradeType kind, bool hasMaterial);
    /// The material that the next stage of `kind` uses up.
    static std::string NextMaterial(const std::string& itemType, UpgradeType kind);

    Asset<Template> ItemPanel_template;
    Asset<Sound> Upgrade_sound;
    Ref<Object> ScrollContent;
    Ref<Button> Upgrade_btn;
    Ref<Label> Alert_txt;
    Ref<PlayerStatsEquips> PStats;
    std::vector<Ref<Object>> ItemPanels;
    std::string SelectedItem;
    UpgradeType UpgradeDisplay = UpgradeType::SHARPEN;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool HoldsNextMaterial(const std::string& itemType) const;
};

}  // namespace vh
