/*
 * Drives the window that describes one item and offers what can be done with it in the current
 * mode. SetItemToDisplay is the centre: it stores the full type string, builds the statistics
 * text, sets the arrows that compare the item with what the local player wears, and ends in
 * UpdateMenu, which decides the buttons. Init must run once before that, as it fixes the mode and
 * hides the buttons that UpdateMenu later shows selectively. ShowItemDetails is the way in for
 * other screens and either reuses an open window or loads a new one.
 */
#include "screens/items/item_info_menu.h"

#include "screens/bank/bank_menu.h"

#include <fmt/format.h>

#include "core/asset_loader_extensions.h"
#include "core/helpers/unit_conversions.h"
#include "core/items/defensive_stat.h"
#include "core/items/other_items.h"
#include "core/items/weapon_stat.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "player/looks/player_head_cosmetics.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/ui_item.h"
#include "screens/trade/trade_menu.h"
#include "screens/vending/vendor_sell_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

using Mode = ItemInfoMenu::MenuModeType;
using Kind = AllStats::ItemKind;
using ClassType = WeaponStat::ClassType;

// Share of an item's worth paid in BARGAIN_BIN_BUY mode; it replaces the skill-dependent factor
// there.
constexpr float BargainBinShare = 0.45f;
// Fixed reaches for the two shooting classes; warriors and wizards get theirs from the height of
// the item picture.
constexpr float ArcherReachPixels = 900, GunmanReachPixels = 1000;

/// A percentage as the statistics show it: up to seven significant digits, no trailing zeros.
std::string Percent(float share) { return fmt::format("{:.7g}", share * 100); }

std::string Bold(const std::string& text, bool bold) { return bold ? "<b>" + text + "</b>" : text; }

/// Rounds a second's shots of the gun up to a minute's.
std::uint32_t ShotsPerMinute(const WeaponStat* gun) {
    // Zero stands for "no gun", which lets a caller pass the null of WieldedGun straight in, and
    // it also keeps a zero rate out of the division. A rate of 7 gives 60 / 7 * 60 = 514.28, cut
    // to 514.
    if (!gun || gun->ShootRate == 0) return 0;
    return Truncate<std::uint32_t>(60.0f / static_cast<float>(gun->ShootRate) * 60.0f);
}

// One line for each stage above zero, each bringing its own leading line break so that the result
// can be appended to any text. Poison is printed as a plain amount, the others as percentages.
std::string ResistanceLines(const UpgradeStages& stages) {
    std::string text;
    if (stages.Poison > 0) {
        text += fmt::format("<color=#00FF00>\nStage {} poison resistance: {}</color>", stages.Poison,
                            DefensiveStat::ResistanceForPoisonStage(stages.Poison));
    }
    if (stages.Fire > 0) {
        text += fmt::format("<color=#FF3333>\nStage {} fire resistance: {}%</color>", stages.Fire,
                            Percent(DefensiveStat::ResistanceForFireStage(stages.Fire)));
    }
    if (stages.Electric > 0) {
        text += fmt::format("<color=#e9e15b>\nStage {} electric resistance: {}%</color>", stages.Electric,
                            Percent(DefensiveStat::ResistanceForElectricStage(stages.Electric)));
    }
    if (stages.Ice > 0) {
        text += fmt::format("<color=#a5dcff>\nStage {} ice resistance: {}% reduction</color>", stages.Ice,
                            Percent(DefensiveStat::ResistanceForIceStage(stages.Ice)));
    }
    return text;
}

// The offensive counterpart of ResistanceLines, for weapons without defence. Sharpening shows only
// its stage here, because its effect is already part of the power figure.
std::string DamageLines(const UpgradeStages& stages) {
    std::string text;
    if (stages.Sharp > 0) text += fmt::format("<color=#DDDDDD>\nStage {} sharpened</color>", stages.Sharp);
    if (stages.Poison > 0) {
        text += fmt::format("<color=#00FF00>\nStage {} poison damage: {}</color>", stages.Poison,
                            WeaponStat::DamageForPoisonStage(stages.Poison));
    }
    if (stages.Fire > 0) {
        text += fmt::format("<color=#FF3333>\nStage {} fire damage: {}% per sec</color>", stages.Fire,
                            Percent(WeaponStat::PercentForFireStage(stages.Fire)));
    }
    if (stages.Electric > 0) {
        text += fmt::format("<color=#e9e15b>\nStage {} electric damage: {}% per hit</color>", stages.Electric,
                            Percent(WeaponStat::PercentForElectricStage(stages.Electric)));
    }
    if (stages.Ice > 0) {
        text += fmt::format("<color=#a5dcff>\nStage {} ice weaken: {}% reduction</color>", stages.Ice,
                            Percent(WeaponStat::DefenceReductionForIceStage(stages.Ice)));
    }
    return text;
}

/// What the player wears of the armour's kind, "none" when nothing or when the kind is worn nowhere.
std::string WornOfKind(const PlayerStatsEquips& player, Kind kind) {
    // The helmet is kept by a separate component that may be absent, while the other pieces are
    // read from the equipment itself.
    switch (kind) {
        case Kind::HELMET: {
            const Ref<PlayerHeadCosmetics> head = player.Get<PlayerHeadCosmetics>();
            return head ? head->Helmet() : AllStats::NONE;
        }
        case Kind::SHIRT: return player.Shirt();
        case Kind::PANTS: return player.Pants();
        case Kind::BOOTS: return player.Boots();
        case Kind::MISC: return player.Accessory();
        default: return AllStats::NONE;
    }
}

// The statistics are looked up by the bare type, so upgrade marks are stripped first. Callers test
// the result for null, which covers an empty hand.
const WeaponStat* WeaponStats(const std::string& itemType) {
    return AllStats::GetItemStats<WeaponStat>(ItemStat::StripUpgradesFromType(itemType));
}

/// The gun that shoots: the main weapon, or the second when the main one is a shield.
const WeaponStat* WieldedGun(const PlayerStatsEquips& player) {
    const WeaponStat* primary = WeaponStats(player.Weapon());
    // Defence above zero is what marks a shield throughout this code. With a shield in the main
    // hand the second hand decides, and the result is null unless that weapon has a shoot rate.
    if (primary && primary->Defense > 0) primary = WeaponStats(player.Weapon2());
    return primary && primary->ShootRate > 0 ? primary : nullptr;
}

float SellFactor(const PlayerStatsEquips* player) {
    // The skill's base value is the factor for everyone; only a player whose main weapon is of the
    // gunman class gets the value computed from their own skills.
    const float base = AllSkills::GetSkill("gun point").BaseVal1;
    if (!player || player->PrimaryWeaponClassType() != ClassType::Gunman) return base;
    const Ref<PlayerSpecialSkills> skills = player->Get<PlayerSpecialSkills>();
    return skills ? skills->GetSkillVal1Output("gun point") : base;
}

// Accepts a missing button, so a window layout may leave out those it does not need.
void Show(const Ref<Button>& button, bool shown) {
    if (button) button->TheObject()->SetActive(shown);
}

bool IsShown(const Ref<Button>& button) { return button && button->TheObject()->IsActiveSelf(); }

// Null when the main interface, the window or its component is not there; UpdateMenu then counts
// nothing as being vended.
Ref<VendorSellMenu> FindVendorSellMenu() {
    const Ref<MainUI> root = MainUI::TheMainUI();
    const Ref<Object> window = root ? root->TheObject()->Child(VendorSellMenu::WindowName) : nullptr;
    return window ? window->Get<VendorSellMenu>() : nullptr;
}

}  // namespace

VH_DESCRIBE(ItemInfoMenu, Component, Equip_sound, UnEquip_sound, Denied_sound, Drop_sound, Buy_sound, Stats_txt,
            Desc_txt, Item, Arrow, Arrow2, Arrow3, Arrow4, Arrow5, Arrow6, ArrowSecondary, Arrow_txt, Arrow2_txt,
            Arrow3_txt, Arrow4_txt, Arrow5_txt, Arrow6_txt, ArrowSecondary_txt, Sell_btn, SellAll_btn, Vend_btn,
            Buy_btn, Buy10_btn, Buy100_btn, Equip_btn, Drop_btn, UnEquip_btn, Equip2_btn, Use_btn, Trade_btn,
            Decline_btn, Store_btn, EquipClicked, Equip2Clicked, UnEquipClicked, DropClicked, UseClicked, BuyClicked,
            SellClicked, StoreItem, SetButtonsInteractable, VendItem, TradeClicked, DeclineClicked)

void ItemInfoMenu::Init(const std::string& item, MenuModeType mode) {
    // A second call would subscribe every handler again, and one click would then act twice. To
    // show another item in the same window, call SetItemToDisplay.
    if (InitCalled) throw GameError("Init() has already been called on this ItemInfoMenu.");
    InitCalled = true;
    // Has to be set before SetItemToDisplay below, which reads the mode for the price line and for
    // the choice of buttons.
    m_MenuMode = mode;
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) {
        player->ChangedEventDispatcher.Add(this, &ItemInfoMenu::Refresh);
    }
    // UpdateMenu touches only the buttons that belong to the mode, so all of them start hidden and
    // the rest simply stay so.
    for (const Ref<Button>& button : {Sell_btn, SellAll_btn, Vend_btn, Buy_btn, Buy10_btn, Buy100_btn, Equip_btn,
                                      Drop_btn, UnEquip_btn, Equip2_btn, Use_btn, Trade_btn, Decline_btn, Store_btn}) {
        Show(button, false);
    }
    if (Equip_btn) Equip_btn->ClickedDispatcher.Add(this, &ItemInfoMenu::EquipClicked);
    if (Equip2_btn) Equip2_btn->ClickedDispatcher.Add(this, &ItemInfoMenu::Equip2Clicked);
    // Both sell buttons share one handler, and the flag tells it whether the whole stack is meant.
    if (Sell_btn) Sell_btn->ClickedDispatcher.Add(this, [this] { SellClicked(false); });
    if (SellAll_btn) SellAll_btn->ClickedDispatcher.Add(this, [this] { SellClicked(true); });
    if (Store_btn) Store_btn->ClickedDispatcher.Add(this, &ItemInfoMenu::StoreItem);
    SetItemToDisplay(item);
}

void ItemInfoMenu::OnStart() { UpdateMenu(); }

void ItemInfoMenu::OnDestroy() {
    // Takes back the subscription made in Init. The player is looked up afresh, since there may be
    // none by the time the window closes.
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) player->ChangedEventDispatcher.Remove(this);
}

void ItemInfoMenu::SetItemToDisplay(const std::string& item) {
    // Stored first because ArmorText, WeaponText, SellPrice and UpdateMenu all work from this
    // field. It keeps the upgrade marks, which matter for worth, stages and the number owned,
    // whereas `base` serves for lookups and the title.
    m_ItemToDisplay = item;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::string base = ItemStat::StripUpgradesFromType(item);
    const bool colorized = item.find("_c") != std::string::npos;
    // The title is optional. The bare type is escaped so that characters in it cannot act as
    // markup, while the size tag is added after escaping and does.
    if (const Ref<GameMenu> window = Get<GameMenu>(); window && window->Title_txt) {
        window->Title_txt->SetRichText(RichText::Escape(base) + (colorized ? "<size=60%> (colorized)</size>" : ""));
    }
    // The picture gets the item before the text is built, because WeaponText may measure its
    // height.
    Item->SetItem(item);

    const ItemStat* stats = AllStats::GetItemStats(base);
    const UpgradeStages stages = ItemStat::GetUpgradedStages(item);
    const auto* weapon = dynamic_cast<const WeaponStat*>(stats);
    const auto* armor = dynamic_cast<const DefensiveStat*>(stats);
    std::string text;
    if (const auto* food = dynamic_cast<const HealingItemStat*>(stats)) {
        text = fmt::format("HP Healed: {}\nMP Healed: {}", food->HealthHeal, food->MPHeal);
        HideAllArrows();
    } else if (armor) {
        text = ArmorText(*armor);
    } else if (weapon) {
        text = WeaponText(*weapon);
    } else {
        // Items with no comparable statistics must clear the arrows too, or those of the item
        // shown before would remain.
        HideAllArrows();
    }
    // One of the two casts succeeded, so `stats` is not null in here. The level turns red only
    // when there is a player and their level is too low; without a player it stays plain.
    if (weapon || armor) {
        if (stages.Harden > 0) text += fmt::format("<color=#DDDDDD>\nStage {} hardened</color>", stages.Harden);
        const std::string level = fmt::format("\nRequired level: {}", stats->RequiredLevel());
        text += player && player->Level < stats->RequiredLevel() ? "<color=red>" + level + "</color>" : level;
    }
    Desc_txt->SetRichText(stats ? stats->Desc() : "");
    // SellPrice depends on the mode, so the line appears just in the two modes where the sell
    // button can show.
    if (m_MenuMode == Mode::SELL || m_MenuMode == Mode::BARGAIN_BIN_BUY) {
        text += "\n<color=\"green\">Sell for: " + ToCommaString(SellPrice()) + " coins</color>";
    }
    Stats_txt->SetRichText(text);
    // Comes last, when the new item is in place, so the buttons match the text.
    UpdateMenu();
}

std::uint32_t ItemInfoMenu::SellPrice() const {
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(m_ItemToDisplay));
    // An unknown type is worth nothing rather than an error.
    if (!stats) return 0;
    // The worth is taken from the full type, upgrades included. The product is cut, not rounded: a
    // worth of 101 in the bargain bin gives 45.45 and so 45 coins.
    const float worth = static_cast<float>(stats->TotalWorth(m_ItemToDisplay));
    const float share =
        m_MenuMode == Mode::BARGAIN_BIN_BUY ? BargainBinShare : SellFactor(PlayerStatsEquips::Player1().Pointer());
    return Truncate<std::uint32_t>(worth * share);
}

std::string ItemInfoMenu::ArmorText(const DefensiveStat& armor) {
    const UpgradeStages stages = ItemStat::GetUpgradedStages(m_ItemToDisplay);
    // Hardening raises only the defence figure, which is printed bold to show that it includes an
    // upgrade; the five bonuses are the plain ones.
    const std::uint16_t defense = armor.TotalDefense(stages.Harden);
    std::string text = Bold(fmt::format("Defense: {}", defense), stages.Harden > 0);
    text += fmt::format("\nStrength: {}\nArchery: {}\nArtillery: {}\nMagic: {}\nFinesse: {}", armor.StrengthBonus,
                        armor.ArcheryBonus, armor.ArtilleryBonus, armor.MagicBonus, armor.FinesseBonus);
    text += ResistanceLines(stages);

    // Stays at its default values when nothing of this kind is worn or there is no player, and the
    // armour is then compared with those.
    ArmorValues worn;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::string wornType = player ? WornOfKind(*player, AllStats::GetItemKind(armor.Type)) : AllStats::NONE;
    if (const auto* wornStats = AllStats::GetItemStats<DefensiveStat>(ItemStat::StripUpgradesFromType(wornType))) {
        // Copies just the ArmorValues part of the worn piece. The defence is then replaced by the
        // hardened total, so that both sides of the comparison include their upgrades.
        worn = *wornStats;
        worn.Defense = wornStats->TotalDefense(ItemStat::GetUpgradedStage(wornType, ItemStat::UpgradeType::HARDEN));
    }
    // The arrows follow the order of the text lines above, from defence down to finesse. Moving a
    // line means moving its arrow.
    ToggleArrow(*Arrow, *Arrow_txt, worn.Defense, defense);
    ToggleArrow(*Arrow2, *Arrow2_txt, worn.StrengthBonus, armor.StrengthBonus);
    ToggleArrow(*Arrow3, *Arrow3_txt, worn.ArcheryBonus, armor.ArcheryBonus);
    ToggleArrow(*Arrow4, *Arrow4_txt, worn.ArtilleryBonus, armor.ArtilleryBonus);
    ToggleArrow(*Arrow5, *Arrow5_txt, worn.MagicBonus, armor.MagicBonus);
    ToggleArrow(*Arrow6, *Arrow6_txt, worn.FinesseBonus, armor.FinesseBonus);
    // Only weapons use the second-hand arrow, so one left from a weapon shown earlier is cleared.
    HideArrow(*ArrowSecondary, *ArrowSecondary_txt);
    return text;
}

std::string ItemInfoMenu::WeaponText(const WeaponStat& weapon) {
    using UpgradeType = ItemStat::UpgradeType;
    const UpgradeStages stages = ItemStat::GetUpgradedStages(m_ItemToDisplay);
    const std::uint32_t power = weapon.TotalPower(stages.Sharp);
    const std::uint32_t defense = weapon.TotalDefense(stages.Harden);
    std::string text = Bold(fmt::format("Power: {}", power), stages.Sharp > 0);
    text += "\n" + Bold(fmt::format("Defense: {}", defense), stages.Harden > 0);
    const std::uint32_t spm = ShotsPerMinute(&weapon);
    // A shield has no reach or rate of fire, so these lines are left out for it.
    if (weapon.Defense == 0) {
        switch (weapon.WeaponClass()) {
            case ClassType::Archer: text += "\nReach: " + UnitConversions::PixelsToPreferred(ArcherReachPixels); break;
            case ClassType::Gunman:
                text += "\nReach: " + UnitConversions::PixelsToPreferred(GunmanReachPixels) +
                        fmt::format("\nShots Per Minute: {}", spm);
                break;
            case ClassType::Warrior:
            case ClassType::Wizard: {
                // The reach of a hand-held weapon is the height of its picture in whole pixels,
                // converted to the player's preferred unit.
                const float height = std::trunc(Item->TheImage->TheRect()->Height());
                text += "\nReach: " + UnitConversions::PixelsToPreferred(height);
                break;
            }
            case ClassType::WhipMaster: break;
        }
    }
    if (weapon.TwoHanded) text += "\nTwo handed";
    if (weapon.WeaponClass() == ClassType::WhipMaster) text += "\nWhip based";
    if (weapon.WeaponClass() == ClassType::Wizard) text += "\nMagic based";
    // A shield's upgrade stages work as resistances, any other weapon's as damage; the same stage
    // numbers therefore lead to different lines.
    text += weapon.Defense > 0 ? ResistanceLines(stages) : DamageLines(stages);

    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::string primaryType = player ? player->Weapon() : AllStats::NONE;
    const std::string secondType = player ? player->Weapon2() : AllStats::NONE;
    const WeaponStat* primary = WeaponStats(primaryType);
    const WeaponStat* second = WeaponStats(secondType);
    // Power and defence are compared with the main hand, upgrades included on both sides. An empty
    // hand counts as zero, so the whole value shows as a gain.
    ToggleArrow(*Arrow, *Arrow_txt,
                primary ? primary->TotalPower(ItemStat::GetUpgradedStage(primaryType, UpgradeType::SHARPEN)) : 0,
                power);
    ToggleArrow(*Arrow2, *Arrow2_txt,
                primary ? primary->TotalDefense(ItemStat::GetUpgradedStage(primaryType, UpgradeType::HARDEN)) : 0,
                defense);
    // A two-handed weapon takes nothing away from an empty second hand, so there is nothing to
    // compare.
    if (secondType == AllStats::NONE && weapon.TwoHanded) {
        HideArrow(*ArrowSecondary, *ArrowSecondary_txt);
    } else {
        const std::uint32_t worn =
            second ? second->TotalPower(ItemStat::GetUpgradedStage(secondType, UpgradeType::SHARPEN)) : 0;
        // A two-handed weapon or a shield adds no power to the second hand and counts as zero
        // there. If the second hand holds a weapon of power 12, a two-handed one shows -12, while
        // a one-handed one of power 15 shows +3.
        ToggleArrow(*ArrowSecondary, *ArrowSecondary_txt, worn, weapon.TwoHanded || weapon.Defense > 0 ? 0 : power);
    }
    // The rate of fire is compared only for a gunman looking at a gun. The test for a player
    // inside this condition is also what permits the dereference below.
    const bool gunmanSeesGun = weapon.ShootRate > 0 && player && player->PrimaryWeaponClassType() == ClassType::Gunman;
    if (gunmanSeesGun) {
        ToggleArrow(*Arrow4, *Arrow4_txt, ShotsPerMinute(WieldedGun(*player)), spm);
    } else {
        HideArrow(*Arrow4, *Arrow4_txt);
    }
    // These three belong to armour bonuses, and the window may have shown armour just before.
    HideArrow(*Arrow3, *Arrow3_txt);
    HideArrow(*Arrow5, *Arrow5_txt);
    HideArrow(*Arrow6, *Arrow6_txt);
    return text;
}

void ItemInfoMenu::ToggleArrow(UiImage& arrow, Label& arrowText, std::uint32_t currentValue,
                               std::uint32_t selectedValue) {
    // Equal values show neither arrow nor number, so a visible arrow always stands for a
    // difference.
    if (currentValue == selectedValue) {
        arrow.TheObject()->SetActive(false);
        arrowText.SetText("");
        return;
    }
    const bool better = selectedValue > currentValue;
    const Color colour = better ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    arrow.TheObject()->SetActive(true);
    arrow.Tint = colour;
    // The same picture serves for both directions: a negative vertical scale turns it upside down
    // for a loss.
    arrow.TheObject()->SetScale(better ? Vec3(1, 1, 1) : Vec3(1, -1, 1));
    // Widened to a signed type before subtracting, since unsigned values would wrap. For 8 worn
    // and 5 selected this gives -3, and the minus sign comes from the number itself, so only a
    // gain needs its plus added.
    const std::int64_t difference = static_cast<std::int64_t>(selectedValue) - currentValue;
    arrowText.SetText(better ? fmt::format("+{}", difference) : fmt::format("{}", difference));
    arrowText.Tint = colour;
}

void ItemInfoMenu::HideArrow(UiImage& arrow, Label& text) {
    arrow.TheObject()->SetActive(false);
    text.SetText("");
}

void ItemInfoMenu::HideAllArrows() {
    // Arrows and their labels are dereferenced without a test, unlike the buttons, so all seven
    // pairs must be assigned in the window's template.
    for (const auto& [arrow, text] :
         {std::pair{Arrow, Arrow_txt}, std::pair{Arrow2, Arrow2_txt}, std::pair{Arrow3, Arrow3_txt},
          std::pair{Arrow4, Arrow4_txt}, std::pair{Arrow5, Arrow5_txt}, std::pair{Arrow6, Arrow6_txt},
          std::pair{ArrowSecondary, ArrowSecondary_txt}}) {
        HideArrow(*arrow, *text);
    }
}

void ItemInfoMenu::UpdateMenu() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    // Without a player there are no counts to judge by, and the buttons keep the state they had.
    if (!player) return;
    const std::string base = ItemStat::StripUpgradesFromType(m_ItemToDisplay);
    const ItemStat* stats = AllStats::GetItemStats(base);
    const Kind kind = AllStats::GetItemKind(base);
    // Both counts use the full type, so a hardened piece and a plain one of the same base are
    // counted apart. Most cases below ask for equipped < owned, meaning at least one unit that is
    // not being worn.
    const std::uint32_t equipped = PlayerStatsEquips::NumberOfItemEquipped(m_ItemToDisplay);
    const std::uint32_t owned = player->NumItems(m_ItemToDisplay);
    switch (m_MenuMode) {
        case Mode::OWNED: {
            for (const Ref<Button>& button :
                 {Sell_btn, SellAll_btn, Vend_btn, Buy_btn, Buy10_btn, Buy100_btn, Equip_btn, Drop_btn, UnEquip_btn,
                  Equip2_btn, Use_btn, Trade_btn, Decline_btn, Store_btn}) {
                // Visibility and clickability are separate; this restores the second for every
                // button, whatever an earlier step had disabled.
                if (button) button->SetInteractable(true);
            }
            Show(Equip_btn, kind != Kind::USABLE && kind != Kind::NON_USABLE && equipped == 0);
            Show(UnEquip_btn, equipped > 0);
            const auto* material = dynamic_cast<const SetCostItem*>(stats);
            // Crafting to the general rule of a spare unit, a SetCostItem must also be one that
            // can be picked up again.
            Show(Drop_btn, equipped < owned && (!material || material->CanPickup));
            Show(Use_btn, kind == Kind::USABLE);
            Show(Equip2_btn, ShowsOffHandButton());
            break;
        }
        case Mode::SELL:
            Show(Sell_btn, equipped < owned);
            // Reads the state set by the line above, so the order matters. With 3 owned and 1
            // worn, single units can be sold but not the whole stack.
            Show(SellAll_btn, IsShown(Sell_btn) && equipped == 0 && owned > 1);
            break;
        case Mode::BUY: {
            // Items worth 5 or less are offered by ten and by a hundred. Healing items get the
            // button for ten at any price, but the one for a hundred only if cheap.
            const bool cheap = stats && stats->Worth() < 6;
            Show(Buy_btn, true);
            Show(Buy10_btn, cheap || dynamic_cast<const HealingItemStat*>(stats));
            Show(Buy100_btn, cheap);
            break;
        }
        // The item is sold singly in this mode, and the button for the whole stack is kept hidden.
        case Mode::BARGAIN_BIN_BUY:
            Show(Sell_btn, equipped < owned);
            Show(SellAll_btn, false);
            break;
        case Mode::VENDOR_BUY:
            Show(Buy_btn, true);
            if (Buy_btn) Buy_btn->SetInteractable(true);
            break;
        case Mode::VENDOR_SELL: {
            const Ref<VendorSellMenu> vending = FindVendorSellMenu();
            // The amount set in the vending window counts only if that window shows this same
            // item. With 5 owned, 1 worn and 4 set to vend, 4 + 1 is not below 5 and the button
            // goes. The sum is made in 64 bits so that it cannot wrap.
            const std::uint32_t vendingUnits =
                vending && vending->ItemToDisplay() == m_ItemToDisplay ? vending->AmountToVend() : 0;
            Show(Vend_btn, std::uint64_t{vendingUnits} + equipped < owned);
            break;
        }
        case Mode::BANK: {
            const Ref<BankMenu> bank = BankMenu::Instance();
            Show(Store_btn, bank && bank->CanStoreItems());
            // A worn item keeps its store button in view but greyed out, unlike the other modes,
            // which hide what is not possible.
            if (Store_btn) Store_btn->SetInteractable(equipped == 0);
            break;
        }
        case Mode::TRADE: {
            const Ref<TradeMenu> trade = TradeMenu::Find();
            // The conditional makes a temporary that this reference keeps alive, and having no
            // trade reads as an empty offer.
            const auto& offer = trade ? trade->YourItems() : OrderedMap<std::string, std::uint32_t>();
            const std::uint32_t offered = offer.ValueOr(m_ItemToDisplay, 0);
            // The limit is on different types, so a full offer still takes more units of a type
            // already in it.
            const bool room = offer.size() < TradeMenu::MaxOfferedTypes || offer.Contains(m_ItemToDisplay);
            Show(Trade_btn, trade && stats && stats->Tradeable && std::uint64_t{equipped} + offered < owned && room);
            Show(Decline_btn, trade && offered > 0);
            break;
        }
        // These modes only inform, and all buttons stay hidden as Init left them.
        case Mode::DISPLAY:
        case Mode::SHARPEN: break;
    }
}

bool ItemInfoMenu::ShowsOffHandButton() const {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const WeaponStat* weapon = WeaponStats(m_ItemToDisplay);
    // The second hand takes neither a shield nor a two-handed weapon.
    if (!player || !weapon || weapon->Defense > 0 || weapon->TwoHanded) return false;
    const WeaponStat* primary = WeaponStats(player->Weapon());
    // There must be a main weapon that leaves the other hand free.
    if (!primary || primary->TwoHanded) return false;
    // The one copy in the main hand cannot be in both, so a second copy is needed.
    if (player->Weapon() == m_ItemToDisplay && player->NumItems(m_ItemToDisplay) <= 1) return false;
    if (player->Weapon2() == m_ItemToDisplay) return false;
    const bool isGun = weapon->ShootRate > 0;
    const bool gunman = player->PrimaryWeaponClassType() == ClassType::Gunman;
    // Guns pair with guns and other weapons with each other: a pistol beside a sword is refused. A
    // shield in the main hand lifts this rule and allows either.
    return isGun == gunman || primary->Defense > 0;
}

void ShowItemDetails(Component& opener, const AssetReference<Template>& asset, Ref<ItemInfoMenu>& details,
                     bool& loading, const std::string& item, ItemInfoMenu::MenuModeType mode,
                     std::function<void(const Ref<Object>&)> opened) {
    // An open window only changes its item. It keeps the mode it was created with, and `opened` is
    // not called again.
    if (details) {
        details->SetItemToDisplay(item);
        return;
    }
    // While the first window is still loading, further requests are dropped, so it opens with the
    // item asked for first and no second window appears.
    if (loading) return;
    loading = true;
    // The callback belongs to the opener, so the opener's fields outlive it.
    InstantiateAsync(&opener, asset, Placement(opener.TheObject()),
                     [&details, &loading, item, mode, opened = std::move(opened)](const Ref<Object>& made) {
                         details = made->Require<ItemInfoMenu>();
                         details->Init(item, mode);
                         if (opened) opened(made);
                         // Cleared after `details` is set, so at every moment either the flag or
                         // the window itself stops a second load.
                         loading = false;
                     });
}

}  // namespace vh
