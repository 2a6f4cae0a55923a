// Every report that the attacks of the players and of the enemies send, held to the wire type of each value: the room
// server reads some numbers as integers and others as floats, by sender, so the mix is part of each layout.
#include <functional>

#include "combat/combat_fixture.h"
#include "combat/effects/damaging_explosion.h"
#include "combat/effects/electricity.h"
#include "combat/projectiles/arrow_bullet.h"
#include "combat/projectiles/skill_projectile.h"
#include "combat/warrior/warrior_controller.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/claystone.h"
#include "enemies/melee/crab.h"
#include "enemies/melee/diamondback_hunter.h"
#include "enemies/melee/feral_beast.h"
#include "enemies/melee/gal_roach.h"
#include "enemies/melee/great_frog.h"
#include "enemies/melee/logon.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"

namespace vh::test {
namespace {

using Type = Message::MessageDataType;
using DamageStuff::DamageType;
// One short name per wire type, so a row can spell a layout in the order of its values. The
// message's own type name, such as dmgE, is not part of the list: dmgE with an id, three floats, a
// bool, a skill and a bool is S, F, F, F, B, S, B.
constexpr Type S = Type::STRING, I = Type::INT, F = Type::FLOAT, B = Type::BOOL, U16 = Type::USHORT, BY = Type::BYTE;

/// Ada plays at this client, in a fighting area: she reports her own hits on enemies, and Bob's on her.
struct ReportLayouts : CombatFixture {
    // The templates must be added before a helper instantiates them by name. The second crab
    // stands two units from the first and no row strikes it directly; it is a neighbour for the
    // electric chains that start at the first.
    ReportLayouts() {
        Game.AddContent(R"(<Bundle>
            <Object name="Layout Blast"><SphereCollider IsTrigger="true"/><DamagingExplosion SkillUsed="exploding smash"/></Object>
            <Object name="Layout Poison"><SphereCollider IsTrigger="true"/><DamagingExplosion Poison="true" SkillUsed="poison smash"/></Object>
            <Object name="Layout Enemy Shot"><SphereCollider Radius="0.1"/><RigidBody UseGravity="false"/><EnemyProjectile/></Object>
            <Object name="Layout Laser"><SphereCollider/><RigidBody UseGravity="false"/><SkillProjectile SkillUsed="exploding drone"/></Object>
          </Bundle>)");
        Enemy = Instantiate("Assets/World Prefabs/Enemies/Crab", Placement(Vec3(20, 0, 0), NoRotation));
        // A kinematic body is not moved by gravity or pushes, so the crab stays where the rows
        // expect it.
        Enemy->Get<RigidBody>()->IsKinematic = true;
        Enemy->Get<vh::Enemy>()->Init("crab1");
        Near = Instantiate("Assets/World Prefabs/Enemies/Crab", Placement(Vec3(22, 0, 0), NoRotation));
        Near->Get<RigidBody>()->IsKinematic = true;
        Near->Get<vh::Enemy>()->Init("crab2");
        for (const Ref<Object>& player : {Ada, Bob}) player->Add<RigidBody>()->UseGravity = false;
        // Thirty units away from Ada. The row that chains electricity to a player moves Bob and
        // puts him back at exactly this place.
        Bob->SetPosition({0, 0, 30});
        Ada->Add<WarriorController>();
        Bob->Add<WarriorController>();
        for (const char* skill : {"ninja slash", "poison smash", "cupids hoard"}) Receive("skillUp", "Bob", skill);
        Receive("skillUp", "Ada", "ninja slash");
        // Keeps a copy of what this client sends, in order. The test clears the list before each
        // row and then looks at its first entry.
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
        Game.RunFrames();
    }
    template <MessageValue... Values>
    void Receive(std::string_view type, const Values&... values) {
        // Hands the message straight to the primary service's dispatcher, as if the room had sent
        // it, with no connection involved.
        NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, values...));
    }
    Ref<Collider> EnemyBody() const { return Enemy->Get<Collider>(); }
    Ref<Collider> AdasBody() const { return Ada->Get<CapsuleCollider>(); }

    // The animator's state is set before the hit because the report depends on it: "Swinging"
    // gives the plain layout, while "Power Smash" adds the skill's name at the end. A hit by the
    // tip adds a string and a bool.
    void Strike(const Ref<Object>& by, const char* state, const Ref<Collider>& target, bool tip) {
        by->Get<Animator>()->Play(state);
        WeaponOf(by, true).HitObject(*target, tip);
    }
    void Shoot(const Ref<Object>& by, const std::string& skill, const Ref<Collider>& target, bool solid = false) {
        // The arrow starts nine units up, clear of everybody, so that the contact built by hand
        // below is the one that counts.
        const Ref<ArrowBullet> arrow = Instantiate("Arrow", Placement(Vec3(0, 9, 0)))->Get<ArrowBullet>();
        arrow->Init(by->Get<PlayerStatsEquips>(), true, skill);
        Component& script = *arrow;
        const Contact contact{arrow->Get<Collider>(), target};
        // An arrow has two ways to strike: as a trigger, which the damage rows use, and as a solid
        // contact, which only the healing row asks for.
        solid ? script.OnContactEnter(contact) : script.OnTriggerEnter(contact);
    }
    void Fire(const Ref<Object>& by, const Ref<Collider>& target) {
        const Ref<SkillProjectile> laser =
            Instantiate("Layout Laser", Placement(Vec3(0, 9, 0)))->Get<SkillProjectile>();
        // A lifetime of five seconds, far longer than the row needs, so the shot cannot expire
        // before its contact.
        laser->Init(by->Get<PlayerSpecialSkills>(), 5, false, true);
        static_cast<Component&>(*laser).OnContactEnter({laser->Get<Collider>(), target});
    }
    // `kind` names one of the two blast templates. The skill, and whether the blast poisons, come
    // from the template's attributes and not from arguments here.
    void Blast(const Ref<Object>& by, const char* kind, const Ref<Collider>& target) {
        const Ref<DamagingExplosion> blast = Instantiate(kind, Placement(Vec3(0, 9, 0)))->Get<DamagingExplosion>();
        blast->Init(by->Get<PlayerOtherData>(), true, false);
        static_cast<Component&>(*blast).OnTriggerEnter({blast->Get<Collider>(), target});
    }
    /// Slashes until chance gives a counter hit too, when `countered`.
    void Slash(const Ref<Object>& by, const Ref<Object>& at, bool countered) {
        // The dash starts one unit from its target, and the attacker returns home afterwards so
        // that later rows find everyone in the usual places.
        const Vec3 home = by->Position();
        by->SetPosition(at->Position() + Vec3(1, 0, 0));
        // Ada's client does not report her own hits on Bob, so when she slashes him, anything in
        // Sent is his counter hit on her. Clearing the list on each try leaves only the last
        // slash's messages. Without `countered` the loop ends after one try; with it, fifty tries
        // of 0.6 seconds are the limit, and if none is countered the list stays empty and the test
        // fails at its assertion.
        for (int tries = 0; tries < 50; ++tries) {
            Sent.clear();
            by->Run(by->Get<WarriorController>()->RoutineDoNinjaSlashDash());
            Game.RunSeconds(0.6);
            if (!countered || !Sent.empty()) break;
        }
        by->SetPosition(home);
    }

    /// An enemy of a kind, far from everyone, that does only what a row makes it do.
    Ref<Object> Kind(const char* kind, float x) {
        // The enemies stay in the scene after their row, so each row picks its own x, which serves
        // as both place and part of the id: the crabs at 20 and 25 are told apart by it.
        const Ref<Object> enemy =
            Instantiate(std::string("Assets/World Prefabs/Enemies/") + kind, Placement(Vec3(x, 0, -60), NoRotation));
        enemy->Get<RigidBody>()->IsKinematic = true;
        enemy->Get<vh::Enemy>()->Init(fmt::format("{}{}", kind, x));
        // Lets the new enemy live through its first frames before a row plays a state or makes a
        // contact.
        Game.RunFrames();
        return enemy;
    }
    /// A shot of the crab's that strikes Ada, with the multiplier and the kinds of damage of a row.
    void EnemyShot(float multiplier, DamageStuff::DamageType kind, DamageStuff::DamageType second) {
        const Ref<Object> shot = Instantiate("Layout Enemy Shot", Placement(Vec3(0, 9, 0)));
        const Ref<EnemyProjectile> projectile = shot->Get<EnemyProjectile>();
        projectile->Init(Enemy->Get<EnemyInfo>(), true);
        // Set after Init and before the contact, so the report is built from the row's values. A
        // physical shot with multiplier 1 adds nothing to the plain layout, even with FIRE as its
        // second kind; a fiery one adds a float and a byte, and a second kind beside ELECTRIC adds
        // another byte.
        projectile->DmgMultiplier = multiplier;
        projectile->DmgType = kind;
        projectile->SecondDmgType = second;
        Game.RunFrames();
        static_cast<Component&>(*projectile).OnContactEnter({shot->Get<Collider>(), AdasBody()});
    }
    /// The enemy's own collider meets Ada's, as its script hears it.
    Contact Meeting(const Ref<Object>& enemy) const { return {enemy->Get<Collider>(), AdasBody()}; }
    void PlayThen(const Ref<Object>& enemy, const char* state) {
        // The animator may sit on a child of the enemy. The frames that follow let the state take
        // hold before the row makes its contact.
        enemy->FindInChildren<Animator>()->Play(state);
        Game.RunFrames();
    }
    /// Brings it beside Ada for `act`, and takes it away again.
    template <class Act>
    void Beside(const Ref<Object>& enemy, float distance, Act act) {
        // For attacks that measure the distance to Ada instead of waiting for a contact. No frame
        // runs between the two moves, so physics never steps while the enemy stands beside her.
        const Vec3 home = enemy->Position();
        enemy->SetPosition(Ada->Position() + Vec3(distance, 0, 0));
        act();
        enemy->SetPosition(home);
    }

    // Inside the fixture this member hides the class of the same name, which is why the code
    // spells the type as vh::Enemy.
    Ref<Object> Enemy, Near;
    std::vector<Message> Sent;
};

// The rows share one fixture and run in order. A row that loads another scene or moves a player
// must therefore undo it, or the rows after it would be tested under other conditions.
TEST_F(ReportLayouts, EachReportHasTheWireTypesThatTheRoomReadsFromItsSender) {
    struct Layout {
        const char* Sender;
        // The fixture is passed in rather than captured, so the rows are plain lambdas without
        // state. Because `t` is a generic parameter, calls such as Get need the word `template`
        // inside the longer rows.
        std::function<void(ReportLayouts&)> Send;
        std::vector<Type> Types;
    };
    // Compare the three numbers that follow the id, or the id and a bool when a player is struck:
    // a weapon's blow sends F, I, I, an arrow on a player F, I, F, a skill shot F, F, F and a
    // claystone I, I, I. Making these rows uniform would hide the very differences that the test
    // pins.
    const Layout layouts[] = {
        {"a blow on an enemy", [](auto& t) { t.Strike(t.Ada, "Swinging", t.EnemyBody(), false); }, {S, F, I, I, B}},
        {"a smash on an enemy",
         [](auto& t) { t.Strike(t.Ada, "Power Smash", t.EnemyBody(), false); },
         {S, F, I, I, B, S}},
        {"a whip's tip on an enemy",
         [](auto& t) { t.Strike(t.Ada, "Swinging", t.EnemyBody(), true); },
         {S, F, I, I, B, S, B}},
        {"a blow on a player",
         [](auto& t) { t.Strike(t.Bob, "Swinging", t.AdasBody(), false); },
         {S, B, F, I, I, S, B}},
        {"a smash by the tip on a player",
         [](auto& t) { t.Strike(t.Bob, "Whirling", t.AdasBody(), true); },
         {S, B, F, I, I, S, B, S, B}},
        {"an arrow on an enemy", [](auto& t) { t.Shoot(t.Ada, "", t.EnemyBody()); }, {S, F, I, I, B}},
        {"a skill's arrow on an enemy",
         [](auto& t) { t.Shoot(t.Ada, "arrow hoard", t.EnemyBody()); },
         {S, F, I, I, B, S}},
        {"an arrow on a player", [](auto& t) { t.Shoot(t.Bob, "", t.AdasBody()); }, {S, B, F, I, F, S, B}},
        {"a skill's arrow on a player",
         [](auto& t) { t.Shoot(t.Bob, "coin shot", t.AdasBody()); },
         {S, B, F, I, F, S, B, S}},
        {"a skill shot on an enemy", [](auto& t) { t.Fire(t.Ada, t.EnemyBody()); }, {S, F, F, F, B, S, B}},
        {"a skill shot on a player", [](auto& t) { t.Fire(t.Bob, t.AdasBody()); }, {S, B, F, F, F, S, B, S}},
        {"a blast on an enemy", [](auto& t) { t.Blast(t.Ada, "Layout Blast", t.EnemyBody()); }, {S, F, F, F, B, S}},
        {"a blast on a player",
         [](auto& t) { t.Blast(t.Bob, "Layout Blast", t.AdasBody()); },
         {S, B, F, F, F, S, B, S}},
        {"a poison blast on an enemy", [](auto& t) { t.Blast(t.Ada, "Layout Poison", t.EnemyBody()); }, {S, S, B}},
        {"a poison blast on a player", [](auto& t) { t.Blast(t.Bob, "Layout Poison", t.AdasBody()); }, {U16}},
        {"an electric chain to an enemy",
         [](auto& t) {
             // The third argument is true when the target is an enemy and false when it is a
             // player. The fourth marks a hit by the tip and adds one more bool to the report.
             Electricity::CheckForElectricChain(*t.Ada->template Get<PlayerStatsEquips>(),
                                                *t.Enemy->template Get<EnemyInfo>(), true, false);
         },
         {S, B}},
        {"an electric chain by the tip",
         [](auto& t) {
             Electricity::CheckForElectricChain(*t.Ada->template Get<PlayerStatsEquips>(),
                                                *t.Enemy->template Get<EnemyInfo>(), true, true);
         },
         {S, B, B}},
        {"an electric chain to a player",
         [](auto& t) {
             // Bob strikes Cy while Ada stands between them, three units from each, so the chain
             // that starts at Cy can reach her and her client has something to report.
             t.Bob->SetPosition(t.Ada->Position() + Vec3(3, 0, 0));
             const Ref<Object> cy = t.MakePlayer("Cy", "");
             cy->SetPosition(t.Ada->Position() + Vec3(-3, 0, 0));
             Electricity::CheckForElectricChain(*t.Bob->template Get<PlayerStatsEquips>(),
                                                *cy->template Get<PlayerStatsEquips>(), false, true);
             t.Bob->SetPosition({0, 0, 30});
         },
         {S, B, B}},
        {"a logon's ram",
         [](auto& t) {
             const Ref<Object> logon = t.Kind("Logon", 0);
             static_cast<Component&>(*logon->template Get<Logon>()).OnTriggerEnter(t.Meeting(logon));
         },
         {S, B, F, F, F, S}},
        {"a claystone's stomp",
         [](auto& t) {
             // A stomp comes in through the trigger handler like the logon's ram, but its three
             // numbers travel as integers where the ram's are floats.
             const Ref<Object> clay = t.Kind("Claystone", 10);
             static_cast<Component&>(*clay->template Get<Claystone>()).OnTriggerEnter(t.Meeting(clay));
         },
         {S, B, I, I, I, S}},
        {"a crab's nip",
         [](auto& t) {
             const Ref<Object> crab = t.Kind("Crab", 20);
             // The crab has to be in its attacking state first, and its nip is heard on a contact
             // that lasts, not on one that begins.
             t.PlayThen(crab, "Attacking");
             static_cast<Component&>(*crab->template Get<vh::Crab>()).OnContactStay(t.Meeting(crab));
         },
         {S, B, F, F, F, S}},
        {"a shocking crab's nip",
         [](auto& t) {
             const Ref<Object> crab = t.Kind("Crab", 25);
             // A kind of damage adds an int and a byte to the plain nip, whereas an enemy's fiery
             // shot adds a float and a byte.
             crab->template Get<vh::Crab>()->DmgType = 3;
             t.PlayThen(crab, "Attacking");
             static_cast<Component&>(*crab->template Get<vh::Crab>()).OnContactStay(t.Meeting(crab));
         },
         {S, B, F, F, F, S, I, BY}},
        {"a great frog's poison",
         [](auto& t) {
             // One contact sends both the poison and the bite. The poison comes first, so it is
             // the message that this row sees at the front of the list.
             const Ref<Object> frog = t.Kind("Great Frog", 30);
             t.PlayThen(frog, "Attacking");
             static_cast<Component&>(*frog->template Get<GreatFrog>()).OnContactEnter(t.Meeting(frog));
         },
         {S}},
        {"a great frog's bite",
         [](auto& t) {
             // The same contact again, on a fresh frog. With the poison taken out, the bite moves
             // to the front, where the check looks.
             const Ref<Object> frog = t.Kind("Great Frog", 40);
             t.PlayThen(frog, "Attacking");
             static_cast<Component&>(*frog->template Get<GreatFrog>()).OnContactEnter(t.Meeting(frog));
             // The poison that comes with the bite has its own row.
             std::erase_if(t.Sent, [](const Message& sent) { return sent.Type() == "pPois"; });
         },
         {S, B, F, F, F, S}},
        {"a feral beast's charge",
         [](auto& t) {
             const Ref<Object> beast = t.Kind("Feral Beast", 50);
             // The charge needs the running state. Its layout ends in a float with no byte after
             // it, unlike that of a shot with a kind of damage.
             t.PlayThen(beast, "Running");
             static_cast<Component&>(*beast->template Get<FeralBeast>()).OnContactEnter(t.Meeting(beast));
         },
         {S, B, F, F, F, S, F}},
        {"a diamondback hunter's lash",
         [](auto& t) {
             const Ref<Object> hunter = t.Kind("Diamondback Hunter", 60);
             // The lash is called directly and finds Ada by distance, so no contact is made. At
             // 2.9 units she is within its reach.
             t.Beside(hunter, 2.9f, [&] { hunter->template Get<DiamondbackHunter>()->CheckDamageNearbyForSpecial(); });
         },
         {S, B, F, F, F, S, F}},
        {"a gal roach's stomp",
         [](auto& t) {
             const Ref<Object> roach = t.Kind("Gal Roach", 70);
             t.Beside(roach, 3.9f, [&] { roach->template Get<GalRoach>()->Stomped(); });
         },
         {S, B, F, F, F, S}},
        {"an enemy's shot",
         [](auto& t) { t.EnemyShot(1, DamageType::PHYSICAL, DamageType::FIRE); },
         {S, B, F, F, F, S}},
        {"an enemy's fiery shot",
         [](auto& t) { t.EnemyShot(1, DamageType::FIRE, DamageType::PHYSICAL); },
         {S, B, F, F, F, S, F, BY}},
        {"an enemy's shot of two kinds",
         [](auto& t) { t.EnemyShot(0.5f, DamageType::ELECTRIC, DamageType::FIRE); },
         {S, B, F, F, F, S, F, BY, BY}},
        {"an enemy's poisonous shot", [](auto& t) { t.EnemyShot(2, DamageType::POISON, DamageType::PHYSICAL); }, {S}},
        {"a healing arrow",
         [](auto& t) {
             // Area 1 is a peaceful place where players do not hurt each other, and there Bob's
             // arrow sends a single string instead of damage. Area 4 is loaded again at once
             // because later rows strike players.
             t.Game.LoadScene("Area 1");
             t.Shoot(t.Bob, "arrow hoard", t.AdasBody(), true);
             t.Game.LoadScene("Area 4");
         },
         {S}},
        {"a ninja slash on an enemy",
         [](auto& t) {
             t.Game.LoadScene("Area 1");
             // The crab is made after the scene is loaded, and Ada is brought beside it by Slash.
             // A ninja slash sends floats for an enemy but integers for a player.
             const Ref<Object> crab =
                 Instantiate("Assets/World Prefabs/Enemies/Crab", Placement(Vec3(5, 0, 0), NoRotation));
             crab->Get<RigidBody>()->IsKinematic = true;
             crab->Get<vh::Enemy>()->Init("crab3");
             t.Slash(t.Ada, crab, false);
             t.Game.LoadScene("Area 4");
         },
         {S, F, F, F, B, S}},
        {"a ninja slash on a player", [](auto& t) { t.Slash(t.Bob, t.Ada, false); }, {S, B, I, I, I, S, B, S}},
        {"a player's counter hit", [](auto& t) { t.Slash(t.Ada, t.Bob, true); }, {S, B, I, I, I, S, B}},
        {"a rage", [](auto& t) { t.Ada->template Get<WarriorController>()->ActivateRage(); }, {}},
    };
    // A fixed seed makes the counter hits fall the same way on each run. A new row that draws
    // random numbers shifts the draws of the rows after it.
    Random::Seed(11);
    for (const Layout& layout : layouts) {
        Sent.clear();
        layout.Send(*this);
        // Gives messages that are sent a little after the attack time to arrive in the list.
        Game.RunFrames();
        // Stops the whole test when a row sends nothing, since front() on an empty vector is
        // undefined. The rage row expects no values, but it still needs a message.
        ASSERT_FALSE(Sent.empty()) << layout.Sender;
        // What follows the report, such as a counter hit, has its own row.
        EXPECT_EQ(Sent.front().PropertyDataTypes(), layout.Types)
            << layout.Sender << ": " << testing::PrintToString(Sent.front());
    }
}

}  // namespace
}  // namespace vh::test
