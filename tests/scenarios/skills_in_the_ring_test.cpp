#include "combat/warrior/warrior_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "localserver/records/character.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

/// Two fighters of one class in the Trial Ring, each on a client of its own, against the real local server.
struct TrialRing : testing::Test {
    ~TrialRing() override { unsetenv("VORUNHALE_PASSWORD"); }

    void Begin(ClassType type, const std::vector<std::string>& skills, const std::vector<std::string>& items = {}) {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        for (const char* name : {"Ada", "Bob"}) {
            Server.AddCharacter(name, type);
            Server.Grant(name, {.Level = 5, .Items = items});
            for (const std::string& skill : skills) Server.Teach(name, skill);
            Server.Run([name](server::World& world) {
                const auto sheet = world.Rows.Get<server::Character>(name);
                sheet.TotalMP.Set(50);
                sheet.MP.Set(50);
                // Enough to outlast a skill that strikes again and again.
                sheet.BaseTotalHealth.Set(5000);
                sheet.Health.Set(5000);
                return 0;
            });
        }
        Ada = Enter(Adas, "Ada", {-2, 1.5f, 12});
        Bob = Enter(Bobs, "Bob", {2, 1.5f, 12});
        EXPECT_TRUE(Adas.WaitUntil([&] { return Sees(Adas, "Bob") && Sees(Bobs, "Ada"); }));
    }

    Ref<Object> Enter(TestGame& game, const std::string& name, Vec3 position) {
        Server.Serve(game);
        game.LoadScene("Assets/Scenes/area4");
        const Ref<Object> player = game.Make(
            fmt::format(R"(<Object name="{}" extends="Local Player" position="{} {} {}"><DirectStart/></Object>)", name,
                        position.x, position.y, position.z));
        player->KeepAcrossScenes();
        EXPECT_TRUE(game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(player);
        return player;
    }
    static bool Sees(TestGame& game, const std::string& name) {
        game.MakeCurrent();
        return static_cast<bool>(PlayerStatsEquips::FindPlayer(name));
    }
    static std::size_t Seen(TestGame& game, const std::string& object) {
        game.MakeCurrent();
        return Object::FindAllNamed(object).size();
    }
    /// Bob stands `apart` to the right of Ada on both clients, once their position reports have gone round; she faces
    /// him, with the pointer on him.
    void FaceOff(float apart = 0.8f) {
        const auto near = [](Vec3 at, float x) { return std::hypot(at.x - x, at.z - 12) < 0.15f; };
        for (int round = 0; round < 10; ++round) {
            Adas.MakeCurrent();
            Ada->SetPosition({0, 1.1f, 12});
            Ada->SetScaleX(1);
            Bobs.MakeCurrent();
            Bob->SetPosition({apart, 1.1f, 12});
            Adas.RunSeconds(1.5);
            Adas.MakeCurrent();
            const Ref<PlayerStatsEquips> bob = PlayerStatsEquips::FindPlayer("Bob");
            const bool adaSees = bob && near(bob->Position(), apart) && near(Ada->Position(), 0);
            if (bob) Adas.MoveMouse(Camera::Main()->WorldToScreenPoint(bob->Position()));
            Bobs.MakeCurrent();
            const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::FindPlayer("Ada");
            if (adaSees && ada && near(ada->Position(), 0) && near(Bob->Position(), apart)) return;
        }
        ADD_FAILURE() << "the two never stood side by side on both clients";
    }
    /// Strikes until one blow has been reported; each strike is reported once at most.
    bool StrikeUntilReported(Control key, const std::string& attack) {
        for (int strike = 0; strike < 6; ++strike) {
            FaceOff();
            const std::size_t before = BobsReports().size();
            Adas.MakeCurrent();
            Adas.Tap(key);
            Adas.RunSeconds(1.5);
            const std::vector<std::string> reports = BobsReports();
            EXPECT_LE(reports.size(), before + 1) << "one strike, one report";
            if (reports.size() > before) {
                EXPECT_EQ(reports.back(), attack);
                return reports.back() == attack;
            }
        }
        return false;
    }
    /// Bob's reports of blows from Ada, by the attack named in each ("" for a plain blow).
    std::vector<std::string> BobsReports() const {
        std::vector<std::string> attacks;
        for (const Message& report : Server.Received("dmgP", "Bob")) {
            if (report.GetString(0) == "Ada") attacks.push_back(report.GetString(7, ""));
        }
        return attacks;
    }

    TestServer Server;
    TestGame Adas, Bobs;
    Ref<Object> Ada, Bob;
};

TEST_F(TrialRing, EachSeesTheOthersRageAndEveryBlowIsReportedOnceByItsVictim) {
    Begin(ClassType::Warrior, {"power smash", "rage"});
    // Her skills are hers to use as soon as they are loaded, though she has not moved yet.
    Adas.MakeCurrent();
    Adas.Tap(Control::N);
    ASSERT_TRUE(Bobs.WaitUntil([&] {
        Bobs.MakeCurrent();
        const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::FindPlayer("Ada");
        return ada && ada->Require<WarriorController>()->InRage();
    })) << "Bob's client never saw Ada fly into a rage";
    Bobs.RunSeconds(0.3);
    Bobs.Screenshot(BuildFolder() / "ring_rage_seen_by_another.png");

    const std::int32_t bobsHealth = Bob->Get<PlayerStatsEquips>()->Health();
    ASSERT_TRUE(StrikeUntilReported(Control::C, "")) << "no swing reached Bob";
    EXPECT_TRUE(Server.Received("dmgP", "Ada").empty()) << "the attacker's client leaves the report to the victim";
    EXPECT_TRUE(Bobs.WaitUntil([&] { return Bob->Get<PlayerStatsEquips>()->Health() < bobsHealth; }));

    ASSERT_TRUE(StrikeUntilReported(Control::B, "power smash")) << "no smash reached Bob";
    Bobs.MakeCurrent();
    Bobs.Screenshot(BuildFolder() / "ring_power_smash_seen_by_bob.png");
    std::vector<std::string> attacks = BobsReports();
    std::sort(attacks.begin(), attacks.end());
    EXPECT_EQ(attacks, (std::vector<std::string>{"", "power smash"}));
    const std::vector<Message> reports = Server.Received("dmgP", "Bob");
    ASSERT_EQ(reports.size(), 2u);
    using Type = Message::MessageDataType;
    const std::vector<Type> blow{Type::STRING, Type::BOOL, Type::FLOAT, Type::INT, Type::INT, Type::STRING, Type::BOOL};
    std::vector<Type> smash = blow;
    smash.push_back(Type::STRING);
    EXPECT_EQ(reports[0].PropertyDataTypes(), blow);
    EXPECT_EQ(reports[1].PropertyDataTypes(), smash);
    EXPECT_TRUE(Server.Received("dmgP", "Ada").empty());
}

/// A class's skill that strikes whoever stands beside its caster in the ring.
struct RingSkill {
    ClassType Class;
    std::vector<std::string> Skills;
    Control Key;
    double HoldSeconds;
    /// What it makes, which the other's client shows too, and the skill that its hits on him are reported as.
    std::string Made, Reported;
    /// How far from her he stands.
    float Apart = 0.8f;
    /// Plays the input in place of the key, when set.
    std::function<void(TrialRing&)> Cast = {};
    /// What he does once he sees it, when set.
    std::function<void(TrialRing&)> Then = {};
    /// Given to both before they sign in: "grenade:4".
    std::vector<std::string> Items = {};
};

/// A grenade thrown at his feet. The pointer aims where it meets the ground under her feet, so it is put over his
/// feet at her height.
void ThrowAtHisFeet(TrialRing& ring) {
    ring.Adas.MakeCurrent();
    const Ref<PlayerStatsEquips> bob = PlayerStatsEquips::FindPlayer("Bob");
    const Vec3 at = bob ? bob->Position() : Vec3(0);
    ring.Adas.MoveMouse(Camera::Main()->WorldToScreenPoint({at.x, ring.Ada->Position().y, at.z}));
    ring.Adas.Tap(Control::B);
}

/// She rolls away from him, dropping flares as she goes.
void RollAwayFromHim(TrialRing& ring) {
    ring.Adas.MakeCurrent();
    ring.Adas.Press(Control::A);
    ring.Adas.Tap(Control::LeftShift);
    ring.Adas.Tap(Control::LeftShift);
    ring.Adas.RunSeconds(0.5);
    ring.Adas.Release(Control::A);
}

/// He walks after her, over what she left on the ground.
void WalkAfterHer(TrialRing& ring) {
    ring.Bobs.MakeCurrent();
    ring.Bobs.Hold(Control::A, 1.5);
}

struct SkillsInTheRing : TrialRing, testing::WithParamInterface<RingSkill> {};

TEST_P(SkillsInTheRing, EachSeesTheOthersSkillAndEveryHitIsReportedOnceByItsVictim) {
    const RingSkill& skill = GetParam();
    Begin(skill.Class, skill.Skills, skill.Items);
    FaceOff(skill.Apart);
    Adas.MakeCurrent();
    if (skill.Cast) {
        skill.Cast(*this);
    } else {
        skill.HoldSeconds > 0 ? Adas.Hold(skill.Key, skill.HoldSeconds) : Adas.Tap(skill.Key);
    }
    EXPECT_TRUE(Adas.WaitUntil([&] { return Seen(Bobs, skill.Made) > 0; })) << "Bob never saw " << skill.Made;
    Bobs.MakeCurrent();
    Bobs.Screenshot(BuildFolder() / fmt::format("ring_{}_seen_by_bob.png", skill.Reported));
    if (skill.Then) skill.Then(*this);

    const auto reported = [&] {
        const std::vector<std::string> attacks = BobsReports();
        return std::find(attacks.begin(), attacks.end(), skill.Reported) != attacks.end();
    };
    EXPECT_TRUE(Adas.WaitUntil(reported))
        << skill.Reported << " never struck Bob: " << testing::PrintToString(BobsReports());
    EXPECT_TRUE(Adas.WaitUntil([&] { return Seen(Adas, skill.Made) == 0 && Seen(Bobs, skill.Made) == 0; }, 60))
        << skill.Made << " outlived its time";
    // Her client reported none of the hits that her skill made on him: his client alone did, with the skill's name.
    EXPECT_TRUE(Server.Received("dmgP", "Ada").empty()) << testing::PrintToString(Server.Received("dmgP", "Ada"));
    for (const Message& report : Server.Received("dmgP", "Bob")) {
        EXPECT_EQ(report.GetString(0), "Ada");
        EXPECT_EQ(report.GetString(7, ""), skill.Reported) << testing::PrintToString(report);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryClass, SkillsInTheRing,
    testing::Values(
        RingSkill{ClassType::Archer, {"leaf guard", "razor guard"}, Control::M, 0, "Leaf Guard(Clone)", "razor guard"},
        // Its lasers fly from above her head, and would graze her on their way to one right beside her.
        RingSkill{ClassType::Gunman, {"drone"}, Control::M, 0, "Gunman Drone(Clone)", "drone", 3},
        RingSkill{.Class = ClassType::Gunman,
                  .Skills = {"grenade"},
                  .Key = Control::B,
                  .HoldSeconds = 0,
                  .Made = "Grenade Explosion(Clone)",
                  .Reported = "grenade",
                  .Cast = ThrowAtHisFeet,
                  .Items = {"grenade:4"}},
        RingSkill{.Class = ClassType::Gunman,
                  .Skills = {"dodge roll", "flare roll"},
                  .Key = Control::LeftShift,
                  .HoldSeconds = 0,
                  .Made = "Gunman Flare(Clone)",
                  .Reported = "flare roll",
                  .Cast = RollAwayFromHim,
                  .Then = WalkAfterHer},
        RingSkill{ClassType::Wizard, {"storm cloud"}, Control::B, 0, "Storm Cloud(Clone)", "storm cloud"},
        RingSkill{ClassType::WhipMaster, {"tornado"}, Control::N, 0, "Tornado(Clone)", "tornado"}),
    [](const testing::TestParamInfo<RingSkill>& info) {
        std::string name = info.param.Skills.back();
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace vh::test
