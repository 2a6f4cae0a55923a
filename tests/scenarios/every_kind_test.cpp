#include <map>
#include <set>

#include "backend/message.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "localserver/families/enemies.h"
#include "localserver/world/world.h"
#include "player/input/input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/stats/player_stats_equips.h"
#include "scenarios/proving_grounds.h"
#include "support/test_server.h"
#include "world/areas/portal.h"

namespace vh::test {
namespace {

using Type = Message::MessageDataType;

/// The reports that a player's client sends for what an enemy did to her, by their wire types.
enum Shape { Blow, Scaled, OfKind, OfTwoKinds, WholeOfKind, Poison, WholeBlow, Stomp, Slam, WholeLift };

Shape ShapeOf(const Message& message) {
    using T = std::vector<Type>;
    const T types = message.PropertyDataTypes();
    const T head{Type::STRING, Type::BOOL, Type::FLOAT, Type::FLOAT, Type::FLOAT, Type::STRING};
    const auto with = [&](T extras) {
        T all = head;
        all.insert(all.end(), extras.begin(), extras.end());
        return all;
    };
    if (types == T{Type::STRING}) return Poison;
    if (types == head) return Blow;
    if (types == with({Type::FLOAT})) return Scaled;
    if (types == with({Type::INT, Type::BYTE})) return WholeOfKind;
    if (types == T{Type::STRING, Type::BOOL, Type::FLOAT, Type::INT, Type::FLOAT, Type::STRING}) return WholeLift;
    if (types == with({Type::FLOAT, Type::BYTE})) return OfKind;
    if (types == with({Type::FLOAT, Type::BYTE, Type::BYTE})) return OfTwoKinds;
    if (types == T{Type::STRING, Type::BOOL, Type::INT, Type::INT, Type::INT, Type::STRING}) return WholeBlow;
    if (types == T{Type::STRING, Type::BOOL, Type::INT, Type::INT, Type::INT, Type::STRING, Type::FLOAT}) return Stomp;
    if (types == T{Type::STRING, Type::BOOL, Type::FLOAT, Type::INT, Type::INT, Type::STRING}) return Slam;
    ADD_FAILURE() << "A report of no known shape: " << testing::PrintToString(message);
    return Blow;
}

/// One kind in the area where it lives: whether it walks and presses buttons, the shapes of its reports, the first
/// words of the names of what it makes, and where a warrior stands beside it.
struct Kind {
    int Area;
    const char* Type;
    bool Moves, Presses;
    std::set<Shape> Reports;
    std::vector<std::string> Makes;
    Vec3 Beside{-1, 0, 0};
    /// Where she strikes from, when not from beside it.
    std::optional<Vec3> Strike = {};
};

const Kind Kinds[] = {
    {2, "crab", true, true, {Blow, Scaled, OfKind, WholeOfKind}, {"Crab"}},
    {2, "great frog", true, true, {Blow, Poison}, {"Great Frog"}},
    {2, "logon", true, true, {Blow}, {"Logon"}},
    {2, "gal roach", true, true, {Blow}, {"Gal Roach"}},
    {2, "armed dillo", true, true, {Blow}, {"Armed Dillo"}},
    {3, "squisher", true, true, {Blow}, {"Squisher"}},
    {3, "petunia", false, true, {WholeLift}, {"Petunia"}},
    {3, "puff monster", true, true, {WholeOfKind}, {"Puff Monster"}},
    {3, "claystone", true, true, {WholeBlow}, {"Claystone"}},
    {3, "shagdaw", true, true, {Blow}, {"Shagdaw"}},
    {3, "feral beast", true, true, {Blow, Scaled, OfKind}, {"Feral"}},
    {3, "scorpee", true, true, {Blow, Poison}, {"Scorpee"}, {-1.6f, 0, 0}, Vec3(-0.7f, 0, 0)},
    {3, "ooze", true, false, {Poison}, {"Ooze"}},
    {3, "night stalker", true, true, {Blow}, {"Night Stalker"}, {-1.3f, 0, 0}, Vec3(-0.9f, 0, 0)},
    {7, "lumbercore", false, true, {Slam, Blow}, {"Lumbercore"}, {-1.4f, 0, 0}},
    {7, "leafling", true, true, {Blow, Scaled, OfKind}, {"Leafling"}, {-4, 0, 0}, Vec3(-0.9f, 0, 0)},
    {7, "fernip", false, true, {Blow, Scaled, OfKind, WholeOfKind}, {"Fernip"}, {-4, 0, 0}, Vec3(-0.9f, 0, 0)},
    {7, "batling", true, true, {Blow, Poison, Scaled, OfKind, WholeOfKind}, {"Batling"}, {-2, 0, 0}, Vec3(-0.7f, 0, 0)},
    {7, "dumtillian", true, true, {Blow, WholeOfKind}, {"Dumtillian", "Burp Cloud"}},
    {7, "mandrake", true, true, {WholeOfKind}, {"Mandrake"}, {-1.6f, 0, 0}, Vec3(-0.95f, 0, 0)},
    {7, "diamondback hunter", true, true, {Blow, Scaled}, {"Diamondback Hunter"}, {-1.3f, 0, 0}, Vec3(-1, 0, 0)},
    {7, "auroch beetle", true, true, {Blow}, {"Auroch Beetle"}, {-1.6f, 0, 0}, Vec3(-1.1f, 0, 0)},
    {7, "azulong", true, true, {WholeOfKind, Blow}, {"Azulong"}, {-1.8f, 0, 0}, Vec3(-1.05f, 0, 0)},
    {8, "sentry", false, true, {Scaled, Blow}, {"Sentry"}},
    {8, "saw guardian", true, true, {Blow, Scaled}, {"Saw Guardian"}, {-1, 0, 0}, Vec3(-0.8f, 0, 0)},
    {8,
     "ground spitter",
     false,
     true,
     {Blow, Poison, Scaled, OfKind, WholeOfKind},
     {"Ground Spitter", "Spit Shot"},
     {-4, 0, 0},
     Vec3(-0.9f, 0, 0)},
    {8, "steel block", true, true, {Blow}, {"Steel Block"}},
    {8, "titanium droid", true, true, {Scaled, Blow}, {"Titanium Droid", "Droid Laser"}},
    {8, "agent", true, true, {Blow}, {"Agent"}},
    {8, "cionic organism", false, true, {Blow, Scaled}, {"Cionic"}, {-1.6f, 0, 0}},
    {9,
     "colossal",
     true,
     true,
     {Stomp, Blow, Scaled, Poison},
     {"Colossal Bolt", "Colossal Bomb", "Colossal Crosshairs"},
     {-2, -7.6f, 0}},
    {10, "multiplex cortex", false, true, {Blow, OfKind, WholeOfKind}, {"Cortex"}, {-1.4f, 0, 0}},
    {11, "ooze horror", false, true, {Blow, Poison}, {"Ooze Skull"}, {-1.6f, 0, 0}},
    {12, "xantis", true, true, {Blow, Scaled}, {"Xantis"}, {-0.8f, 0, 0}},
};

std::vector<Ref<EnemyInfo>> LivingOf(std::string_view type) {
    std::vector<Ref<EnemyInfo>> living;
    for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
        const Ref<EnemyInfo> info = enemy ? enemy->Get<EnemyInfo>() : nullptr;
        if (info && info->EnemyType() == type && info->CurrentHP() > 0) living.push_back(info);
    }
    return living;
}

/// Whether the report is about this enemy: a blow names it, a poisoning its kind.
bool IsAbout(const Message& report, const EnemyInfo& enemy) {
    if (report.Type() == "pPois") return report.GetString(0) == enemy.EnemyType();
    return report.GetString(0) == enemy.Name();
}

/// A strong warrior in the area where the kinds of one row live, who lets each come at her, sees what she sends for
/// what it does to her, and then strikes it down. Whether a blow lands in the time she gives it depends on the kind's
/// own dice, so what she sends is checked for its shape, not counted.
struct EveryKind : testing::TestWithParam<int> {
    void Enter(int area) {
        Server.emplace();
        Game.emplace();
        Server->AddCharacter("Ada");
        Server->Grant("Ada", {.Level = 60});
        Server->WriteRow("PlayerObjects", "Ada",
                         {{"weap", "cybo blade_s9"}, {"str", 400.0}, {"tHP", Toughness}, {"HP", Toughness}});
        Area = area;
        Ada = Server->EnterArea(*Game, "Ada", area, Arrival);
        // She stays in the area wherever she is put.
        for (const Ref<Portal>& gate : Object::FindAllOfType<Portal>()) gate->TheObject()->SetActive(false);
    }
    /// Beside it and a little above, so that she drops onto what it strikes with.
    void StandBeside(const EnemyInfo& enemy, Vec3 offset) {
        Ada->SetPosition(enemy.Position() + offset + Vec3(0, 0.2f, 0));
        Ada->Require<RigidBody>()->SetVelocity(Vec3(0));
    }
    std::vector<Message> ReportsFrom(std::size_t first) const {
        std::vector<Message> all = Server->Received("dmgP", "Ada");
        const std::vector<Message> poison = Server->Received("pPois", "Ada");
        all.insert(all.end(), poison.begin(), poison.end());
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }
    std::size_t ReportCount() const {
        return Server->Received("dmgP", "Ada").size() + Server->Received("pPois", "Ada").size();
    }

    /// Swings at it until it falls, on this client and in the room. One that walks has shown what it does by now, so
    /// it stands still and fights back no more, as a warrior knocked down swings at nothing; and it is brought to where
    /// she came in first, as it may have wandered to the edge of the ground. One that is rooted keeps to its ways, as
    /// it may be hiding in the ground just now.
    void StrikeDown(const Ref<EnemyInfo>& enemy, Vec3 offset, bool walks) {
        const std::string name = enemy->Name();
        if (walks) ProvingGrounds::Calm(enemy);
        enemy->Require<RigidBody>()->IsKinematic = true;
        if (walks) enemy->SetPosition(Arrival + Vec3(0, -0.3f, 0));
        for (int swing = 0; swing < 240 && enemy && enemy->CurrentHP() > 0; ++swing) {
            Ada->SetPosition(enemy->Position() + offset);
            Ada->Require<RigidBody>()->SetVelocity(Vec3(0));
            Ada->Require<PlayerFrontBackController>()->FaceLocation(enemy->Position());
            Game->Tap(Control::C);
            Game->RunSeconds(0.45);
        }
        EXPECT_TRUE(Game->WaitUntil([&] { return !enemy; })) << name << " outlived its swings or its body stays";
        EXPECT_FALSE(Server->Run([&](server::World& world) {
            server::Room* room = world.Online.FindRoom(Area);
            return room && server::IsLivingEnemy(*room, name);
        })) << "the room still has "
            << name;
    }

    void Meet(const Kind& kind) {
        SCOPED_TRACE(kind.Type);
        std::vector<Ref<EnemyInfo>> living;
        ASSERT_TRUE(Game->WaitUntil([&] { return !(living = LivingOf(kind.Type)).empty(); }, 90)) << [] {
            std::string here;
            for (const Ref<Enemy>& each : Enemy::AllEnemies()) here += each->Require<EnemyInfo>()->EnemyType() + ", ";
            return "only " + here;
        }();
        const Ref<EnemyInfo> enemy = living.front();
        const std::shared_ptr<bool> pressed = std::make_shared<bool>(false);
        const auto press = [pressed](bool down) { *pressed = *pressed || down; };
        const Ref<InputPresser> presser = enemy->Require<InputPresser>();
        presser->AttackChangedDispatcher.Add(TheRun(), press);
        presser->Special1ChangedDispatcher.Add(TheRun(), press);
        presser->Special2ChangedDispatcher.Add(TheRun(), press);
        presser->Special3ChangedDispatcher.Add(TheRun(), press);
        presser->JumpPressedDispatcher.Add(TheRun(), [pressed] { *pressed = true; });

        // From a few steps away it comes at her, or stands where it is. Far enough that one which holds a button while
        // a player is near, as the steel block does, lets go of it, and presses it again once she is beside it.
        const std::size_t before = ReportCount();
        const Vec3 start = enemy->Position();
        float walked = 0;
        const auto measure = [&] {
            walked = std::max(walked, Distance(Vec2(enemy->Position().x, enemy->Position().z), Vec2(start.x, start.z)));
        };
        Ada->SetPosition({start.x - 7, Ground, start.z});
        for (int look = 0; look < 32 && enemy && walked <= 0.2f; ++look) {
            Game->RunSeconds(0.25);
            if (enemy) measure();
        }
        ASSERT_TRUE(enemy);

        // Beside it, it strikes.
        std::vector<Message> about;
        for (int look = 0; look < 80 && enemy; ++look) {
            StandBeside(*enemy, kind.Beside);
            Game->RunSeconds(0.25);
            if (!enemy) break;
            measure();
            about.clear();
            for (const Message& report : ReportsFrom(before)) {
                if (IsAbout(report, *enemy)) about.push_back(report);
            }
            if (!about.empty() && (*pressed || !kind.Presses) && (walked > 0.2f || !kind.Moves)) break;
            if (look >= 40 && (*pressed || !kind.Presses)) break;
        }
        ASSERT_TRUE(enemy) << "it died of something else";
        for (const Message& report : about) {
            EXPECT_TRUE(kind.Reports.contains(ShapeOf(report))) << testing::PrintToString(report);
            if (report.Type() == "dmgP") EXPECT_EQ(report.GetString(5), "Enemy") << testing::PrintToString(report);
        }
        EXPECT_EQ(*pressed, kind.Presses) << "its buttons";
        if (kind.Moves)
            EXPECT_GT(walked, 0.2f) << "it stood still";
        else
            EXPECT_LT(walked, 0.05f) << "it walked";

        // All of its kind go, and what they made goes with them.
        for (const Ref<EnemyInfo>& each : LivingOf(kind.Type)) {
            const Vec3 offset = kind.Strike.value_or(kind.Beside);
            if (each) StrikeDown(each, offset, kind.Moves && offset.y == 0);
        }
        Game->RunSeconds(8);
        for (const Ref<Object>& root : Scenes::Active()->Roots()) {
            for (const std::string& made : kind.Makes) {
                EXPECT_FALSE(root->Name().starts_with(made) && LivingOf(kind.Type).empty()) << root->Name() << " stays";
            }
        }
    }

    std::optional<TestServer> Server;
    std::optional<TestGame> Game;
    static constexpr float Ground = 1.3f;
    /// Enough to stand through the flames and blows of every kind of an area, one after the other.
    static constexpr double Toughness = 10000000;
    /// Where she came into the area, on open ground.
    static constexpr Vec3 Arrival{0, Ground, 12};
    Ref<Object> Ada;
    int Area = 0;
};

TEST_P(EveryKind, ComesAtAWarriorReportsInItsKindsShapeAndFallsLeavingNothingBehind) {
    Enter(GetParam());
    for (const Kind& kind : Kinds) {
        if (kind.Area != GetParam()) continue;
        Meet(kind);
        EXPECT_GT(Ada->Require<PlayerStatsEquips>()->Health(), 0) << "she fell to " << kind.Type;
    }
}

INSTANTIATE_TEST_SUITE_P(InItsArea, EveryKind, testing::Values(2, 3, 7, 8, 9, 10, 11, 12),
                         [](const testing::TestParamInfo<int>& area) { return fmt::format("area{}", area.param); });

TEST(EveryKindTable, HoldsEachOfTheThirtyFourKindsOnce) {
    std::set<std::string> kinds;
    for (const Kind& kind : Kinds) EXPECT_TRUE(kinds.insert(kind.Type).second) << kind.Type;
    EXPECT_EQ(kinds.size(), 34u);
}

}  // namespace
}  // namespace vh::test
