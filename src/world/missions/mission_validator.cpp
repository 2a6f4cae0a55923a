/*
 * Tests a mission flag against two tables, one of item counts and one of worn pieces, and passes
 * only if every entry found there is met. The steps have a fixed order: report, look up, test
 * everything, and only then remove items, so a failed test costs the player nothing.
 */
#include "world/missions/mission_validator.h"

#include <string_view>
#include <utility>
#include <vector>

#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

using EventFlags::Flags;

// One item type and the number needed. The view points at string literals in ItemsFor, which last
// as long as the program, so the list can be returned by value.
struct ItemCount {
    std::string_view Type;
    std::uint32_t Count;
};

/// The items that a collecting mission asks for.
std::vector<ItemCount> ItemsFor(Flags flag) {
    switch (flag) {
        case Flags::Collected10SquisherForJamon: return {{"squisher brain", 10}};
        case Flags::Collected15CrabLegsForTanya: return {{"crab leg", 15}};
        case Flags::Collected8SlimeGlasses: return {{"glass of slime", 8}};
        case Flags::Collected20RafflesiaLeafs: return {{"rafflesia leaf", 20}};
        case Flags::Collected25MonsterRocks: return {{"monster rock", 25}};
        case Flags::Collected15MonsterWood: return {{"monster wood", 15}};
        case Flags::Collected20ShockerSpikes: return {{"shellshocker spike", 20}};
        case Flags::CollectedLostNatureWorkerItems: return {{"great frog eye", 8}, {"monster leaf", 20}};
        case Flags::CollectedShroomsAndBonesForMan: return {{"small mushroom", 30}, {"monster bone", 10}};
        default: return {};
    }
}

/// What an outfit mission asks the player to wear, as the beginnings of the worn item types, so that upgraded and
/// coloured pieces count.
std::vector<std::pair<std::string_view, const std::string& (PlayerCosmetics::*)() const>> OutfitFor(Flags flag) {
    // Each prefix is paired with a pointer to the getter of the slot it belongs to, so a single
    // loop can check different slots.
    switch (flag) {
        case Flags::CompletedBaseballGear:
            return {{"baseball helmet", &PlayerCosmetics::Helmet},
                    {"baseball jersey", &PlayerCosmetics::Shirt},
                    {"baseball pants", &PlayerCosmetics::Pants},
                    {"baseball bat", &PlayerCosmetics::Weapon},
                    {"sport cleats", &PlayerCosmetics::Boots}};
        case Flags::CompletedLookLikeBanana:
            return {{"banana mask", &PlayerCosmetics::Helmet}, {"banana suit", &PlayerCosmetics::Shirt}};
        default: return {};
    }
}

}  // namespace

bool MissionValidator::ValidateMission(const Ref<PlayerStatsEquips>& player, Flags missionEvent, bool takeActions) {
    // Only flags in the mission table are reported. The message goes out before the test, so a
    // result of false does not mean that nothing was sent.
    if (takeActions && player && Mission::Missions.Contains(missionEvent)) {
        if (const Ref<NetworkService> service = player->Get<NetworkService>()) {
            service->Send("compSideMission", static_cast<std::uint16_t>(missionEvent));
        }
    }
    const auto items = ItemsFor(missionEvent);
    const auto outfit = OutfitFor(missionEvent);
    // A flag found in neither table has no condition and passes, even without a player.
    if (items.empty() && outfit.empty()) return true;
    if (!player) return false;
    for (const auto& [type, count] : items) {
        // Nothing is removed until all counts are known: with 30 small mushrooms but 9 monster
        // bones, the test fails and the mushrooms stay.
        if (player->NumItems(type) < count) return false;
    }
    for (const auto& [prefix, worn] : outfit) {
        // Calls the slot's getter through the pointer and compares only the beginning of the name.
        // Every listed piece must match, so a banana mask without the suit fails.
        if (!((*player).*worn)().starts_with(prefix)) return false;
    }
    if (takeActions) {
        for (const auto& [type, count] : items) player->RemoveItem(std::string(type), count);
    }
    return true;
}

}  // namespace vh
