/*
 * Holds the special skills as one read-only table and looks entries up by name. The table is built
 * inside Skills() when something first asks for it, and later lookups scan that same list.
 * FindSkill does the scan; GetSkill calls it and turns a miss into an exception, so a change to
 * how names are matched belongs in FindSkill alone. Both hand out places inside the shared table,
 * not copies. No setup call is needed, because a lookup builds the table itself if it has to. The
 * rows are plain data: mana, levels and values are listed here, not applied.
 */
#include "core/stats/all_skills.h"

#include "core/stats/stat_constants.h"
#include "engine/base/error.h"
#include "engine/base/lists.h"

namespace vh::AllSkills {

// The result points at the entry inside the static table, so it stays good until the program shuts
// down, and two lookups of one name give the same address. The caller does not own it and must not
// delete it. There is no index by name, so the cost grows with the length of the table; code that
// needs a skill on every step can keep the pointer instead of asking again. The name is needed
// only during the call, so a view of a temporary string will do. An empty name gives null, as no
// entry has one.
const SpecialSkill* FindSkill(std::string_view skillName) {
    // The match is exact, on the whole name with its case and spaces: "blind rage" is found, while
    // "Blind Rage" and "blind" are not. Nothing is trimmed or folded, so a name that was typed in
    // or stored must already have the table's form, which is lower case with single spaces. The
    // names in the table all differ, and a new entry must keep that up, since a lookup gives back
    // just one entry for a name. Capturing the name by reference is enough, as the search is over
    // before the function returns.
    return FindIf(Skills(), [&](const SpecialSkill& skill) { return skill.Name == skillName; });
}

// Goes through FindSkill, so the two agree on which names exist, and a new entry is known to both
// at once. The caller has no null to test, but must be ready for the exception. The reference
// leads to the shared entry: bind it to a const reference, as plain `auto` would copy the entry
// with its texts. The entry is const and the same for everyone who asks, so nothing that belongs
// to one player, such as the level reached in a skill, can be kept in it; only the highest level
// is listed there.
const SpecialSkill& GetSkill(std::string_view skillName) {
    // Declaring the pointer in the condition keeps the test and the use together: the dereference
    // runs only for a name that was found. It makes no copy, since the return type is a reference,
    // and the entry outlives the call because the table is static. With "grenade" the pointer is
    // set and the function ends here; with "grenades" it is null and control falls through to the
    // throw. Were the return type changed to a value, this would still compile, but each call
    // would copy the entry, and its address would no longer equal the one from FindSkill.
    if (const SpecialSkill* skill = FindSkill(skillName)) return *skill;
    // Reached only when the scan found nothing. No default skill is returned, so a misspelt name
    // stops the caller at once instead of letting it run on with made-up mana and values. The
    // message is the same for every bad name and does not contain it; whoever catches the error
    // and wants to report the name has to add it. The exception does not undo what the caller did
    // before the lookup, so get the skill first and change state, such as the player's mana,
    // afterwards. Where an unknown name is an ordinary outcome, call FindSkill and test for null.
    throw GameError("Invalid skill name supplied.");
}

// Both base values stand before both increases. In "rage", the numbers 1, 23, 0.2 and 3 mean that
// the first value starts at 1 and grows by 0.2, and that the second starts at 23 and grows by 3.
// All four columns take fractions, so the compiler does not notice when two are swapped. Units
// differ by entry: 0.04 in "sit heal" is a rate, 10 in "hearty shield" is HP. A negative increase
// lowers a value, as with the speed in "pure rage". In the descriptions, $val1 and $val2 mark the
// first and second value and are stored unreplaced.
const std::vector<SpecialSkill>& Skills() {
    // Name, mana, highest level, the two base values, their increases, their labels, description.
    static const std::vector<SpecialSkill> skills{
        // Every class
        {"sit heal", 0, 5, 0.04f, 0, 0.04f, 0, "HP & MP Healed", "",
         "Heals your player faster while sitting.  You currently heal at a rate of $val1 HP and MP every 5 seconds."},
        {"enhanced crit", 0, 5, 0, 0, 0.2f, 0, "Enhanced crit bonus", "",
         "You know where it hurts.  Your critical hits deal $val1 more damage."},
        {"chaining crit", 0, 4, 0, 0, 0.13f, 0, "Chaining chance", "",
         "Your critical hits have a $val1 chance to leap on to another opponent nearby."},
        {"devastating crit", 0, 5, 0, 0, 0.03f, 0, "Liklihood", "",
         "Your critical hits have a $val1 chance to be devastating, dealing far more damage."},
        {"running", 1, 1, 0, 0, 0, 0, "", "", "Lets you run, for as long as your MP lasts. (Hold SHIFT to use.)"},
        {"dodge roll", 3, 2, 0.1f, 0, 0.1f, 0, "Chance of miss", "",
         "You tumble out of harm's way.  While you roll, attacks have a $val1 chance to miss you. (Double tap SHIFT to "
         "use.)"},
        {"shield master", 0, 5, 0, 0, 0.12f, 0, "Shield bonus", "",
         "You get more out of every shield.  Its defense is increased by $val1."},
        {"reflection", 0, 4, 0.06f, 0, 0.03f, 0, "Reflect chance", "",
         "When you are hit while using a shield, you have a $val1 chance to reflect the damage back at the attacker."},
        {"hearty shield", 0, 5, 10, 0, 15, 0, "HP increase", "",
         "Increases your HP when using a shield.  HP is increased to $val1."},
        {"fine stance", 0, 1, 0, 0, 0, 0, "", "",
         "You plant your feet.  While you use a shield, nothing can knock you down."},
        {"two hander pro", 0, 5, 0, 0, 0.03f, 0, "Damage increase", "",
         "You put your whole back into it.  Two-handed weapons deal $val1 more damage."},
        {"dual wield pro", 0, 5, 0, 0, 0.03f, 0, "Attack speed increase", "",
         "Your hands learn to keep out of each other's way.  You attack $val1 faster with a weapon in each."},
        {"regen", 0, 5, 0, 0, 0.01f, 0, "HP/MP restored", "",
         "Your wounds close by themselves.  Every few seconds you recover $val1 of your HP and MP."},
        {"coin sacrifice", 0, 5, 0.5f, 1, 0.08f, 0.02f, "Coins lost", "Damage output",
         "You fight too hard to mind your purse, and lose $val1 of your coins when you die.  But damage output "
         "increases to $val2."},
        {"item sacrifice", 0, 5, 0, 1, 1, 0.08f, "Items dropped", "Damage output",
         "You are so focused on attacking, that you drop equipped items when you die.  Stage 1 = drop helmet, stage 2 "
         "= drop armor, stage 3 = drop legs, stage 4 = drop shoes, stage 5 = drop accessory.  But damage output "
         "increases to $val2."},
        {"xp sacrifice", 0, 5, 0, 1, 0.2f, 0.05f, "XP loss", "Damage output",
         "You stake what you have learned on every fight, and lose experience when you die.  But damage output "
         "increases to $val2."},
        {"element boost", 0, 5, 1, 0, 0.15f, 0, "Element damage", "",
         "The runes on your weapons burn brighter.  Their elemental damage is increased to $val1."},
        {"loot guard", 0, 4, 4, 0, 2, 0, "Seconds", "",
         "You keep an eye on what you have earned.  Nobody else can pick up your loot for $val1 seconds."},
        // Warrior
        {"power smash", 2, 5, 1.5f, 0, 0.6f, 0, "Damage", "",
         "You bring your weapon down with all your might, dealing $val1 damage. (Press B to use)"},
        {"exploding smash", 1, 5, 0, 0, 1, 0, "Explosions", "",
         "Your power smash bursts the ground ahead of you, setting off $val1 explosions. (Press B to use)"},
        {"poison smash", 1, 5, 2, 0, 2, 0.1f, "Poison damage", "Size increase",
         "Your power smash leaves a toxic cloud that deals $val1 poison damage.  The cloud is $val2 larger. (Press B "
         "to use)"},
        {"lava smash", 1, 5, 0.6f, 0, 0.3f, 0, "Damage", "",
         "Your power smash brings up lava, which deals $val1 damage to opponents that touch it. (Press B to use)"},
        {"rage", 2, 5, 1, 23, 0.2f, 3, "Damage increase", "Duration (seconds)",
         "You get really mad, increasing your damage done by all warrior attacks for $val2 seconds. (Press N to use)"},
        {"blind rage", 2, 5, 1, 0, 0.4f, 0.15f, "Damage increase", "Defensive decrease",
         "You see nothing but red.  Your rage deals much more damage, but lowers your defense by $val2. (Press N to "
         "use)"},
        {"cautious rage", 1, 5, 1, 0, 0.25f, 0, "Defensive increase", "",
         "You keep your guard up however mad you get.  Your rage also increases your defense. (Press N to use)"},
        {"pure rage", 2, 4, 1, 0, 0.45f, -0.1f, "Damage increase", "Speed decrease",
         "Your rage crackles with power and increases your damage to $val1, but changes your speed by $val2. (Press N "
         "to use)"},
        {"lifeless crush", 0, 5, 0, 0, 0.07f, 0, "Damage bonus", "",
         "Pain only drives you on.  You deal up to $val1 more damage as your HP falls."},
        {"near death crush", 0, 5, 0, 0, 0.14f, 0, "Damage bonus", "",
         "You are at your most dangerous when cornered.  Close to death, you deal $val1 more damage."},
        {"blind hit", 0, 5, 0, 0, 0.09f, -0.04f, "Damage increase", "Defense decrease",
         "You swing without a thought for yourself.  You deal $val1 more damage, but your defense changes by $val2."},
        {"fitness", 0, 3, 0, 0, 18, 0.07f, "HP increase", "Speed increase",
         "All that training pays off.  As a warrior you have $val1 more HP and move $val2 faster."},
        {"stone man", 0, 5, 0, 0, 0.12f, -0.03f, "Defensive increase", "Speed decrease",
         "Your skin turns hard as stone.  You have $val1 more defense, but your speed changes by $val2."},
        {"brick man", 0, 3, 0, 0, 0.17f, -0.05f, "Offensive increase", "Speed decrease",
         "You hit like a load of bricks.  You deal $val1 more damage, but your speed changes by $val2."},
        {"ninja slash", 3, 4, 1, 1.3f, 2, 0.2f, "Max enemies", "Damage",
         "You dash through up to $val1 nearby opponents in the blink of an eye, dealing $val2 damage to each.  They "
         "may hit back as you pass.  Press M to use."},
        // Archer
        {"arrow hoard", 2, 5, 1, 0, 1, 0, "Number of arrows", "",
         "You draw slowly and loose a spread of $val1 arrows at once. (Press B to use)"},
        {"arrow homing", 2, 5, 1, 0, 0.1f, 0, "Damage", "",
         "You shoot an arrow that seeks out the nearest opponent and deals $val1 damage. (Press N to use)"},
        {"mini homings", 1, 5, 0, 0.5f, 1, 0.05f, "Mini arrows", "Damage",
         "When your homing arrow hits, it splits into $val1 small homing arrows that deal $val2 damage each. (Press N "
         "to use)"},
        {"sharp hoard", 1, 5, 1, 0, 0.1f, 0, "Damage per arrow", "",
         "You hone every arrow of your hoard, so that each deals $val1 damage. (Press B to use)"},
        {"cupids hoard", 1, 5, 0, 0, 2, 0, "HP healed", "",
         "Your hoard is shot with love.  Each of its arrows heals a friend that it hits for $val1 HP. (Press B to "
         "use)"},
        {"raining hoard", 2, 5, 8, 0, 2, 0, "Arrows", "",
         "Your hoard also sends $val1 arrows into the sky, to rain down on your opponents. (Press B to use)"},
        {"leaf guard", 3, 5, 0.05f, 10, 0.03f, 7, "Miss liklihood", "",
         "You hide in a whirl of leaves for $val2 seconds.  Attacks have a $val1 chance to miss you.  Press M to use."},
        {"razor guard", 2, 4, 0.1f, 0, 0.02f, 0, "Leaf damage", "",
         "The leaves of your guard turn razor sharp, dealing $val1 damage to opponents that come close.  Press M to "
         "use."},
        {"bouncing rain", 2, 5, 3, 2, 1, 0.5f, "Number of arrows", "Damage",
         "Summoning your leaf guard also shoots $val1 bouncing arrows that deal $val2 damage each.  Press M to use."},
        {"coin thief", 0, 5, 0, 0, 1, 0, "Coin bonus", "",
         "You have light fingers.  Enemies that you defeat drop more coins, with a bonus of $val1."},
        {"loot thief", 0, 5, 0, 0, 0.07f, 0, "Drop increase", "",
         "You check every pocket.  Enemies that you defeat are $val1 more likely to drop an item."},
        // Gunman
        {"grenade", 2, 5, 3, 0, 1.2f, 0, "Damage increase", "",
         "You throw a grenade from your inventory, which explodes for $val1 damage. (Press B to use)"},
        {"multi grenade", 2, 2, 1, 0, 1, 0, "Grenades thrown", "",
         "Why stop at one?  You throw one more grenade at a time for each level of this skill. (Press B to use)"},
        {"poison zone", 2, 4, 9, 1, 4, 0.2f, "Zone size", "Poison multiplier",
         "Your grenades leave a poison zone $val1 feet across, which deals $val2 of your poison damage. (Press B to "
         "use)"},
        {"coin shot", 0, 5, 1, 0, 0.4f, 1, "Damage", "Coins used per shot",
         "You load your gun with money.  Each shot uses $val2 coins and deals $val1 damage. (Hold N while you shoot)"},
        {"ricochet", 0, 5, 0.1f, 0.25f, 0.02f, 0.06f, "Ricochet chance", "Damage",
         "Your bullets have a $val1 chance to bounce on to another opponent, dealing $val2 damage."},
        {"shrapnel", 0, 5, 0.06f, 3.5f, 0.03f, 1.5f, "Liklihood", "Damage",
         "Your bullets have a $val1 chance to burst into shrapnel, dealing $val2 damage to opponents nearby."},
        {"drone", 8, 5, 0.2f, 0, 0.09f, 0, "Damage per shot", "",
         "You launch a drone that follows you and shoots at your opponents, dealing $val1 damage with each shot.  "
         "Press M to use."},
        {"exploding drone", 2, 3, 4, 0, 0.5f, 0, "Damage", "",
         "When its time is up, your drone dives into the nearest opponent and explodes.  Press M to use."},
        {"gun point", 0, 5, 0.3f, 0, 0.02f, 0, "Sell price", "",
         "Shopkeepers find you very persuasive.  They pay $val1 of an item's worth when you sell it."},
        {"money power", 0, 3, 0, 0, 0.333333f, -0.33333f, "Damage booster", "Defense booster",
         "Wealth goes to your head.  Carrying coins boosts your damage by up to $val1, and changes your defense by up "
         "to $val2."},
        {"trap roll", 1, 5, 3, 0.05f, 0.65f, 0.05f, "Damage", "Crit increase chance",
         "You drop a clamp trap from your inventory as you roll.  It snaps shut for $val1 damage and is $val2 more "
         "likely to crit. (Dodge roll to use)"},
        {"flare roll", 1, 5, 0, 2.5f, 1, 0.3f, "Total flares", "Flare damage",
         "You scatter $val1 flares as you roll.  Each bursts on the first thing it touches for $val2 damage. (Dodge "
         "roll to use)"},
        {"moving gunner", 0, 2, 0.6f, 0, 0.1f, 0, "Damage", "",
         "Lets you walk while you shoot.  Shots fired on the move deal $val1 damage."},
        // Wizard
        {"storm cloud", 3, 5, 13, 1, 2, 0.52f, "Storm duration", "Lightning damage",
         "You summon a storm cloud for $val1 seconds.  Its lightning strikes your opponents for $val2 damage. (Press B "
         "to use)"},
        {"healing cloud", 1, 5, 0, 0, 1, 0, "HP healed", "",
         "Your storm cloud sheds a gentle rain that heals you and your friends for $val1 HP. (Press B to use)"},
        {"poison cloud", 1, 5, 0, 0, 3, 0, "poison damage", "",
         "Your storm cloud turns sour, dealing $val1 poison damage to the opponents beneath it. (Press B to use)"},
        {"wicked cloud", 2, 5, 3, 3, 2, 1.2f, "Duration increase", "Wicked Strike dmg",
         "Your storm cloud lasts longer and hurls wicked strikes that deal $val2 damage. (Press B to use)"},
        {"protection field", 3, 5, 120, 0.12f, 35, 0.04f, "Force field HP increase", "Field defense",
         "You raise a force field that takes hits in your place.  It has $val1 HP and $val2 of your defense. (Press N "
         "to use)"},
        {"defensive field", 2, 5, 0, 0, 0.25f, 50, "Size increase", "Force field HP increase",
         "Your force field also shelters the friends inside it.  It is $val1 larger and has $val2 more HP. (Press N to "
         "use)"},
        {"healing field", 2, 5, 0, 0, 0.25f, 1, "Size increase", "HP healed",
         "Your force field is $val1 larger and heals you and the friends inside it for $val2 HP. (Press N to use)"},
        {"attack field", 1, 5, 0, 0, 0.25f, 0.16f, "Size increase", "Attack boost",
         "Your force field is $val1 larger and boosts attacks made from inside it by $val2. (Press N to use)"},
        {"orb field", 2, 5, 4, 0.5f, 3, 0.1f, "Total orbs", "Damage",
         "Your force field is circled by $val1 orbs that deal $val2 damage to the opponents they touch. (Press N to "
         "use)"},
        {"fire field", 2, 5, 2, 0.1f, 2, 0.2f, "Fire orbs", "Size increase",
         "Your force field is circled by $val1 orbs of fire, and is $val2 larger. (Press N to use)"},
        {"electric field", 2, 5, 0.6f, 0, 0.2f, 50, "Electric damage", "Force field HP increase",
         "Your force field shocks the opponents inside it, and has $val2 more HP. (Press N to use)"},
        {"crucial mp", 0, 3, 1, 0, 1, 0, "Numbers of orbs", "",
         "You make the most of your magic.  Each level of this skill adds one more orb to your basic attack."},
        {"magic breathe", 1, 5, 0.8f, 6, 0.5f, 1, "Damage", "Distance",
         "You breathe a stream of magic fire that deals $val1 damage and reaches $val2 feet.  Press M to use."},
        {"storm breathe", 0, 5, 0.8f, 0, 0.5f, 0, "Damage", "",
         "Your storm cloud learns a trick from you, and breathes magic fire at your opponents. (Press B to use)"},
        // Whipmaster
        {"whirl", 1, 5, 0.9f, 0, 0.3f, 0, "Damage", "",
         "You spin your whip around you for as long as your MP lasts, dealing $val1 damage. (Hold B to use)"},
        {"dicing whirl", 1, 5, 0.7f, 1, 0.3f, 0.15f, "Damage", "Distance",
         "Your whirl throws out a cutting spiral that deals $val1 damage, at $val2 of its usual reach. (Hold B to "
         "use)"},
        {"fireball whirl", 1, 4, 1.2f, 0, 0.35f, 1, "Damage", "Fireballs",
         "Your dicing whirl releases $val2 circling fireballs that deal $val1 damage each. (Hold B to use)"},
        {"tornado", 2, 5, 0.8f, 6.5f, 0.45f, 1, "Damage", "Radius",
         "You whip up a tornado that pulls in opponents within $val2 feet and deals $val1 damage. (Press N to use)"},
        {"air bursts", 1, 5, 75, 1.2f, 7, 0.2f, "Rounds per minute", "Damage",
         "Your tornado spits $val1 bursts of air a minute, which deal $val2 damage each. (Press N to use)"},
        {"evil nado", 1, 5, 2, 0.3f, 1, 0.2f, "HP healed", "Damage increase",
         "Your tornado grows dark and hungry.  It heals you for $val1 HP as it feeds, and deals $val2 more damage. "
         "(Press N to use)"},
        {"snakes", 3, 5, 1, 0.4f, 1, 0.12f, "Snakes", "Damage",
         "Creates $val1 snakes that slither towards nearby opponents and bite them, dealing $val2.  Each snake can "
         "attack a maximum of " +
             std::to_string(StatConstants::SNAKE_MAX_ATTACKS) +
             " times and lasts a maximum of 20 secodns.  Press M to use."},
        {"venom snakes", 1, 5, 2, 0, 2, 0, "Poison damage", "",
         "Your snakes grow fangs.  Their bites also deal $val1 poison damage.  Press M to use."},
        {"tip boost", 0, 5, 0, 0, 0.11f, -0.03f, "Tip Damage increase", "Non-tip damage decrease",
         "The tip of your whip deals $val1 more damage, while the damage of the rest changes by $val2."},
        {"blind tip", 0, 5, 0, 0, 0.1f, -0.04f, "Tip damage increase", "Defense reduction",
         "You watch nothing but the tip of your whip.  It deals $val1 more damage, but your defense changes by $val2."},
        {"sonic boom", 1, 5, 0.4f, 0, 0.58f, 0, "Tip dmg increase", "",
         "You crack your whip faster than sound, and its tip deals $val1 more damage.  Double tap attack to use."},
        {"enchanted tip", 1, 4, 0.25f, 2, 0.45f, 1, "Tip dmg increase", "Hp healed",
         "Your sonic boom draws out life.  The tip deals $val1 more damage and heals you for $val2 HP.  Double tap "
         "attack to use."},
        {"vicious crit", 0, 5, 0, 0, 0.04f, 0.35f, "Liklihood", "Damage increase",
         "Your whip has a $val1 chance to land a vicious crit, which deals $val2 more damage."},
        {"assisted whip", 0, 3, 3, 0, 1, 0, "Range", "",
         "Your whip has a mind of its own, and bends towards an opponent within $val1 feet of your aim."},
    };
    // The static local is built once, on the first call, and other threads that arrive meanwhile
    // wait for it. If building it throws, for lack of memory say, the next call tries again. The
    // text of "snakes" is joined at run time from SNAKE_MAX_ATTACKS, so it follows that constant.
    // As the vector is const, nothing is added or removed later, which is what keeps pointers and
    // references to its entries valid. An index into it shifts when a row is inserted further up,
    // while a name does not. The classes appear only as comments between the rows; no column
    // records them.
    return skills;
}

}  // namespace vh::AllSkills
