/*
 * Fills a character sheet from one of three sources: the stored row, the server's join record, or
 * the choices made for a new character. Maximums are set before the values clamped to them, and
 * the general change events come after the fields. Two things arrive later than the row: bought
 * inventory room, through a wallet callback, and the skill levels that may raise maximum health.
 * StoredHealth bridges the wait for the skills and is given up after their first change event.
 */
#include "backend/database/database_object.h"
#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "engine/base/error.h"
#include "engine/physics/rigid_body.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr std::uint8_t ItemTypesPerWalletPurchase = 7;
constexpr std::uint32_t StarterStrength = 4;
constexpr std::uint32_t ClassAbility = 5;
/// The join record's values up to the guild; the finesse after it came later.
constexpr std::uint32_t JoinRecordValues = 29;

}  // namespace

void PlayerStatsEquips::DataLoaded(const DatabaseObject& row) {
    PlayerCosmetics::DataLoaded(row);

    Strength = row.GetInteger<std::uint32_t>("str", 1);
    Archery = row.GetInteger<std::uint32_t>("arch", 1);
    Artillery = row.GetInteger<std::uint32_t>("art", 1);
    Magic = row.GetInteger<std::uint32_t>("mag", 1);
    Finesse = row.GetInteger<std::uint32_t>("fin", 1);
    Defense = row.GetInteger<std::uint32_t>("def", 1);
    // Has to precede SetHealth, which clamps to a maximum built on this base; TotalMP and SetMP
    // below follow the same order.
    BaseTotalHealth = row.GetInteger<std::uint32_t>("tHP", START_HP);
    SetHealth(row.GetInteger<std::int32_t>("HP", 0));
    Expertise = row.GetInteger<std::uint32_t>("e", 0);
    Coins = row.GetInteger<std::int32_t>("coin", 0);
    Level = row.GetInteger<std::uint32_t>("lvl", 1);
    XP = row.GetInteger<std::uint32_t>("XP", 0);
    TotalMP = row.GetInteger<std::uint32_t>("TMP", 0);
    SetMP(row.GetInteger<std::int32_t>("MP", 0));
    Points = row.GetInteger<std::int32_t>("points", 0);
    CanDowngrade = row.GetBool("d", false);
    // Without this, items from an earlier load would stay beside those of the row.
    m_Items.Clear();
    if (row.Contains("items")) {
        const DatabaseObject& items = row.GetMap("items");
        for (const std::string& type : items.Properties()) {
            // Only numbers are counts; a property of another kind is skipped.
            if (std::holds_alternative<double>(items.GetValue(type)))
                m_Items.Set(type, items.GetInteger<std::uint32_t>(type));
        }
    }

    // Defense and expertise are not looked at. A row with one ability at 5, as SetBeginningStuff
    // gives, no longer matches.
    const bool isStarter = Level == 1 && Archery == 1 && Strength == 1 && Artillery == 1 && Magic == 1 && Finesse == 1;
    if (isStarter) {
        Strength = StarterStrength;
        m_Items.Set("twig", 1);
    }

    if (const Ref<PlayerOtherData> social = Get<PlayerOtherData>()) social->PlayerDataLoaded(row);

    // Raised only now, so that listeners read a sheet whose abilities, items and social data are
    // filled in.
    ChangedEventDispatcher.Raise();
    WeaponChangedDispatcher.Raise();

    const Ref<NetworkService> service = Get<NetworkService>();
    if (service && service->TheClient())
        service->TheClient()->Wallet.Refresh({this, &PlayerStatsEquips::AddWalletCapacity});

    InventoryChangedDispatcher.Raise();

    if (const Ref<PlayerSpecialSkills> skills = Skills()) {
        // The skill bonuses may not be in yet. With 115 stored, a maximum of 100 now and 120 once
        // they arrive, SetHealth above kept 100 and the re-read restores 115.
        StoredHealth = row.GetInteger<std::int32_t>("HP", 0);
        skills->ChangedEventDispatcher.Add(this, &PlayerStatsEquips::RereadStoredHealth);
    }
}

void PlayerStatsEquips::AddWalletCapacity() {
    const Ref<NetworkService> service = Get<NetworkService>();
    // This runs as a callback of the wallet, so the service and client are looked up again instead
    // of being assumed.
    if (!service || !service->TheClient()) return;
    const std::uint16_t purchases = service->TheClient()->Wallet.Count("more items");
    // Adds to the current limit, so it must run once for each sheet: 21 with two purchases becomes
    // 35.
    MaxItemTypes = Wrap<std::uint8_t>(MaxItemTypes + ItemTypesPerWalletPurchase * purchases);
}

void PlayerStatsEquips::RereadStoredHealth() {
    const Ref<PlayerSpecialSkills> skills = Skills();
    // Works once: the subscription and the stored value are both dropped, even when the levels
    // failed to load.
    if (skills) skills->ChangedEventDispatcher.Remove(this, &PlayerStatsEquips::RereadStoredHealth);
    const std::optional<std::int32_t> stored = std::exchange(StoredHealth, std::nullopt);
    // A change that is not the stored levels arriving (their load failed) must not undo what happened since.
    if (!stored || !skills || !skills->StoredRowLoaded()) return;
    SetHealth(*stored);
    ChangedEventDispatcher.Raise();
}

// If 115 was stored and a hit leaves 90 before the skill levels come, the later re-read gives 90
// and does not undo the hit. The value is remembered unclamped.
void PlayerStatsEquips::SetServerHealth(std::int64_t health) {
    const auto value = Saturate<std::int32_t>(health);
    SetHealth(value);
    if (StoredHealth) StoredHealth = value;
}

void PlayerStatsEquips::MessageDataLoaded(const Message& m) {
    if (m.Count() < JoinRecordValues) {
        throw GameError("A player's join record has {} values, not {}.", m.Count(), JoinRecordValues);
    }
    // Values are read by position, and a vector takes three of them: position 1 to 3, velocity 4
    // to 6, then the helmet at 7.
    SetName(m.GetString(0));
    SetPosition(m.GetVec3(1));
    if (const Ref<RigidBody> body = Get<RigidBody>()) body->SetVelocity(m.GetVec3(4));
    SetHelmet(m.GetString(7));
    SetWeapon(m.GetString(8));
    SetShirt(m.GetString(20));
    SetPants(m.GetString(21));
    SetBoots(m.GetString(22));
    SetAccessory(m.GetString(23));
    SetWeapon2(m.GetString(24));
    Level = m.GetUInt(19);
    // The maximum goes in before the health it limits, as with the magic points below.
    BaseTotalHealth = m.GetUInt(9);
    SetHealth(m.GetInt(10));
    TotalMP = m.GetUInt(11);
    SetMP(m.GetInt(12));
    Expertise = m.GetUInt(13);
    Defense = m.GetUInt(14);
    Strength = m.GetUInt(15);
    Archery = m.GetUInt(16);
    Artillery = m.GetUInt(17);
    Magic = m.GetUInt(18);
    // A record of exactly 29 values ends at index 28, so the current finesse stays.
    Finesse = m.GetUInt(29, Finesse);
    SetLooks(m.GetByteArray(27));
    // Zero is skipped because GiveItem would add an entry of 0 that takes a slot. It also adds to
    // what is held, so the counts are right only on a sheet without ammunition.
    if (const std::uint32_t arrows = m.GetUInt(25)) GiveItem("arrow", arrows);
    if (const std::uint32_t bullets = m.GetUInt(26)) GiveItem("bullet", bullets);
    if (const Ref<PlayerOtherData> social = Get<PlayerOtherData>()) social->PlayerDataLoaded(m);
    ChangedEventDispatcher.Raise();
    WeaponChangedDispatcher.Raise();
}

void PlayerStatsEquips::SetBeginningStuff(WeaponStat::ClassType classType, VisualOnlyStat::HairType hairType,
                                          VisualOnlyStat::HairColorName hairColor, VisualOnlyStat::Eyes eyes,
                                          VisualOnlyStat::SkinColor skin, VisualOnlyStat::HeadType headType) {
    struct Start {
        // A pointer to the ability field, which lets one assignment below serve all classes.
        std::uint32_t PlayerStatsEquips::*Ability;
        const char* Weapon;
        std::uint32_t Ammunition;
    };
    const auto start = [&]() -> std::optional<Start> {
        switch (classType) {
            case WeaponStat::ClassType::Warrior: return Start{&PlayerStatsEquips::Strength, "twig", 0};
            case WeaponStat::ClassType::Archer: return Start{&PlayerStatsEquips::Archery, "toy bow", 120};
            case WeaponStat::ClassType::Wizard: return Start{&PlayerStatsEquips::Magic, "toy wand", 0};
            case WeaponStat::ClassType::Gunman: return Start{&PlayerStatsEquips::Artillery, "toy gun", 150};
            case WeaponStat::ClassType::WhipMaster: return Start{&PlayerStatsEquips::Finesse, "vine whip", 0};
        }
        // A class outside the list gets no ability, weapon or ammunition, only its looks.
        return std::nullopt;
    }();
    if (start) {
        this->*start->Ability = ClassAbility;
        SetWeapon(start->Weapon);
        // A twig that DataLoaded already put in the inventory is not given twice.
        if (NumItems(start->Weapon) == 0) GiveItem(start->Weapon, 1);
        // Classes without ammunition also get "bullet" here, but their amount of 0 stops the next
        // line. An archer without arrows receives 120.
        const char* ammunition = classType == WeaponStat::ClassType::Archer ? "arrow" : "bullet";
        if (start->Ammunition != 0 && NumItems(ammunition) == 0) GiveItem(ammunition, start->Ammunition);
    }
    SetHair(hairType);
    SetHairColor(hairColor);
    SetEyes(eyes);
    SetSkinColor(skin);
    SetHeadType(headType);
    WeaponChangedDispatcher.Raise();
}

}  // namespace vh
