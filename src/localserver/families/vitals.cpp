/*
 * Changes health and magic points, keeps them within range and tells the room. Damage, poison,
 * burns, shocks, healing and recovery all end in ChangeHealth, which stores the new health, sends
 * the message made from it and, if the change was fatal, calls Die. Die takes the losses from the
 * sheet and then raises the Died hook. Revive writes through StoreHealth instead, because
 * ChangeHealth ignores the dead. AddVitals connects the client's messages and starts the recovery
 * timer at each sign-in.
 */
#include "localserver/families/vitals.h"

#include "core/stats/other_stat_info.h"
#include "localserver/families/equipment.h"
#include "localserver/families/families.h"

namespace vh::server {
namespace {

/// Whoever dies there loses everything.
constexpr int MercilessArea = 67;
constexpr double RecoverySeconds = 5;
/// The share of magic points that comes back by itself, so that running and skills are never lost for good.
constexpr float NaturalMPRecovery = 0.03f;

// The type is copied before the slot is emptied, because the item count still has to be lowered by
// it.
void LoseWorn(const Character& sheet, const Character::Slot& slot, DeathLoss& loss) {
    const std::string type = slot();
    if (type == NoItem) return;
    slot.Remove();
    if (sheet.Items.Count(type) > 0) ++loss.Items[type];
    sheet.Items.Add(type, -1);
}

// The loss is a snapshot, so it must be built before the items are cleared. The coins are only
// counted here; Die subtracts them for both kinds of loss.
DeathLoss LoseEverything(const Character& sheet) {
    DeathLoss loss{Saturate<std::uint32_t>(sheet.Coins()), sheet.Items()};
    for (const Character::Slot* slot : sheet.Slots()) slot->Remove();
    sheet.Items.Clear();
    return loss;
}

// The skill values are the price of dying: a "coin sacrifice" of 0.15 with 250 coins costs 37, as
// the fraction is cut off. The "item sacrifice" level says how many slots are lost in the order
// below, so level 2 takes helmet and shirt; a level above five takes none.
DeathLoss LoseSacrifices(const Character& sheet, const SkillSet& skills) {
    DeathLoss loss{Truncate<std::uint32_t>(skills.Value1("coin sacrifice") * static_cast<float>(sheet.Coins()))};
    const std::array order{&sheet.Helmet, &sheet.Shirt, &sheet.Pants, &sheet.Boots, &sheet.Accessory};
    const std::uint32_t stage = skills.Level("item sacrifice");
    for (std::size_t i = 0; i < stage && stage <= order.size(); ++i) LoseWorn(sheet, *order[i], loss);
    return loss;
}

void Die(Player& player) {
    const Character sheet = player.Sheet();
    const SkillSet skills = player.Skills();
    const DeathLoss loss =
        player.CurrentRoom().Area == MercilessArea ? LoseEverything(sheet) : LoseSacrifices(sheet, skills);
    // Widened before the minus, since negating an unsigned 32-bit number would wrap round to a
    // large gain.
    sheet.Coins.Add(-std::int64_t{loss.Coins});
    // The XP price is a share of what NextXP gives for the level after the current one, not of the
    // XP that the character holds.
    const auto levelXP = static_cast<float>(OtherStatInfo::NextXP(sheet.Level() + 1));
    sheet.XP.Add(-std::int64_t{Truncate<std::uint32_t>(skills.Value1("xp sacrifice") * levelXP)});

    player.State<Posture>() = {};
    // Raised last, so that listeners find the losses already taken from the sheet and the posture
    // reset.
    player.TheWorld.State<VitalsHooks>().Died.Raise(player, loss);
}

/// `describe` makes the message from the health that is left.
template <class Describe>
void ChangeHealth(Player& player, std::int64_t change, Describe describe) {
    // The sheet reads the stored values afresh, so after StoreHealth it gives the clamped health,
    // which both the message and the second IsAlive test rely on.
    const Character sheet = player.Sheet();
    if (!sheet.IsAlive()) return;
    StoreHealth(player, sheet.Health() + change);
    player.ToAll(describe(sheet.Health()));
    if (!sheet.IsAlive()) Die(player);
}

void BurnOrShock(Player& player, std::uint32_t amount, bool fire) {
    ChangeHealth(player, -std::int64_t{amount},
                 [&](int left) { return Message("pFireElec", player.Name, amount, left, fire); });
}

void Revive(Player& player, const Message&) {
    const Character sheet = player.Sheet();
    Require(!sheet.IsAlive(), "the player is alive");
    StoreHealth(player, FullTotalHealth(player));
    StoreMP(player, sheet.TotalMP());
    player.ToAll("revived", player.Name);
}

// Health comes back only through skills, magic points also by NaturalMPRecovery. With no skills
// and 50 total magic points, a tick gives 1.5, rounded up to 2. The dead regain neither.
void Recover(Player& player) {
    const Character sheet = player.Sheet();
    if (!sheet.IsAlive()) return;
    const SkillSet skills = player.Skills();
    const float share = skills.Value1("regen") + (player.State<Posture>().IsSitting ? skills.Value1("sit heal") : 0);

    const std::int32_t fullHealth = FullTotalHealth(player);
    if (share > 0 && sheet.Health() < fullHealth) {
        const int gain = Ceil(share * static_cast<float>(fullHealth));
        // The message carries the whole gain even when the clamp cuts it: at 119 of 120 health a
        // gain of 3 is sent with a health of 120.
        ChangeHealth(player, gain, [&](int health) { return Message("heal", player.Name, gain, health); });
    }
    if (std::cmp_less(sheet.MP(), sheet.TotalMP())) {
        ChangeMP(player, Ceil((share + NaturalMPRecovery) * static_cast<float>(sheet.TotalMP())));
    }
}

}  // namespace

// The bonuses hang on what is worn now: a base of 100 with a "fitness" of 20 and a "hearty shield"
// of 15 makes 135 for a warrior with a shield, but 100 without either. Summed in 64 bits so that
// the total cannot overflow before it is saturated.
std::int32_t FullTotalHealth(const Player& player) {
    const Loadout loadout(player.Sheet());
    const SkillSet skills = player.Skills();
    std::int64_t total = player.Sheet().BaseTotalHealth();
    if (loadout.Class() == WeaponStat::ClassType::Warrior) total += Truncate<std::uint32_t>(skills.Value1("fitness"));
    if (loadout.HasShield()) total += Truncate<std::uint32_t>(skills.Value1("hearty shield"));
    return Saturate<std::int32_t>(total);
}

// Takes 64 bits so that callers can pass a plain sum: 12 health less 30 arrives as -18 and is
// stored as 0.
void StoreHealth(const Player& player, std::int64_t health) {
    player.Sheet().Health.Set(Saturate<std::int32_t>(std::clamp<std::int64_t>(health, 0, FullTotalHealth(player))));
}

void StoreMP(const Player& player, std::int64_t mp) {
    player.Sheet().MP.Set(Saturate<std::int32_t>(std::clamp<std::int64_t>(mp, 0, player.Sheet().TotalMP())));
}

// The only operation here that asks the shields. Each gets what the one before it left, and one
// that leaves 0 ends the blow without a message. The dead are turned away first, so that no shield
// is spent on them.
void Damage(Player& player, std::uint32_t amount, const Blow& blow) {
    if (!player.Sheet().IsAlive()) return;
    for (const auto& shield : player.TheWorld.State<VitalsHooks>().Shields) {
        if (amount == 0) return;
        // The minimum keeps a shield from making the blow stronger.
        amount = std::min(amount, shield(player, amount));
    }
    if (amount == 0) return;
    ChangeHealth(player, -std::int64_t{amount}, [&](int left) {
        Message message("dmgP", player.Name, Saturate<std::int32_t>(amount), left);
        if (blow.KnockBack) message.Add(*blow.KnockBack, blow.KnocksDown, blow.Large, blow.Larger);
        return message;
    });
}

// A 16-bit amount becomes an int before the minus, so it needs no widening as the 32-bit amounts
// do.
void Poison(Player& player, std::uint16_t amount) {
    ChangeHealth(player, -amount, [&](int left) { return Message("pPois", player.Name, amount, left); });
}

void Burn(Player& player, std::uint32_t amount) { BurnOrShock(player, amount, true); }

void Shock(Player& player, std::uint32_t amount) { BurnOrShock(player, amount, false); }

void Heal(Player& player, std::uint32_t amount) {
    // A damage of 0 would show as a hit.
    if (amount == 0) return;
    // Healing is sent as negative damage: 25 points go out as -25.
    ChangeHealth(player, amount,
                 [&](int health) { return Message("dmgP", player.Name, -Saturate<std::int32_t>(amount), health); });
}

void ChangeMP(Player& player, std::int64_t amount, bool showEffect) {
    StoreMP(player, player.Sheet().MP() + amount);
    player.ToAll("mp", player.Name, player.Sheet().MP(), showEffect);
}

void AddVitals(World& world) {
    world.On("revive", Revive);
    // Read as unsigned and then negated, so this message can spend magic points but not add any.
    world.On("useMP",
             [](Player& player, const Message& message) { ChangeMP(player, -std::int64_t{message.GetUInt(0)}); });
    world.On("rollS", [](Player& player, const Message&) { player.State<Posture>().IsRolling = true; });
    world.On("rollE", [](Player& player, const Message&) { player.State<Posture>().IsRolling = false; });
    world.AlsoOn("sit", [](Player& player, const Message& message) {
        player.State<Posture>().IsSitting = !message.GetString(0).empty();
    });
    // Without this, a player who left while sitting would keep the "sit heal" share afterwards.
    world.Online.Leaving.Add([](Player& player) { player.State<Posture>() = {}; });
    world.Online.SignedIn.Add([](Player& player) { player.Every(RecoverySeconds, [&player] { Recover(player); }); });
}

}  // namespace vh::server
