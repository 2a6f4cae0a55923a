#pragma once

#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {

/// What a character holds in its hands.
struct Loadout {
    explicit Loadout(const Character& sheet)
        : Main(StatsOf<WeaponStat>(sheet.Weapon())), Second(StatsOf<WeaponStat>(sheet.Weapon2())) {}

    bool HasShield() const { return Main && Main->Defense != 0; }
    bool HasTwoHander() const { return Main && Main->TwoHanded; }
    WeaponStat::ClassType Class() const {
        const WeaponStat* weapon = HasShield() ? Second : Main;
        return weapon ? weapon->WeaponClass() : WeaponStat::ClassType::Warrior;
    }

    const WeaponStat* Main;
    const WeaponStat* Second;
};

struct DamageRange {
    std::uint32_t Least = 0, Greatest = 0;
};

// The figures that the character window shows, and so the ones that fights should start from.
std::uint32_t ArmorOf(const Player& player);
/// Of a plain hit with the weapon of one hand. With a shield, the second weapon counts for both.
DamageRange DamageOf(const Player& player, bool secondHand = false);

}  // namespace vh::server
