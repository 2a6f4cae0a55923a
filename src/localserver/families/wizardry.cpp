// The wizard's skills as the room sees them: the protection field, which the room owns from start to end, and the
// rain of a healing cloud. Where a breathing wizard aims is relayed with the whip's aim.
#include <algorithm>
#include <cmath>

#include "localserver/families/families.h"
#include "localserver/families/vitals.h"
#include "localserver/world/room.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

/// A field lasts so long, and longer with each level; the room warns a little before it ends.
constexpr double FieldSeconds = 10, FieldSecondsPerLevel = 1, NearEndWarning = 2;
constexpr double HealNovaSeconds = 3;
/// Two clouds may rain on one player, each every two seconds.
constexpr double LeastRainInterval = 0.9;

/// A player's `State`: the field round this wizard.
struct Field {
    bool On = false;
    float Health = 0;
    /// Those whom it covers besides the wizard, by name.
    std::vector<std::string> Covered;
    Timer NearEnd, End, Nova;
};

/// A player's `State`: when each wizard's rain last healed this one.
struct Rained {
    std::map<std::string, double, std::less<>> LastBy;
};

float FieldHealth(const SkillSet& skills) {
    return skills.Value1("protection field") + skills.Value2("defensive field") + skills.Value2("electric field");
}

void EndField(Player& wizard, bool burst) {
    Field& field = wizard.State<Field>();
    if (!field.On) return;
    field.NearEnd.Cancel();
    field.End.Cancel();
    field.Nova.Cancel();
    field = {};
    wizard.ToAll("fFieldEnd", wizard.Name, burst);
}

void HealInField(Player& wizard) {
    const Field& field = wizard.State<Field>();
    const auto amount = static_cast<std::uint32_t>(std::ceil(std::max(0.0f, wizard.Skills().Value2("healing field"))));
    if (!field.On || amount == 0) return;
    std::vector<Player*> healed{&wizard};
    for (const std::string& name : field.Covered) {
        if (Player* friendly = wizard.CurrentRoom().FindPlayer(name)) healed.push_back(friendly);
    }
    for (Player* each : healed) Heal(*each, amount);
}

void StartField(Player& wizard, const Message&) {
    const SkillSet skills = wizard.Skills();
    const std::uint32_t level = skills.Level("protection field");
    Require(level > 0, "the player has not learnt the protection field");
    Field& field = wizard.State<Field>();
    if (field.On) return;
    field.On = true;
    field.Health = FieldHealth(skills);
    wizard.ToAll("fField", wizard.Name);
    // The wizard's own timers, so the end comes in whatever room the wizard is by then.
    const double seconds = FieldSeconds + FieldSecondsPerLevel * level;
    field.NearEnd = wizard.After(seconds - NearEndWarning, [&wizard] {
        if (wizard.State<Field>().On) wizard.ToAll("fFieldNearEnd", wizard.Name);
    });
    field.End = wizard.After(seconds, [&wizard] { EndField(wizard, false); });
    if (skills.Level("healing field") > 0)
        field.Nova = wizard.Every(HealNovaSeconds, [&wizard] { HealInField(wizard); });
}

/// The field that takes the victim's blows: its own, or that of a wizard whose "defensive field" covers it.
Player* Protector(Player& victim) {
    if (victim.State<Field>().On) return &victim;
    for (Player* wizard : victim.CurrentRoom().Players()) {
        const Field& field = wizard->State<Field>();
        if (!field.On || wizard->Skills().Level("defensive field") == 0) continue;
        if (std::find(field.Covered.begin(), field.Covered.end(), victim.Name) != field.Covered.end()) return wizard;
    }
    return nullptr;
}

std::uint32_t Absorb(Player& victim, std::uint32_t amount) {
    Player* wizard = Protector(victim);
    if (!wizard) return amount;
    Field& field = wizard->State<Field>();
    const auto taken = std::min(amount, static_cast<std::uint32_t>(std::ceil(std::max(field.Health, 0.0f))));
    field.Health -= static_cast<float>(taken);
    wizard->ToAll("ffDmged", wizard->Name, taken);
    if (field.Health <= 0) EndField(*wizard, true);
    return amount - taken;
}

/// The wizard's client tells who stands in the field: [0] that player.
void EnterField(Player& wizard, const Message& message) {
    const std::string& name = message.GetString(0);
    Field& field = wizard.State<Field>();
    if (!field.On || name == wizard.Name || !wizard.CurrentRoom().FindPlayer(name)) return;
    if (std::find(field.Covered.begin(), field.Covered.end(), name) == field.Covered.end())
        field.Covered.push_back(name);
}

void ExitField(Player& wizard, const Message& message) {
    std::erase(wizard.State<Field>().Covered, message.GetString(0));
}

/// The sender stands in the healing rain of [0]'s cloud.
void RainHeal(Player& player, const Message& message) {
    const std::string& caster = message.GetString(0);
    const Player* wizard = player.CurrentRoom().FindPlayer(caster);
    Require(wizard != nullptr, "no such player is here");
    const SkillSet skills = wizard->Skills();
    Require(skills.Level("healing cloud") > 0, "that player has no healing rain");
    double& last = player.State<Rained>().LastBy[caster];
    const double now = player.TheWorld.Now();
    if (last > 0 && now - last < LeastRainInterval) return;
    last = now;
    Heal(player, static_cast<std::uint32_t>(std::ceil(std::max(0.0f, skills.Value1("healing cloud")))));
}

}  // namespace

void AddWizardry(World& world) {
    world.On("fField", StartField);
    world.On("enterFF", EnterField);
    world.On("exitFF", ExitField);
    world.On("rainHeal", RainHeal);
    world.State<VitalsHooks>().Shields.emplace_back(Absorb);
    // Those whom the field covered stay behind in the old room.
    world.Online.Leaving.Add([](Player& player) { player.State<Field>().Covered.clear(); });
}

}  // namespace vh::server
