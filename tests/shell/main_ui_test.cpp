/*
 * Exercises the main interface and what appears on it: alerts, room messages, tool tips, screen
 * colours and notification cards. The fixture makes a network service, the interface and the
 * heads-up display as its child. Tests then call these or dispatch messages through the service,
 * let time pass, and look up the resulting objects by name, since many of them appear and vanish
 * by themselves.
 */
#include "shell/hud/main_ui.h"

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "session/network_service.h"
#include "shell/hud/notification.h"
#include "shell/hud/player_ui_handler.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// The main interface with the heads-up display, as the local player makes them.
class MainUITest : public testing::Test {
protected:
    MainUITest() {
        Service = Game.Make(R"(<Object name="Ada"><NetworkService/></Object>)")->Require<NetworkService>();
        Root = Instantiate("Main UI")->Require<MainUI>();
        HUD = Instantiate("Player HUD", Placement(Root->TheObject()))->Require<PlayerUIHandler>();
        Game.RunFrames();
    }
    // Gathers the text of each active object with this name. Inactive ones are left out, so a test
    // that expects one entry also proves that no second one is visible.
    static std::vector<std::string> Shown(std::string_view name) {
        std::vector<std::string> texts;
        for (const Ref<Object>& object : Object::FindAllNamed(name)) {
            if (object->IsActive()) texts.push_back(object->FindInChildren<Label>()->ShownText());
        }
        return texts;
    }

    TestGame Game;
    Ref<NetworkService> Service;
    Ref<MainUI> Root;
    Ref<PlayerUIHandler> HUD;
};

TEST_F(MainUITest, ThereIsOnlyOne) {
    EXPECT_EQ(MainUI::TheMainUI(), Root);
    // The error is expected from the second interface, and the first must stay the registered one.
    const ExpectedError second("only ever be one instance of the MainUI");
    Instantiate("Main UI");
    Game.RunFrames();
    EXPECT_EQ(MainUI::TheMainUI(), Root);
}

TEST_F(MainUITest, ANewAlertReplacesTheOldAndEachLastsFourSeconds) {
    // Both alerts are made before a frame runs, one from separate colour components and one from a
    // Color, and only the later survives.
    HUD->CreateAlert("You can't do that.", 1, 0, 0, 1);
    PlayerUIHandler::CreateAlert("Saved.", Colors::White);
    Game.RunFrames();
    EXPECT_THAT(Shown("AlertText"), testing::ElementsAre("Saved."));
    EXPECT_EQ(Object::Find("AlertText")->FindInChildren<Label>()->Tint, Colors::White);
    // Still inside the four seconds; the 0.2 seconds further down bring the total to about 4.1.
    Game.RunSeconds(3.9);
    EXPECT_TRUE(Object::Find("AlertText"));
    Game.RunSeconds(0.2);
    EXPECT_FALSE(Object::Find("AlertText"));
}

TEST_F(MainUITest, RoomMessagesShowTheAdminTextAndAnnounceEncyclopediaEntries) {
    Service->Dispatch(Message("adminMsg", std::string("The <b>server</b> restarts soon.")));
    Service->Dispatch(Message("voruEnemy", std::string("crab")));
    Game.RunFrames();
    EXPECT_TRUE(Game.SeesText("The <b>server</b> restarts soon.")) << "shown as it stands";
    EXPECT_TRUE(Game.SeesText("new Vorupedia Entry: crab"));
    Game.RunSeconds(22.1);
    EXPECT_FALSE(Game.SeesText("restarts soon"));
}

TEST_F(MainUITest, ANewToolTipReplacesTheOldAndFitsItsWords) {
    Root->ShowToolTip("Health", 300, 200);
    Root->ShowToolTip("Experience to the next level", 400, 200);
    Game.RunFrames();
    ASSERT_THAT(Shown("ToolTip(Clone)"), testing::ElementsAre("Experience to the next level"));
    const Ref<Object> tip = Object::Find("ToolTip(Clone)");
    const Ref<Label> words = tip->FindInChildren<Label>();
    // The box is as large as its text on a single line plus 10, so a longer text widens the tip
    // instead of wrapping.
    EXPECT_EQ(tip->Require<UiRect>()->Size(), words->UnwrappedSize() + 10.0f);
    Root->RemoveToolTip();
    Game.RunFrames();
    EXPECT_FALSE(Object::Find("ToolTip(Clone)"));
}

TEST_F(MainUITest, AFlashFadesByItselfAndAScreenColourWaitsForItsOwner) {
    Root->FlashScreenColor({1, 1, 1, 0.5f}, 0.5f);
    const Ref<Object> flash = Object::Find("screen flash");
    EXPECT_FALSE(flash->Require<UiImage>()->CatchesPointer);
    // Half a second is 30 frames, so after 29 of them one thirtieth of the starting alpha of 0.5
    // is left.
    Game.RunFrames(29);
    EXPECT_NEAR(flash->Require<UiImage>()->Tint.a, 0.5f / 30, 1e-4);
    Game.RunFrames(2);
    EXPECT_FALSE(flash);

    int faded = 0;
    // This one fades the other way, from clear to opaque, and catches the pointer from the start,
    // even while it can't be seen yet. Its callback runs once when the fade is over, and the image
    // then stays until someone destroys it.
    const Ref<UiImage> black = Root->CreateScreenColor(Colors::Black, true, {TheRun(), [&] { ++faded; }});
    EXPECT_EQ(black->Tint.a, 0);
    EXPECT_TRUE(black->CatchesPointer);
    Game.RunSeconds(2.1);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(black->Tint.a, 1);
    Game.RunSeconds(5);
    EXPECT_TRUE(black);
}

TEST_F(MainUITest, CardsStandBelowTheCardsAlive) {
    const auto card = [&] {
        const Ref<Notification> made =
            Instantiate("Notification Card", Placement(Root->TheObject()))->Require<Notification>();
        made->Init("Vendor Item Sold", "Someone bought your crab shell.", {});
        return made;
    };
    const Ref<Notification> first = card();
    // The gap makes the first card expire five seconds before the other two.
    Game.RunSeconds(5);
    const Ref<Notification> second = card(), third = card();
    Game.RunFrames();
    const float height = first->Require<UiRect>()->Height();
    const float top = first->Require<UiRect>()->AnchoredPosition().y;
    // A card stands two card heights lower for each card alive when it is made: the second at 2 *
    // 1, the third at 2 * 2 heights below the first.
    EXPECT_EQ(second->Require<UiRect>()->AnchoredPosition().y, top - 2 * height);
    EXPECT_EQ(third->Require<UiRect>()->AnchoredPosition().y, top - 4 * height);
    Game.RunSeconds(5);
    EXPECT_FALSE(first);
    // The first card is gone, so two are counted and the fourth gets 2 * 2 = 4 heights, the same
    // height as the third. The number of living cards decides, not which places are taken.
    const Ref<Notification> fourth = card();
    Game.RunFrames();
    EXPECT_EQ(fourth->Require<UiRect>()->AnchoredPosition().y, top - 4 * height) << "two cards are alive";
    EXPECT_EQ(Notification::AllNotifications().size(), 3);
}

}  // namespace
}  // namespace vh::test
