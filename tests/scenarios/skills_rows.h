#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/items/weapon_stat.h"
#include "engine/input/control.h"
#include "support/test_game.h"

namespace vh::test {

/// A message that a cast must send to the room, and how often.
struct SentMessage {
    std::string Type;
    /// The wire type of every value in order: "string float float float bool string". Each of "string", "int",
    /// "uint", "float", "double", "bool", "bytes", "byte" and "ushort". Forms that may both come are parted by " | ".
    std::string WireTypes;
    /// Texts that single out the messages of this cast: (index, text). "$enemy" stands for the target's object name.
    std::vector<std::pair<std::size_t, std::string>> Texts = {};
    int AtLeast = 1;
    /// No limit when 0.
    int AtMost = 0;
};

/// One charge, `2`, or several that may each come, `{3, 1}`.
struct ManaCharges {
    ManaCharges() = default;
    ManaCharges(std::uint32_t charge) : Values{charge} {}
    ManaCharges(std::initializer_list<std::uint32_t> charges) : Values(charges) {}

    std::vector<std::uint32_t> Values;
};

/// One active skill, learnt in the skills window and cast at an enemy in the proving grounds. The caster stands on the
/// enemy's left, facing it, with the pointer on it.
struct SkillRow {
    WeaponStat::ClassType Class;
    /// Worn in the main hand; empty for the class's first weapon.
    std::string Weapon;
    /// The skill cast. It is learnt in the window with every skill above it in its tree, and then `AlsoLearn` in
    /// order, each with the skills above it, from whichever tree holds it.
    std::string Skill;
    std::vector<std::string> AlsoLearn = {};
    /// The button that casts it, tapped or held for `HoldSeconds`; or, when set, `Cast` plays the input.
    Control Key = Control::B;
    double HoldSeconds = 0;
    std::function<void(TestGame&)> Cast = {};
    /// What the cast's "useMP" messages ask for: each that is sent asks for one of these, and each of these is sent.
    /// None when the cast spends no mana.
    ManaCharges Mana;
    std::vector<SentMessage> Sends;
    /// The enemy kind aimed at, and how far to its left the caster stands, facing it.
    std::string Enemy = "crab";
    float Distance = 0.75f;
    /// How long after the cast everything that it made has gone again.
    double Lasts = 4;
    /// Also given before signing in, with counts: "grenade:10".
    std::vector<std::string> Items = {};
    std::uint32_t Coins = 0;
};

// One list for each class, each in a file of its own: skills_rows_<class>.cpp.
std::vector<SkillRow> WarriorSkillRows();
std::vector<SkillRow> ArcherSkillRows();
std::vector<SkillRow> GunmanSkillRows();
std::vector<SkillRow> WizardSkillRows();
std::vector<SkillRow> WhipmasterSkillRows();

}  // namespace vh::test
