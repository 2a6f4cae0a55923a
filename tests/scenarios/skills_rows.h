#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/items/weapon_stat.h"
#include "engine/input/control.h"

namespace vh::test {

/// A message that a cast must send to the room, and how often.
struct SentMessage {
    std::string Type;
    /// The wire type of every value in order: "string float float float bool string". Each of "string", "int",
    /// "uint", "float", "double", "bool", "bytes", "byte" and "ushort".
    std::string WireTypes;
    /// Texts that single out the messages of this cast: (index, text). "$enemy" stands for the target's object name.
    std::vector<std::pair<std::size_t, std::string>> Texts = {};
    int AtLeast = 1;
    /// No limit when 0.
    int AtMost = 0;
};

/// One active skill, learnt in the skills window and cast at an enemy in the proving grounds.
struct SkillRow {
    WeaponStat::ClassType Class;
    /// Worn in the main hand; empty for the class's first weapon.
    std::string Weapon;
    /// The skill cast. It is learnt with every skill above it in its tree, and then `AlsoLearn` in order.
    std::string Skill;
    std::vector<std::string> AlsoLearn = {};
    /// The button that casts it, tapped or held for `HoldSeconds`.
    Control Key = Control::B;
    double HoldSeconds = 0;
    /// What each "useMP" of the cast asks for; none when the cast spends no mana through it.
    std::optional<std::uint32_t> Mana;
    /// Other amounts that a "useMP" of the same cast may ask for, such as what a skill's added effect costs apart.
    std::vector<std::uint32_t> OtherMana = {};
    std::vector<SentMessage> Sends;
    /// The enemy kind aimed at, and how far to its left the caster stands, facing it.
    std::string Enemy = "crab";
    float Distance = 0.75f;
    /// How long after the cast everything that it made has gone again.
    double Lasts = 4;
    /// Also given before signing in, with counts: "grenade:10".
    std::vector<std::string> Items = {};
};

// One list for each class, each in a file of its own: skills_rows_<class>.cpp.
std::vector<SkillRow> WarriorSkillRows();
std::vector<SkillRow> ArcherSkillRows();
std::vector<SkillRow> GunmanSkillRows();
std::vector<SkillRow> WizardSkillRows();
std::vector<SkillRow> WhipmasterSkillRows();

}  // namespace vh::test
