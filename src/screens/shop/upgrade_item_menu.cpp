/*
 * Lists the player's items that can take one kind of upgrade and carries the upgrade out. An
 * item's type string holds its upgrade stages, so the static methods work out cost, material and
 * text from that string and the kind alone. Init ties the window to the player's change event, and
 * each change rebuilds the panels and drops the selection. ClickedItem remembers a type, and
 * UpgradeClicked checks it, tells the service and makes the same exchange in the local inventory.
 */
#include "screens/shop/upgrade_item_menu.h"

#include <algorithm>

#include "core/items/defensive_stat.h"
#include "core/items/weapon_stat.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/base/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/ui_item.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

using Kind = ItemStat::UpgradeType;
using ItemKind = AllStats::ItemKind;

// The stats are kept by base type, so an upgraded type must be stripped before it is looked up.
const ItemStat* BaseStats(const std::string& itemType) {
    return AllStats::GetItemStats(ItemStat::StripUpgradesFromType(itemType));
}

/// A weapon that is not a shield.
const WeaponStat* AttackWeapon(const ItemStat* stats) {
    // The cast of a null pointer is null, so an unknown item simply counts as no attack weapon.
    const auto* weapon = dynamic_cast<const WeaponStat*>(stats);
    return weapon && weapon->Defense == 0 ? weapon : nullptr;
}

/// A percentage as the window writes it: "15%".
std::string Percent(float share) { return fmt::format("{:.7g}%", 100 * share); }

std::string Arrow(const std::string& before, const std::string& after) { return before + " -> " + after; }

// Gives null if the panel, its "item" child or the component is absent. Filling a panel and
// reading a clicked one both go through here.
Ref<UIItem> PictureOf(const Ref<Object>& panel) {
    const Ref<Object> picture = panel ? panel->FindDeepChild("item") : nullptr;
    return picture ? picture->Get<UIItem>() : nullptr;
}

void Tint(const Ref<Object>& panel, Color colour) {
    if (const Ref<UiImage> image = panel ? panel->Get<UiImage>() : nullptr) image->Tint = colour;
}

}  // namespace

VH_DESCRIBE(UpgradeItemMenu, Component, ItemPanel_template, Upgrade_sound, ScrollContent, Upgrade_btn, Alert_txt,
            UpdateMenu, DeselectAll, UpgradeClicked)

bool UpgradeItemMenu::CanUpgrade(const std::string& itemType, UpgradeType kind) {
    // Answers only whether the kind suits the item. The present stage is not looked at, so an item
    // at its last stage still passes and is turned away in UpgradeClicked.
    const std::string base = ItemStat::StripUpgradesFromType(itemType);
    const ItemStat* stats = AllStats::GetItemStats(base);
    const ItemKind itemKind = AllStats::GetItemKind(base);
    if (!stats || itemKind == ItemKind::USABLE || itemKind == ItemKind::NON_USABLE) return false;
    const auto* weapon = dynamic_cast<const WeaponStat*>(stats);
    const auto* armor = dynamic_cast<const DefensiveStat*>(stats);
    switch (kind) {
        // A shield is a weapon with defense, so it cannot be sharpened.
        case Kind::SHARPEN: return AttackWeapon(stats) != nullptr;
        case Kind::HARDEN: {
            const auto* defensive = dynamic_cast<const IDefensiveStat*>(stats);
            // The defense at stage 0 is asked, so an item that gives none of its own cannot be
            // hardened.
            return defensive && defensive->TotalDefense(0) > 0;
        }
        case Kind::POISON:
        case Kind::FIRE:
        case Kind::ELECTRIC:
        // Here a shield counts as a weapon too, unlike for sharpening.
        case Kind::ICE: return weapon || armor;
        case Kind::COLORIZE: return false;
    }
    return false;
}

std::uint32_t UpgradeItemMenu::NextStageCost(const std::string& itemType, UpgradeType kind) {
    const ItemStat* stats = BaseStats(itemType);
    // A cost of 0 here means that there is no such upgrade, not that it is free.
    if (!stats || kind == Kind::COLORIZE) return 0;
    // The sum is an int, hence the cast back to the stage's type. An item at stage 1 is charged
    // the price of stage 2.
    const auto next = static_cast<std::uint8_t>(ItemStat::GetUpgradedStage(itemType, kind) + 1);
    return stats->IncreaseCost(kind, next);
}

std::string UpgradeItemMenu::NextMaterial(const std::string& itemType, UpgradeType kind) {
    return ItemStat::UpgradeMaterial(kind, ItemStat::GetUpgradedStage(itemType, kind) + 1);
}

// Writes the item's base name and then one of two things: the missing material, or the cost with
// the value now and after the upgrade. A sword at stage 1 without the material for sharpening
// reads "stage 2 stone needed".
std::string UpgradeItemMenu::PanelText(const std::string& itemType, UpgradeType kind, bool hasMaterial) {
    const ItemStat* stats = BaseStats(itemType);
    std::string text = ItemStat::StripUpgradesFromType(itemType);
    const std::uint8_t n = ItemStat::GetUpgradedStage(itemType, kind);
    const auto m = static_cast<std::uint8_t>(n + 1);
    if (!hasMaterial) {
        const bool stone = kind == Kind::SHARPEN || kind == Kind::HARDEN;
        return text + "\n<color=red>stage " + std::to_string(m) +
               (stone ? " stone needed</color>" : " rune needed</color>");
    }
    // The green tag opened here is closed by the branch below that adds the figures, so that only
    // the cost is green. A new kind of upgrade has to close it as well.
    text += "\n<color=green>Cost: " + ToCommaString(NextStageCost(itemType, kind));
    const WeaponStat* weapon = AttackWeapon(stats);
    const auto number = [](auto value) { return std::to_string(value); };
    switch (kind) {
        case Kind::SHARPEN:
            if (weapon)
                text += "</color>\nPower: " + Arrow(number(weapon->TotalPower(n)), number(weapon->TotalPower(m)));
            break;
        case Kind::HARDEN:
            if (const auto* defensive = dynamic_cast<const IDefensiveStat*>(stats)) {
                text += "</color>\nDefense: " +
                        Arrow(number(defensive->TotalDefense(n)), number(defensive->TotalDefense(m)));
            }
            break;
        case Kind::POISON:
            text += "</color>";
            // Armour and shields are no attack weapons, so they get the resistance text where
            // other weapons get the damage. The same holds for the three kinds after this one.
            text += weapon ? "\nPoison damage: " + Arrow(number(WeaponStat::DamageForPoisonStage(n)),
                                                         number(WeaponStat::DamageForPoisonStage(m)))
                           : "\nPoison resistance: " + Arrow(number(DefensiveStat::ResistanceForPoisonStage(n)),
                                                             number(DefensiveStat::ResistanceForPoisonStage(m)));
            break;
        case Kind::FIRE:
            // Fire, electric and ice values are shares, which Percent multiplies by 100; poison
            // above is written as a plain number.
            text += weapon ? "</color>\nFire dmg: " + Arrow(Percent(WeaponStat::PercentForFireStage(n)),
                                                            Percent(WeaponStat::PercentForFireStage(m)))
                           : "</color>\nFire resist: " + Arrow(Percent(DefensiveStat::ResistanceForFireStage(n)),
                                                               Percent(DefensiveStat::ResistanceForFireStage(m)));
            break;
        case Kind::ELECTRIC:
            text += weapon
                        ? "</color>\nElectric dmg: " + Arrow(Percent(WeaponStat::PercentForElectricStage(n)),
                                                             Percent(WeaponStat::PercentForElectricStage(m)))
                        : "</color>\nElectric resist: " + Arrow(Percent(DefensiveStat::ResistanceForElectricStage(n)),
                                                                Percent(DefensiveStat::ResistanceForElectricStage(m)));
            break;
        case Kind::ICE:
            text += weapon ? "</color>\nWeaken: " + Arrow(Percent(WeaponStat::DefenceReductionForIceStage(n)),
                                                          Percent(WeaponStat::DefenceReductionForIceStage(m)))
                           : "</color>\nIce resist: " + Arrow(Percent(DefensiveStat::ResistanceForIceStage(n)),
                                                              Percent(DefensiveStat::ResistanceForIceStage(m)));
            break;
        case Kind::COLORIZE: text += "</color>"; break;
    }
    return text;
}

void UpgradeItemMenu::Init(Ref<PlayerStatsEquips> player, UpgradeType upgradeType) {
    PStats = player;
    // From now on each change of the player's items calls UpdateMenu. OnDestroy has to remove this
    // entry, or the event would call a window that is gone.
    if (PStats) PStats->ChangedEventDispatcher.Add(this, &UpgradeItemMenu::UpdateMenu);
    UpgradeDisplay = upgradeType;
    if (const Ref<GameMenu> window = Get<GameMenu>(); window && window->Title_txt) {
        window->Title_txt->SetText(std::string(EnumName(upgradeType)) + " ITEMS");
    }
    // The list is filled once directly, since it must not wait for the first change event.
    UpdateMenu();
}

void UpgradeItemMenu::OnStart() {
    if (Upgrade_btn) Upgrade_btn->TheObject()->SetActive(false);
    if (Alert_txt) Alert_txt->SetText("");
    // The template's list holds a sample panel first; the panels that Init made follow it.
    if (ScrollContent && ScrollContent->ChildCount() > 0) {
        const Ref<Object> sample = ScrollContent->Child(0);
        // If the first child is one of this window's own panels, there is no sample to remove and
        // the panel must stay.
        if (std::find(ItemPanels.begin(), ItemPanels.end(), sample) == ItemPanels.end()) sample->DestroyObject();
    }
    Scenes::UnloadedDispatcher->Add(this, [this] { DestroyObject(); });
}

void UpgradeItemMenu::OnDestroy() {
    if (PStats) PStats->ChangedEventDispatcher.Remove(this);
}

bool UpgradeItemMenu::HoldsNextMaterial(const std::string& itemType) const {
    // Colouring is ruled out first, as it has no next stage to ask a material for.
    return PStats && UpgradeDisplay != Kind::COLORIZE && PStats->NumItems(NextMaterial(itemType, UpgradeDisplay)) > 0;
}

// Rebuilds everything instead of patching single panels, because an upgrade turns one item type
// into another.
void UpgradeItemMenu::UpdateMenu() {
    for (const Ref<Object>& panel : ItemPanels) {
        if (panel) panel->DestroyObject();
    }
    // Cleared before DeselectAll, which would otherwise go on to tint the panels just destroyed.
    ItemPanels.clear();
    DeselectAll();
    // Tested only after the clearing, so a window without a player ends up empty and does not show
    // old panels.
    if (!PStats || !ScrollContent || !ItemPanel_template) return;
    for (const auto& [type, count] : PStats->Items()) {
        // There is one panel for each type, whatever the count: five equal swords make a single
        // line.
        if (!CanUpgrade(type, UpgradeDisplay)) continue;
        const Ref<Object> panel = Instantiate(ItemPanel_template, Placement(ScrollContent));
        if (const Ref<Object> info = panel->FindDeepChild("item info text")) {
            if (const Ref<Label> label = info->Get<Label>()) {
                label->SetRichText(PanelText(type, UpgradeDisplay, HoldsNextMaterial(type)));
            }
        }
        if (const Ref<UIItem> picture = PictureOf(panel)) picture->SetItem(type);
        if (const Ref<Button> button = panel->Get<Button>()) {
            button->ClickedDispatcher.Add(this, [this, panel] { ClickedItem(panel); });
        }
        ItemPanels.push_back(panel);
    }
}

void UpgradeItemMenu::DeselectAll() {
    for (const Ref<Object>& panel : ItemPanels) Tint(panel, Colors::White);
    // The selection is a type and not a panel. Once it is empty, UpgradeClicked does nothing.
    SelectedItem.clear();
    if (Upgrade_btn) Upgrade_btn->TheObject()->SetActive(false);
}

void UpgradeItemMenu::ClickedItem(Ref<Object> target) {
    DeselectAll();
    const Ref<UIItem> picture = PictureOf(target);
    if (!picture) return;
    Tint(target, Colors::Yellow);
    // The type is read back from the picture that UpdateMenu filled, and it has to be the full
    // one, since the stage is worked out from its upgrades.
    SelectedItem = picture->Item();
    // The button appears only if the next material is held. Money and room are checked at the
    // click on the button, where the player can be told the reason.
    if (Upgrade_btn) Upgrade_btn->TheObject()->SetActive(HoldsNextMaterial(SelectedItem));
}

void UpgradeItemMenu::UpgradeClicked() {
    if (!PStats || SelectedItem.empty() || UpgradeDisplay == Kind::COLORIZE) return;
    // The change events of the removals below rebuild the list and so empty the selection.
    const std::string item = SelectedItem;
    // Items at the last stage are in the list too, and they stop here before a stage beyond it is
    // asked for.
    if (ItemStat::GetUpgradedStage(item, UpgradeDisplay) >= ItemStat::MaxStage) return;
    const std::string material = NextMaterial(item, UpgradeDisplay);
    const std::string upgraded = ItemStat::GetUpgradedTypeString(item, UpgradeDisplay);
    const std::uint32_t cost = NextStageCost(item, UpgradeDisplay);
    // The negative case comes first, as the cast would turn a debt into a huge sum. Money, like
    // room below, is checked before anything is sent or removed, so a refusal changes nothing.
    if (PStats->Coins < 0 || static_cast<std::uint32_t>(PStats->Coins) < cost) {
        if (Alert_txt) Alert_txt->SetText("You do not have enough money to upgrade the item.");
        return;
    }
    // The item and the material are passed along because both leave the inventory when the
    // upgraded item enters it.
    if (!PStats->CanHoldItems({upgraded}, {{item, 1}, {material, 1}})) {
        if (Alert_txt) Alert_txt->SetText("You do not have enough room in your inventory.");
        return;
    }
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        // The message carries the type as it was before the upgrade, and the kind as one byte.
        // Without a service the local exchange below still takes place.
        service->Send("upgradeItem", item, static_cast<std::uint8_t>(UpgradeDisplay));
    }
    // Coins are taken out like any other item. The upgraded item is given last, after the removals
    // have made their room.
    PStats->RemoveItem(AllStats::COIN, cost);
    PStats->RemoveItem(item, 1);
    PStats->RemoveItem(material, 1);
    PStats->GiveItem(upgraded, 1);
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        if (Upgrade_sound) mainUI->Speaker()->PlayOnce(Upgrade_sound);
        mainUI->FlashScreenColor(Colors::White, 1);
    }
}

}  // namespace vh
