#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/main.h"
#include "engine/render/camera.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {

/// Ada in the village's first area against the real local server, for the windows that its people open.
struct VillageWindows : testing::Test {
    /// She holds `grant` and stands `at`; `beforeServing` may write more rows. Ready once she holds her `apples`.
    VillageWindows(const server::Grant& grant, Vec3 at, std::uint32_t apples, std::string shotPrefix,
                   const std::function<void(TestServer&)>& beforeServing = {})
        : ShotPrefix(std::move(shotPrefix)) {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada");
        Server.Grant("Ada", grant);
        if (beforeServing) beforeServing(Server);
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area1");
        EXPECT_TRUE(Game.RunUntil(Main::RequiredAssetsLoaded));
        Game.LoadScene("Assets/Scenes/area1");
        Ada = Game.Make(fmt::format(
                            R"(<Object name="Ada" extends="Local Player" position="{} {} {}"><DirectStart/></Object>)",
                            at.x, at.y, at.z))
                  ->Require<PlayerStatsEquips>();
        EXPECT_TRUE(
            Game.WaitUntil([&] { return NetworkService::IsPrimaryConnected() && Ada->NumItems("apple") == apples; }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Ada->TheObject());
        Game.RunSeconds(1);
    }
    ~VillageWindows() override { unsetenv("VORUNHALE_PASSWORD"); }

    /// Speaks to whoever stands within reach, then takes the responses in turn.
    void Talk(std::initializer_list<std::string_view> responses) {
        Game.Tap(Control::V);
        ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(NPCChatBox::FindOpen()); }, 2));
        for (const std::string_view response : responses) {
            Game.RunSeconds(2.5);
            Game.Click(response);
        }
    }
    /// The window of that name under the heads-up display, once it has started.
    template <class Window>
    Ref<Window> Opened(std::string_view name) {
        Ref<Window> window;
        EXPECT_TRUE(Game.RunUntil([&] {
            const Ref<Object> made = MainUI::TheMainUI()->TheObject()->Child(name);
            window = made ? made->Get<Window>() : nullptr;
            return window && window->HasStarted();
        }));
        Game.RunSeconds(0.6);
        return window;
    }
    /// Whether her coins and items are those of her stored row.
    bool ShowsStoredRow() { return Server.ShowsStoredRow(*Ada); }
    void Shoot(const std::string& name) {
        Game.RunFrames(2);
        Game.Screenshot(BuildFolder() / (ShotPrefix + "_" + name + ".png"));
    }

    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
    std::string ShotPrefix;
};

}  // namespace vh::test
