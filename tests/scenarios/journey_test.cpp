#include "boss_steps.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/social/player_other_data.h"
#include "ruin_steps.h"
#include "shell/character/character_creation_menu.h"
#include "shell/hud/main_ui.h"
#include "story_steps.h"
#include "world/camera/camera_follow_object.h"
#include "world/cutscenes/cut_scene_manager.h"
#include "world/cutscenes/intro_menu.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

/// One hero's whole story against the real local server: from the sign-up form to the end cutscene, through the areas
/// by their gates in the order a player goes, with each memory as it comes and each story boss beaten, the Xantis last.
///
/// Crossing an area to its next gate or boss is only walking, so there she is set down; the village's paths and the
/// ruin's halls she walks by the keys. Twice she signs out and comes back another day: after the village, while a
/// player would spend hours on the meadow growing strong enough for the later areas (a grant stands for those hours),
/// and after the ruin, whose halls close behind her, to start again at its gate to the hollow.
struct Journey : testing::Test {
    static constexpr const char* Name = "Wren";

    ~Journey() override { Quit(); }

    /// The app starts anew and shows its sign-in form.
    void Start() {
        Quit();
        Game = std::make_unique<TestGame>();
        // By day: at night the village's elder sends her to bed, and the hollow's stalker is about.
        const UtcTime noon = *DateTime{2026, 6, 1, 12, 0, 0}.ToUtc();
        Time::SetWallClock([noon] { return noon; });
        Server.Serve(*Game);
        Game->LoadScene("Start");
        ASSERT_TRUE(Game->WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        ASSERT_TRUE(Game->RunUntil([] { return static_cast<bool>(Scenes::Find("Assets/Scenes/MMenu Landscape")); }));
    }
    void Quit() {
        if (!Game) return;
        Game->MakeCurrent();
        Time::SetWallClock({});
        Engine::Quit();
        Game.reset();
    }
    void SignIn() {
        Start();
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        Game->TypeInto("username", Name);
        Game->TypeInto("password", TestServer::Password);
        Game->Click("log in");
        ASSERT_TRUE(Game->WaitUntil([] {
            return MainUI::TheMainUI() && MainUI::TheMainUI()->IsActive() && NetworkService::IsPrimaryConnected();
        }));
        Hero = PlayerStatsEquips::Player1()->TheObject();
        ASSERT_TRUE(Game->WaitUntil([&] { return Hero->Get<PlayerOtherData>()->OtherDataLoaded; }));
        Game->RunSeconds(1);
    }

    bool Has(Flags flag) const { return Hero->Get<PlayerOtherData>()->HasEFlag(flag); }
    Vec3 At(std::string_view name) const { return Object::Find(name)->Position(); }
    void Shoot(std::string_view sight) {
        Game->Screenshot(BuildFolder() / fmt::format("journey_{:02}_{}.png", ++Shots, ReplaceAll(sight, " ", "_")));
    }
    [[nodiscard]] bool WalkTo(Vec3 spot, double seconds = 12) { return Walk(*Game, Hero, spot, 0.5f, false, seconds); }

    /// Waits for a dialogue box that something opened, and reads it to its end.
    void ReadWhatOpens(std::string_view words) {
        ASSERT_TRUE(Game->WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); })) << words;
        EXPECT_TRUE(Game->RunUntil([&] { return static_cast<bool>(Game->SeesText(words)); }, 8)) << words;
        ReadToTheEnd(*Game);
    }

    /// She steps into the gate, and is there once the next area's room is joined.
    void Through(std::string_view gate, int to) {
        SCOPED_TRACE(gate);
        Hero->SetPosition(At(gate) + Vec3(0, 1, 0));
        ASSERT_TRUE(Game->WaitUntil([&] { return InArea(to) && !CutSceneManager::CutsceneInProgress(); }, 60));
        Game->RunSeconds(1);
    }
    /// The same through a gate that brings back a memory on the first arrival: it plays, she reads what its figures
    /// say, and she stands in the area with her thoughts on it.
    void ThroughWithMemory(std::string_view gate, int to, const std::string& memory, Flags flag, bool thoughts = true) {
        SCOPED_TRACE(memory);
        Hero->SetPosition(At(gate) + Vec3(0, 1, 0));
        ASSERT_TRUE(Game->WaitUntil([&] { return Scenes::Active()->Name() == "Assets/Scenes/" + memory; }, 60));
        ASSERT_TRUE(Game->WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
        Game->RunSeconds(1);
        Shoot(memory);
        ReadToTheEnd(*Game);
        ASSERT_TRUE(Game->WaitUntil([&] { return !CutSceneManager::CutsceneInProgress() && InArea(to); }, 60));
        EXPECT_TRUE(Has(flag));
        EXPECT_EQ(Camera::Main()->Get<CameraFollowObject>()->Target(), Hero);
        if (thoughts) {
            ASSERT_TRUE(Game->WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
            ReadToTheEnd(*Game);
        }
        Game->RunSeconds(1);
    }
    /// She goes up to the boss of the area and beats it.
    void Beat(std::string_view kind) {
        const Arena& arena = ArenaOf(kind);
        Hero->SetPosition(arena.Arrival);
        BeatTheBoss(*Game, Server, Hero, arena,
                    BuildFolder() / fmt::format("journey_{:02}_{}.png", ++Shots, ReplaceAll(kind, " ", "_")));
        Game->RunSeconds(1);
    }

    TestServer Server;
    std::unique_ptr<TestGame> Game;
    Ref<Object> Hero;
    int Shots = 0;
};

TEST_F(Journey, ANewHeroPlaysFromTheSignUpFormToTheEndCutscene) {
    // A new account through the sign-up form, and a warrior made in the character window.
    Start();
    ASSERT_FALSE(HasFatalFailure());
    Game->Click("create account");
    ASSERT_TRUE(Game->RunUntil([] { return static_cast<bool>(Object::FindOfType<CharacterCreationMenu>()); }));
    Game->RunSeconds(1);
    Game->Click("hair/right");
    Game->Click("beard/right");
    Game->TypeInto("username", Name);
    Game->TypeInto("password", TestServer::Password);
    Game->TypeInto("email", "wren@example.org");
    Shoot("character");
    Game->Click("create account");

    // The opening story, which ends with her first steps in the village.
    ASSERT_TRUE(Game->WaitUntil([] { return static_cast<bool>(Object::FindOfType<IntroMenu>()); }));
    ASSERT_TRUE(Game->RunUntil([] { return Object::Find("Continue") != nullptr; }, 30));
    Game->Click("Continue");
    ASSERT_TRUE(Game->WaitUntil([] { return static_cast<bool>(Object::FindOfType<SpacePodCutscene>()); }));
    ASSERT_TRUE(Game->RunUntil([] { return Object::Find("Continue") != nullptr; }, 30));
    Game->Click("Continue");
    ASSERT_TRUE(Game->WaitUntil([] { return InArea(1); }, 60));
    Hero = PlayerStatsEquips::Player1()->TheObject();
    ASSERT_TRUE(Game->WaitUntil([&] { return Hero->Get<PlayerOtherData>()->OtherDataLoaded; }));
    Game->RunSeconds(1);
    EXPECT_EQ(Server.ReadRow("PlayerObjects", Name).Text("weap"), "twig");
    Shoot("village");

    // The Elder calls her from his porch and sends her to find her uncle at the shrine.
    ASSERT_TRUE(WalkTo({6.4f, 1, 16.6f}));
    ReadWhatOpens("I have been waiting for you.");
    EXPECT_TRUE(Has(Flags::FindPartho));
    Game->Tap(Control::V);
    ASSERT_TRUE(Game->WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    Answer(*Game, "Where do I find him?");
    Answer(*Game, "Anything else?");
    Shoot("elder");
    ReadToTheEnd(*Game);

    // Past the watch, down the east road to the shrine.
    ASSERT_TRUE(WalkTo({10, 1, 13.4f}));
    ASSERT_TRUE(WalkTo({26, 1, 13.4f}));
    EXPECT_FALSE(NPCChatBox::FindOpen()) << "the watch lets her pass";
    Through("gate to the shrine", 5);
    ASSERT_TRUE(WalkTo({6, 1, 14}));
    ASSERT_TRUE(Walk(*Game, Hero, At("NPC_Uncle Partho") + Vec3(1.1f, 0, -0.4f), 0.3f));
    Game->Tap(Control::V);
    ASSERT_TRUE(Game->WaitUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }));
    EXPECT_TRUE(Game->SeesText("Uncle Partho"));
    Answer(*Game, "What kept you here?");
    Shoot("partho");
    ReadToTheEnd(*Game);
    EXPECT_TRUE(Has(Flags::UncleParthoFound));
    EXPECT_TRUE(Has(Flags::ReturnToPirth));

    Through("gate to the village", 1);

    // She comes back strong from the meadow.
    Quit();
    Server.Grant(Name, {.Level = 60});
    Server.WriteRow("PlayerObjects", Name,
                    {{"weap", "cybo blade_s9"}, {"str", 400.0}, {"tHP", 60000.0}, {"HP", 60000.0}});
    SignIn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(InArea(1));
    EXPECT_EQ(Hero->Require<PlayerStatsEquips>()->Level, 60u);

    // The field, the ring and the field again, with the memories of Elda.
    Through("gate to the field", 2);
    ThroughWithMemory("gate to the ring", 4, "Flashback 2", Flags::Flashback2);
    ThroughWithMemory("gate to the field", 2, "Flashback 3", Flags::Flashback3);
    ASSERT_FALSE(HasFatalFailure());

    // Down into the hollow, where Xantis watches and vanishes, and up again.
    Through("gate to the hollow", 3);
    ASSERT_TRUE(Game->WaitUntil([&] { return Has(Flags::VisitedAncientForest); }, 20));
    Game->RunSeconds(7);
    Shoot("hollow");
    ThroughWithMemory("gate to the field", 2, "Flashback 4", Flags::Flashback4);
    Through("gate to the hollow", 3);
    ASSERT_FALSE(HasFatalFailure());

    // Thornwood's Lumbercore, then the old works and its cionic organism.
    Through("gate to thornwood", 7);
    Beat("lumbercore");
    ThroughWithMemory("gate to the old works", 8, "Flashback 5", Flags::Flashback5);
    Beat("cionic organism");
    ASSERT_FALSE(HasFatalFailure());

    // Back to the hollow, through the ruin's halls and its great door, to the multiplex cortex.
    Through("gate to the wood", 7);
    Through("gate to the hollow", 3);
    Hero->SetPosition({20.5f, 1.2f, 18});
    WorkThroughTheRuin(*Game, Server, Hero, [this](const std::string& sight) { Shoot("ruin_" + sight); });
    ASSERT_FALSE(HasFatalFailure());
    Through("gate to the cortex", 10);
    Beat("multiplex cortex");
    ThroughWithMemory("door to the ruin", 6, "Flashback 6", Flags::Flashback6);
    ASSERT_FALSE(HasFatalFailure());

    // Another day she starts at the ruin's gate to the hollow, and goes on to the foundry and its colossal.
    SignIn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(InArea(6));
    EXPECT_LT(Distance(Hero->Position(), At("gate to the hollow")), 4);
    Through("gate to the hollow", 3);
    Through("gate to thornwood", 7);
    Through("gate to the old works", 8);
    ThroughWithMemory("door to the foundry", 9, "Flashback 7", Flags::Flashback7);
    Beat("colossal");
    ASSERT_FALSE(HasFatalFailure());

    // The mire and its ooze horror.
    Through("door to the works", 8);
    Through("gate to the wood", 7);
    ThroughWithMemory("gate to the mire", 11, "Flashback 8", Flags::Flashback8);
    Beat("ooze horror");
    ASSERT_FALSE(HasFatalFailure());

    // Last, the crimson court: the Xantis falls, the court door rises, and the road leads home.
    Through("gate to the wood", 7);
    Through("gate to the old works", 8);
    Through("stair to the crimson court", 12);
    Beat("xantis");
    ASSERT_FALSE(HasFatalFailure());
    const Ref<Collider> wayHome = Object::Find("gate home")->Require<Collider>();
    ASSERT_TRUE(Game->RunUntil([&] { return wayHome->IsEnabled(); }, 5));
    EXPECT_GT(At("court door").y, 3);
    Hero->SetPosition(At("gate home") + Vec3(0, 1, -3.5f));
    Game->RunSeconds(1);
    Shoot("court_door_open");
    ThroughWithMemory("gate home", 1, "End Cutscene", Flags::EndCutscene, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(Distance(Hero->Position(), At("gate from the court")), 5) << "she is home by the road from the court";
    EXPECT_TRUE(Hero->IsActiveSelf());
    Shoot("home");
}

}  // namespace
}  // namespace vh::test
