/*
 * Applies a grant to one character's rows in a fixed order: level, area, coins and emeralds,
 * items, skills. Each part is checked just before it is written, so a bad item throws when the
 * level and coins are already changed. The caller must therefore commit only after ApplyTo has
 * returned.
 */
#include "localserver/grant.h"

#include "core/stats/all_skills.h"

#include "localserver/families/progress.h"
#include "localserver/records/wallet.h"
#include "localserver/world/content.h"

namespace vh::server {
namespace {

constexpr std::uint32_t HighestLevel = 200;

// "arrow:200" splits into a type and a count, and "arrow" alone counts as 1. A count that does not
// parse leaves `count` empty and is refused, as is a second colon.
void GiveItem(const Inventory& inventory, const std::string& item) {
    const std::vector<std::string> parts = Split(item, ':');
    const std::string& type = parts.front();
    const auto count = parts.size() == 1 ? 1u : Parse<std::uint32_t>(parts.back());
    if (!count || parts.size() > 2) throw GameError("\"{}\" is neither TYPE nor TYPE:COUNT.", item);

    const ItemStat* stats = StatsOf(type);
    if (!stats) throw GameError("There is no item \"{}\".", type);
    // Throws for malformed upgrades, which every client that met the item would stumble over.
    stats->TotalWorth(type);
    ItemStat::GetColorizedHue(type);
    if (!inventory.CanHold(type)) throw GameError("There is no room in the inventory for \"{}\".", type);
    inventory.Give(type, *count);
}

// Replaces the learnt level rather than adding to it. `!level` asks whether a number was parsed,
// not whether it is zero.
void Teach(const SkillSet& skills, const std::string& skill) {
    const std::vector<std::string> parts = Split(skill, ':');
    const auto level = parts.size() == 1 ? 1u : Parse<std::uint32_t>(parts.back());
    if (!level || parts.size() > 2) throw GameError("\"{}\" is neither SKILL nor SKILL:LEVEL.", skill);
    const SpecialSkill* known = AllSkills::FindSkill(parts.front());
    if (!known) throw GameError("There is no skill \"{}\".", parts.front());
    if (*level > known->MaxUpgrade) throw GameError("\"{}\" has at most {} levels.", parts.front(), known->MaxUpgrade);
    skills.SetLevel(parts.front(), *level);
}

}  // namespace

void Grant::ApplyTo(Store& rows, const std::string& name) const {
    const auto sheet = rows.Get<Character>(name);
    if (!sheet.Exists()) throw GameError("There is no character \"{}\". Create it in the game first.", name);

    if (Level) {
        // The current level passes and changes nothing. From 7 to 10, LevelUp runs three times, so
        // each level brings its own gains.
        if (*Level < sheet.Level() || *Level > HighestLevel)
            throw GameError("The level must be from {} to {}.", sheet.Level(), HighestLevel);
        while (sheet.Level() < *Level) LevelUp(sheet, rows.Get<SkillSet>(name));
    }
    if (Area) {
        if (!Content::HasArea(*Area)) throw GameError("There is no area {}.", *Area);
        sheet.Area.Set(Wrap<std::uint8_t>(*Area));
    }
    sheet.Coins.Add(Coins);
    rows.Get<WalletRecord>(name).Emeralds.Add(Emeralds);
    for (const std::string& item : Items) GiveItem(Inventory(rows, name), item);
    for (const std::string& skill : Skills) Teach(rows.Get<SkillSet>(name), skill);
}

}  // namespace vh::server
