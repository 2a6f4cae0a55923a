#pragma once

#include <functional>
#include <vector>

#include "localserver/world/player.h"

// Health, magic points, death and revival. Unless it says otherwise, each operation tells the whole room.
namespace vh::server {

/// What "dmgP" can show besides the number.
struct Blow {
    /// Replaces the victim's velocity. The other three are only sent along with one.
    std::optional<Vec3> KnockBack;
    bool KnocksDown = false, Large = false, Larger = false;
};

/// What a death took from the character, as its client works it out too.
struct DeathLoss {
    std::uint32_t Coins = 0;
    OrderedMap<std::string, std::uint32_t> Items;
};

/// The world's `State`.
struct VitalsHooks {
    /// After the message that told of the fatal damage.
    Hook<Player&, const DeathLoss&> Died;
    /// Each may take some of a blow before it lands, as a shield does, and gives back what is left of it.
    std::vector<std::function<std::uint32_t(Player&, std::uint32_t)>> Shields;
};

/// A player's `State`.
struct Posture {
    bool IsRolling = false, IsSitting = false;
};

std::int32_t FullTotalHealth(const Player& player);
/// Clamped as the client clamps them. They tell nobody, and cause no death.
void StoreHealth(const Player& player, std::int64_t health);
void StoreMP(const Player& player, std::int64_t mp);

// The amounts are final: armour and resistances are the caller's matter. The dead are left alone.
void Damage(Player& player, std::uint32_t amount, const Blow& blow = {});
void Poison(Player& player, std::uint16_t amount);
void Burn(Player& player, std::uint32_t amount);
void Shock(Player& player, std::uint32_t amount);
/// With a floating number and a sound.
void Heal(Player& player, std::uint32_t amount);
void ChangeMP(Player& player, std::int64_t amount, bool showEffect = false);

}  // namespace vh::server
