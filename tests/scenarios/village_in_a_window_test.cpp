#include <iostream>

#include "engine/base/numbers.h"
#include "engine/platform/real_time_loop.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "screens/chat/chat_handler.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"

// A new day in the village, in a real window: the script beside this file provides the display and plays the part of
// the player, with real key presses and clicks. The test tells it when each step may begin, on its standard output.
namespace vh::test {
namespace {

constexpr Resolution WindowSize{1280, 720};
constexpr double GivesUpAfter = 150;

/// A control's centre in window pixels from the top left, as the script's pointer counts them.
std::string PixelOf(const char* name) {
    const Ref<Object> control = Object::Find(name);
    if (!control || !control->IsActive()) return {};
    const Vec2 centre = control->Require<UiRect>()->ScreenRect().Center();
    return fmt::format("{} {}", RoundToEven(centre.x), RoundToEven(WindowSize.Height - centre.y));
}

/// Says what the script should do next, once.
class Prompter {
public:
    void Say(const std::string& step) {
        if (step == Said) return;
        std::cout << "next: " << step << std::endl;
        Said = step;
    }

private:
    std::string Said;
};

TEST(VillageInAWindow, DISABLED_SignsInWalksJumpsAndTalks) {
    setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
    TestServer server;
    server.AddCharacter("Wren");
    Engine engine(TestGame::DefaultOptions());
    server.Serve();
    Window& window = Window::Open({.Title = "Vorunhale", .Size = WindowSize});
    Scenes::Load("Start");

    Prompter prompter;
    std::string lastField;
    int restingFrames = 0, standingFrames = 0;
    float startX = 0, highest = 0;
    std::optional<float> ground;
    bool greeted = false;
    TheRun()->Every(0, Time::FrameLength, [&] {
        server.RunSeconds(Time::FrameLength);
        const Ref<PlayerStatsEquips> wren = PlayerStatsEquips::Player1();
        if (!MainUI::TheMainUI() || !MainUI::TheMainUI()->IsActive() || !wren) {
            // The form slides in; it is clicked where it comes to rest.
            const std::string field = PixelOf("username");
            restingFrames = field == lastField ? restingFrames + 1 : 0;
            lastField = field;
            if (!field.empty() && restingFrames == Time::FramesPerSecond / 2) prompter.Say("sign in at " + field);
            return;
        }
        // A slow build may still be setting her down in the village: the walk begins once she has stood for a while.
        const Ref<BasicWalkMover> walker = wren->Get<BasicWalkMover>();
        if (startX == 0) {
            standingFrames = walker && walker->OnGround() ? standingFrames + 1 : 0;
            if (standingFrames < Time::FramesPerSecond / 2) return;
            startX = wren->Position().x;
        }
        // The height of the jump counts from where the walk began, once the player has come down to the ground.
        if (wren->Position().x > startX + 0.05f) {
            if (!ground) ground = wren->Position().y;
            highest = std::max(highest, wren->Position().y - *ground);
        }
        greeted = greeted || !server.Received("chat", "Wren").empty();
        prompter.Say("walk, jump and say hello");
        if (greeted && wren->Position().x > startX + 1) TheRun()->After(1, &Engine::Quit);
    });
    TheRun()->After(GivesUpAfter, &Engine::Quit);
    RunInRealTime(engine, window);

    EXPECT_GT(PlayerStatsEquips::Player1()->Position().x, startX + 1) << "Wren walked to the right";
    EXPECT_GT(highest, 0.5f) << "and jumped";
    const auto chat = server.Received("chat", "Wren");
    ASSERT_FALSE(chat.empty());
    EXPECT_EQ(chat.front().GetString(0), "Hello, Stillbrook!");
    EXPECT_TRUE(Object::FindOfType<ChatHandler>()->ChatMessages().back().ends_with("Hello, Stillbrook!"));
    EXPECT_EQ(NetworkService::PrimaryService()->RoomID(), "1");
    unsetenv("VORUNHALE_PASSWORD");
}

}  // namespace
}  // namespace vh::test
