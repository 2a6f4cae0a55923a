#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/items/weapon_stat.h"
#include "engine/assets/assets.h"
#include "engine/base/ordered_map.h"
#include "player/looks/player_cosmetics.h"

namespace vh {

class HealingItemStat;
class Message;
class PlayerSpecialSkills;
class Sound;
class Template;

/// The character sheet of a player object, local or remote: abilities, health, magic points, level, coins, inventory
/// and equipment, with the events that the display and the controllers follow. It also keeps the registry of all
/// player objects, whose first is the local player.
class PlayerStatsEquips final : public PlayerCosmetics {
public:
    static constexpr std::uint32_t START_HP = 20;
    static constexpr std::uint8_t DEFAULT_MAX_ITEMS = 21;

    /// The abilities as "abilityIncDecr" numbers them.
    enum class SkillType : std::uint8_t {
        Health,
        MagicPoints,
        Expertise,
        Defense,
        Strength,
        Archery,
        Artillery,
        Magic,
        Finesse
    };

    using Inventory = OrderedMap<std::string, std::uint32_t>;

    // The registry. The local player is made before any other player and outlives scene changes, so it comes first.
    static const std::vector<Ref<PlayerStatsEquips>>& AllPlayers() { return *m_AllPlayers; }
    /// Null before the local player exists.
    static Ref<PlayerStatsEquips> Player1();
    /// Matches the object name, which is the user name, exactly.
    static Ref<PlayerStatsEquips> FindPlayer(std::string_view name);

    /// Whether this is the local player's sheet, whose object carries the network service.
    bool IsLocal() const;

    std::int32_t Health() const { return m_Health; }
    /// Clamped to 0 .. `FullTotalHealth`.
    void SetHealth(std::int32_t value);
    std::int32_t MP() const { return m_MP; }
    /// Clamped to 0 .. `TotalMP`.
    void SetMP(std::int32_t value);
    /// The base, with the warrior's and the shield bearer's skill bonuses.
    std::uint32_t FullTotalHealth() const;
    /// Back at full health after dying.
    void Revive();

    bool IsUsingShield() const;
    bool IsUsingTwoHander() const;
    bool IsDualWielding() const;
    /// Before the tables are loaded only the five starter weapons are known; any other throws.
    WeaponStat::ClassType PrimaryWeaponClassType() const;
    WeaponStat::ClassType SecondaryWeaponClassType() const;

    // The inventory. Item types compare as whole strings, upgrades and colour included; coins are never in it.
    /// A copy taken now.
    Inventory Items() const { return m_Items; }
    std::uint32_t NumItems(std::string_view itemType) const;
    bool HasItems(const OrderedMap<std::string, std::uint8_t>& items) const;
    bool HasItemEquipped(std::string_view itemType) const;
    /// Counted on the local player: how many of its slots hold the type.
    static std::uint32_t NumberOfItemEquipped(std::string_view itemType);
    /// Whether the new types among `itemTypes` fit, once `removedItems` are gone.
    bool CanHoldItems(const std::vector<std::string>& itemTypes,
                      const std::vector<std::pair<std::string, std::uint32_t>>& removedItems = {}) const;
    /// False when a new type finds no room.
    bool GiveItem(const std::string& itemType, std::uint32_t amount);
    /// False when the type is not held, or there are fewer coins. Taking more than is held takes all.
    bool RemoveItem(const std::string& itemType, std::uint32_t amount);
    void RemoveItem(const OrderedMap<std::string, std::uint8_t>& items);

    // Equipment: each raises its events only when the slot changes.
    void SetHelmet(const std::string& value) override;
    void SetWeapon(const std::string& value) override;
    void SetWeapon2(const std::string& value) override;
    void SetShirt(const std::string& value) override;
    void SetPants(const std::string& value) override;
    void SetBoots(const std::string& value) override;
    void SetAccessory(const std::string& value) override;

    /// Fills the local player from its stored row.
    void DataLoaded(const DatabaseObject& row) override;
    /// Fills a remote player from the server's record of it joining the area.
    void MessageDataLoaded(const Message& message);
    /// Starts a new character of a class with its weapon, and sets its looks.
    void SetBeginningStuff(WeaponStat::ClassType classType, VisualOnlyStat::HairType hairType,
                           VisualOnlyStat::HairColorName hairColor, VisualOnlyStat::Eyes eyes,
                           VisualOnlyStat::SkinColor skin, VisualOnlyStat::HeadType headType);

    /// Applies the server's verdicts on the player that a message names.
    bool OnServerMessage(const Message& message);

    // The local player's shortcuts: each eats the inventory's best food for health or for magic points.
    void HPItemShortcutPressed();
    void MPItemShortcutPressed();

    void Describe(Members& members) override;

    Event<> ChangedEventDispatcher;
    Event<> EquipChangedDispatcher;
    Event<> WeaponChangedDispatcher;
    /// After a load, and after an item (not coins) was removed; giving raises only `ChangedEventDispatcher`.
    Event<> InventoryChangedDispatcher;
    /// With the damage and the health before it.
    Event<std::int32_t, std::uint32_t> DamagedEventDispatcher;

    // How the server's verdicts are shown; effects are made only for players on screen.
    AssetReference<Template> FloatingText_template, XPText_template, LevelUp_effect, Hit_effect, Heal_effect,
        MagicHeal_effect, Poison_effect, Shock_effect, Reflect_effect;
    Asset<Sound> LevelUp_sound, PlayerHit_sound, QuickHeal_sound, Heal_sound, ItemObtained_sound;

    bool CanDowngrade = false;
    std::uint32_t Defense = 1, Strength = 1, Archery = 1, Artillery = 1, Magic = 1, Finesse = 1;
    std::uint32_t BaseTotalHealth = START_HP;
    std::uint32_t TotalMP = 0;
    std::uint32_t Expertise = 0;
    std::uint32_t Level = 1;
    /// Gathered inside the current level.
    std::uint32_t XP = 0;
    /// Unspent ability points.
    std::int32_t Points = 0;
    std::uint8_t MaxItemTypes = DEFAULT_MAX_ITEMS;
    std::int32_t Coins = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Server messages, one for each type; each tells whether the message was this player's.
    bool OnDamageMessage(const Message& m);
    bool OnPoisonMessage(const Message& m);
    bool OnFireElectricMessage(const Message& m);
    bool OnHealMessage(const Message& m);
    bool OnMPMessage(const Message& m);
    bool OnXPMessage(const Message& m);
    bool OnAmmunitionCountMessage(const Message& m, const char* itemType);
    bool OnItemEquippedMessage(const Message& m);
    bool OnItemGivenMessage(const Message& m);
    bool OnPointsResetMessage(const Message& m);
    bool OnAbilityMessage(const Message& m);
    bool OnMoreItemsMessage(const Message& m);
    bool OnMissOrReflectMessage(const Message& m, bool reflect);
    bool OnCosmeticMessage(const Message& m);
    bool OnRevivedMessage(const Message& m);
    void ShowDamage(const Message& m, std::int32_t damage);
    void OnDamaged(std::int32_t damage, std::uint32_t healthBefore);
    void DoDeathStuff();
    void EatBestHealingItem(std::uint32_t HealingItemStat::*heals);
    void LevelUp();
    /// Empties an equipment slot and takes its item from the inventory.
    void LoseEquipped(const std::string& item, void (PlayerStatsEquips::*setter)(const std::string&));

    // What the verdicts look like, for players on screen.
    bool IsShown() const;
    void PlaySound(const Asset<Sound>& clip);
    /// A floating word or number, placed relative to the player.
    void FloatText(std::string text, Color colour, Vec3 offset, float scale = 1, float fontSize = 0);
    void PlaceEffect(const AssetReference<Template>& effect, Vec3 offset);
    void FlashBody(Color colour);

    /// Raises the events of an equipment slot that the doll has just redrawn, when its item changed.
    void EquipChanged(const std::string& previous, const std::string& value, bool isWeapon);
    Ref<PlayerSpecialSkills> Skills() const;
    /// Once the skill levels are in, the stored health may be higher than the maximum it was clamped to at sign-in.
    void RereadStoredHealth();
    /// The health that the server sent. Until the skill levels have come it is also the one to re-read, since the
    /// maximum that clamps it now may still be too low.
    void SetServerHealth(std::int64_t health);
    void AddWalletCapacity();
    /// The first value of a skill at this player's level in it.
    float SkillValue1(std::string_view skillName) const;

    static inline RunLocal<std::vector<Ref<PlayerStatsEquips>>> m_AllPlayers;

    std::int32_t m_Health = START_HP;
    std::int32_t m_MP = 0;
    Inventory m_Items;
    /// The stored health of the row, until the skill levels have come.
    std::optional<std::int32_t> StoredHealth;
};

}  // namespace vh
