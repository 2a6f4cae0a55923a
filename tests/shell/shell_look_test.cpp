/*
 * Builds the interface by hand from its templates, without a server, and leaves pictures of it in
 * the build folder. The first test fills the display with sample values and goes on to the touch
 * controls and two windows, removing the confirmation, the touch controls and each window once its
 * picture is taken. The second measures the screen rectangles of the chat box and the touch
 * controls and fails where they meet. Both start a new game for each size, so nothing carries
 * over.
 */
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/notification.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/confirmation_menu.h"
#include "shell/touch/mobile_ui.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// Pictures of the interface at the three screen sizes that it must suit, for people to look at.
TEST(ShellLook, TheDisplayAndItsWindowsAtEverySize) {
    for (const Vec2 size : {Vec2(960, 540), Vec2(1280, 720), Vec2(1920, 1080)}) {
        TestGame game;
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        game.Make(R"(<Object name="camera"><Camera Background="#5d7f4a"/></Object>)");
        const Ref<PlayerStatsEquips> player =
            game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/></Object>)")
                ->Require<PlayerStatsEquips>();
        // Ada has no PlayerUICreator here, so the root and the display under it are made by the
        // test.
        const Ref<MainUI> root = Instantiate("Main UI")->Require<MainUI>();
        const Ref<PlayerUIHandler> hud =
            Instantiate("Player HUD", Placement(root->TheObject()))->Require<PlayerUIHandler>();
        player->Level = 7;
        player->XP = 40;
        player->TotalMP = 30;
        player->SetMP(12);
        player->Coins = 12500;
        // The event is raised after the last value is set, so a listener that reads the player
        // then finds all of them.
        player->ChangedEventDispatcher.Raise();
        game.RunFrames();
        Instantiate("ConfirmationMenu", Placement(root->TheObject()))
            ->Require<ConfirmationMenu>()
            ->Init("Sell the iron sword for 1,250 coins?", [] {});
        Instantiate("Notification Card", Placement(root->TheObject()))
            ->Require<Notification>()
            ->Init("Vendor Item Sold", "Bram bought your crab shell for 40 coins.", {});
        hud->CreateAlert("Not enough room in your inventory.", 1, 0, 0, 1);
        game.RunSeconds(0.5);
        game.Screenshot(BuildFolder() / fmt::format("shell_hud_{}x{}.png", size.x, size.y));

        Object::Find("ConfirmationMenu")->DestroyObject();
        const Ref<MobileUI> touch = Instantiate("MobileUI", Placement(root->TheObject()))->Require<MobileUI>();
        game.RunFrames();
        player->SetWeapon("toy bow");
        touch->ToggleAdditional();
        touch->TheObject()->Child("extras/emotes")->SetActive(true);
        game.RunSeconds(0.5);
        game.Screenshot(BuildFolder() / fmt::format("shell_touch_{}x{}.png", size.x, size.y));
        touch->TheObject()->DestroyObject();

        for (const char* window : {"OptionsMenu", "MapMenu"}) {
            Instantiate(window, Placement(root->TheObject()));
            game.RunSeconds(0.5);
            // The string_view makes this compare the text; two const char pointers would compare
            // addresses.
            game.Hover(window == std::string_view("MapMenu") ? "marker 1" : "high");
            game.Screenshot(BuildFolder() / fmt::format("shell_{}_{}x{}.png", window, size.x, size.y));
            Object::Find(window)->DestroyObject();
        }
    }
}

// On a phone the chat box stands clear of every touch control, on a wide phone and on a 16:9 one.
TEST(ShellLook, OnAPhoneTheChatBoxLeavesTheTouchControlsFree) {
    for (const Vec2 size : {Vec2(844, 390), Vec2(1280, 720)}) {
        TestGame game;
        // Set before any interface is made, so that whatever asks during its creation already
        // finds a phone.
        SystemInfo::Facts().IsMobile = true;
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        game.Make(R"(<Object name="camera"><Camera Background="#5d7f4a"/></Object>)");
        game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/></Object>)");
        const Ref<Object> root = Instantiate("Main UI");
        const Ref<Object> touch = Instantiate("MobileUI", Placement(root));
        game.RunSeconds(0.5);
        const Rect chat = Object::Find("Chat Box")->Require<UiRect>()->ScreenRect();
        for (const char* control : {"move stick", "pick up", "interact", "health item", "mana item", "attack stick",
                                    "skill 1", "skill 2", "skill 3", "jump", "run", "more"}) {
            const Ref<Object> found = touch->Child(control);
            // Stops the test on a missing control, since the next check reads its rectangle
            // through this reference.
            ASSERT_TRUE(found) << control;
            // An empty intersection means that the two rectangles share no area. A failure here
            // does not stop the loop, so one run can name several controls.
            EXPECT_TRUE(chat.Intersection(found->Require<UiRect>()->ScreenRect()).IsEmpty())
                << control << " at " << size.x << "x" << size.y;
        }
        game.Screenshot(BuildFolder() / fmt::format("shell_phone_{}x{}.png", size.x, size.y));
    }
}

}  // namespace
}  // namespace vh::test
