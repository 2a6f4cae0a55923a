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

/// Two warriors in the Trial Ring, each on a client of its own, against the real local server.
struct TrialRing : testing::Test {
    TrialRing() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        for (const char* name : {"Ada", "Bob"}) {
            Server.AddCharacter(name);
            Server.Grant(name, {.Level = 5});
            Server.Teach(name, "power smash");
            Server.Teach(name, "rage");
            Server.Run([name](server::World& world) {
                const auto sheet = world.Rows.Get<server::Character>(name);
                sheet.TotalMP.Set(50);
                sheet.MP.Set(50);
                return 0;
            });
        }
        Ada = Enter(Adas, "Ada", {-2, 1.5f, 12});
        Bob = Enter(Bobs, "Bob", {2, 1.5f, 12});
        EXPECT_TRUE(Adas.WaitUntil([&] { return Sees(Adas, "Bob") && Sees(Bobs, "Ada"); }));
    }
    ~TrialRing() override { unsetenv("VORUNHALE_PASSWORD"); }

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
    /// Bob stands just right of Ada on both clients, once their position reports have gone round.
    void FaceOff() {
        const auto near = [](Vec3 at, float x) { return std::hypot(at.x - x, at.z - 12) < 0.15f; };
        for (int round = 0; round < 10; ++round) {
            Adas.MakeCurrent();
            Ada->SetPosition({0, 1.1f, 12});
            Bobs.MakeCurrent();
            Bob->SetPosition({0.8f, 1.1f, 12});
            Adas.RunSeconds(1.5);
            Adas.MakeCurrent();
            const Ref<PlayerStatsEquips> bob = PlayerStatsEquips::FindPlayer("Bob");
            const bool adaSees = bob && near(bob->Position(), 0.8f) && near(Ada->Position(), 0);
            Bobs.MakeCurrent();
            const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::FindPlayer("Ada");
            if (adaSees && ada && near(ada->Position(), 0) && near(Bob->Position(), 0.8f)) return;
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
    Adas.MakeCurrent();
    Adas.Hold(Control::D, 0.2);  // her skills are weighed as she starts to move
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

}  // namespace
}  // namespace vh::test
