// The first join of an account makes its character, just as the client has already made it for itself.
#include "localserver/families/character_creation.h"

#include "localserver/families/appearance.h"
#include "localserver/families/families.h"
#include "localserver/families/progress.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr std::uint32_t ClassAbility = 5, StarterRuleStrength = 4;
constexpr const char* Twig = "twig";

struct StartingKit {
    Attribute<std::uint32_t> Character::*Ability;
    const char* Weapon;
    const char* Ammunition = "";
    std::uint32_t Rounds = 0;
};

/// In the order of `WeaponStat::ClassType`.
constexpr StartingKit Kits[] = {
    {&Character::Strength, Twig},       {&Character::Archery, "toy bow", "arrow", 120},
    {&Character::Magic, "toy wand"},    {&Character::Artillery, "toy gun", "bullet", 150},
    {&Character::Finesse, "vine whip"},
};

Character CreateClassless(Store& rows, const std::string& name) {
    auto sheet = rows.Get<Character>(name);
    sheet.Level.Set(1);
    sheet.Health.Set(Saturate<std::int32_t>(sheet.BaseTotalHealth()));
    sheet.Items.Clear();
    rows.Get<SkillSet>(name).Points.Set(SkillPointsPerLevel);
    return sheet;
}

void CreateFromSignUp(Store& rows, const JoinRequest& request) {
    const auto choice = [&](const char* key) {
        const auto value = Parse<std::uint8_t>(request.Data.ValueOr(key, "0"));
        Require(value, "a sign-up choice is not a number");
        return *value;
    };
    const Bytes looks{choice("hair"), choice("hColor"), choice("eyes"),
                      choice("skin"), choice("head"),   choice("beard")};
    Require(HasIndex(Kits, choice("class")), "there is no such class");
    Require(LooksExist(looks) && LooksAreFree(looks), "those looks are not on offer");
    CreateCharacter(rows, request.UserName, static_cast<WeaponStat::ClassType>(choice("class")), looks);
}

/// A client does this to its copy whenever it loads its row.
void ApplyStarterRule(const Character& sheet) {
    for (const auto* number :
         {&sheet.Level, &sheet.Strength, &sheet.Archery, &sheet.Artillery, &sheet.Magic, &sheet.Finesse}) {
        if ((*number)() != 1) return;
    }
    sheet.Strength.Set(StarterRuleStrength);
    sheet.Items.Set(Twig, 1);
}

/// An account whose owner quit during the opening comes back with no character and no sign-up choices.
struct Unarmed : Character {
    Attribute<bool> IsOwedAWeapon{Data, "unarmed"};
};

void Admit(Store& rows, const JoinRequest& request) {
    const auto sheet = rows.Get<Unarmed>(request.UserName);
    // Only a join that follows the loading of the row carries this key; the return from a cutscene does not.
    const bool rowWasLoaded = request.Data.Contains("pass");
    if (sheet.Exists()) {
        if (rowWasLoaded) ApplyStarterRule(sheet);
    } else if (request.Data.Contains("class")) {
        CreateFromSignUp(rows, request);
    } else {
        CreateClassless(rows, request.UserName);
        sheet.IsOwedAWeapon.Set(true);
    }
}

void ArmIfOwed(Player& player) {
    const auto sheet = player.Own<Unarmed>();
    if (!sheet.IsOwedAWeapon()) return;
    sheet.IsOwedAWeapon.Remove();
    sheet.Items.Add(Twig, 1);
    player.Send("itemGiven", Twig);
}

}  // namespace

Character CreateCharacter(Store& rows, const std::string& name, WeaponStat::ClassType classType, const Bytes& looks) {
    const StartingKit& kit = Kits[static_cast<int>(classType)];
    Character sheet = CreateClassless(rows, name);
    (sheet.*kit.Ability).Set(ClassAbility);
    sheet.Weapon.Set(kit.Weapon);
    sheet.Items.Set(kit.Weapon, 1);
    sheet.Items.Set(kit.Ammunition, kit.Rounds);
    sheet.Looks.Set(looks);
    return sheet;
}

void AddCharacterCreation(World& world) {
    world.Online.Admitting.Add([&world](const JoinRequest& request) { Admit(world.Rows, request); });
    world.Online.SignedIn.Add(ArmIfOwed);
}

}  // namespace vh::server
