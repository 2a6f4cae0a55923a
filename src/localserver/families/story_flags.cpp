// The story's flags, and the side missions that pay experience for them.
#include "core/stats/event_flags.h"
#include "localserver/families/families.h"
#include "localserver/families/progress.h"
#include "localserver/records/other_data.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

using Flag = EventFlags::Flags;

struct Delivery {
    Flag Mission;
    std::vector<std::pair<std::string, std::uint32_t>> Items;
};

/// What the missions that collect something take, as the client counts and takes it.
const Delivery Deliveries[] = {
    {Flag::Collected10SquisherForJamon, {{"squisher brain", 10}}},
    {Flag::Collected15CrabLegsForTanya, {{"crab leg", 15}}},
    {Flag::Collected8SlimeGlasses, {{"glass of slime", 8}}},
    {Flag::Collected20RafflesiaLeafs, {{"rafflesia leaf", 20}}},
    {Flag::Collected25MonsterRocks, {{"monster rock", 25}}},
    {Flag::Collected15MonsterWood, {{"monster wood", 15}}},
    {Flag::Collected20ShockerSpikes, {{"shellshocker spike", 20}}},
    {Flag::CollectedLostNatureWorkerItems, {{"great frog eye", 8}, {"monster leaf", 20}}},
    {Flag::CollectedShroomsAndBonesForMan, {{"small mushroom", 30}, {"monster bone", 10}}},
};

/// What the missions that dress the player ask to be worn, by the start of each type.
struct Outfit {
    Flag Mission;
    std::vector<std::pair<Character::Slot Character::*, std::string_view>> Worn;
};

const Outfit Outfits[] = {
    {Flag::CompletedBaseballGear,
     {{&Character::Helmet, "baseball helmet"},
      {&Character::Shirt, "baseball jersey"},
      {&Character::Pants, "baseball pants"},
      {&Character::Weapon, "baseball bat"},
      {&Character::Boots, "sport cleats"}}},
    {Flag::CompletedLookLikeBanana, {{&Character::Helmet, "banana mask"}, {&Character::Shirt, "banana suit"}}},
};

/// [0] the flag of the side mission done. Its flag is set here, so that it pays once; the "evTrig" that follows
/// finds it set.
void CompleteSideMission(Player& player, const Message& message) {
    const auto flag = static_cast<Flag>(Saturate<std::uint16_t>(message.GetUInt(0)));
    const auto reward = Mission::Missions.Find(flag);
    Require(reward != nullptr, "that is no side mission");
    const OtherData story = player.Own<OtherData>();
    Require(!story.HasFlag(static_cast<std::uint32_t>(flag)), "that side mission is done already");

    const Inventory items = player.Items();
    for (const Delivery& delivery : Deliveries) {
        if (delivery.Mission != flag) continue;
        for (const auto& [type, count] : delivery.Items) items.Take(type, count);
    }
    const Character sheet = player.Sheet();
    for (const Outfit& outfit : Outfits) {
        if (outfit.Mission != flag) continue;
        for (const auto& [slot, start] : outfit.Worn) {
            Require((sheet.*slot)().starts_with(start), "the outfit is not complete");
        }
    }
    story.SetFlag(static_cast<std::uint32_t>(flag));
    GiveExperience(player, *reward);
}

}  // namespace

void AddStoryFlags(World& world) {
    world.On("evTrig", [](Player& player, const Message& message) {
        const std::uint32_t flag = message.GetUInt(0);
        Require(flag <= static_cast<std::uint32_t>(EventFlags::Flags::EndCutscene), "there is no such flag");
        player.Own<OtherData>().SetFlag(flag);
    });
    world.On("compSideMission", CompleteSideMission);
}

}  // namespace vh::server
