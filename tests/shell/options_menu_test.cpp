/*
 * Works the options window by clicks and direct calls and checks three things after each choice:
 * the stored preference, the effect on the game, and the button drawn yellow as the chosen one.
 * Default choices are stored by the absence of their key, so a fresh install needs no preferences.
 * The fixture supplies what the options act on, a camera with an inactive child, a network service
 * and the main interface, before it opens the window.
 */
#include "shell/options/options_menu.h"

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"
#include "world/sound/carry_over_music_loop.h"

namespace vh::test {
namespace {

// Chosen compares tints with ==, so these are the exact fractions 235/255 and 4/255.
constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};

class OptionsMenuTest : public testing::Test {
protected:
    OptionsMenuTest() {
        // The inactive child is the camera that the see-through choice switches on.
        Game.Make(R"(<Object name="camera"><Camera Size="5"/><Object name="front" active="false"/></Object>)");
        Game.Make(R"(<Object name="Ada"><NetworkService/></Object>)");
        Root = Instantiate("Main UI");
        Open();
    }
    void Open() {
        Options = Instantiate("OptionsMenu", Placement(Root))->Require<OptionsMenu>();
        Game.RunFrames();
    }
    /// The names of the buttons drawn yellow.
    std::vector<std::string> Chosen() const {
        std::vector<std::string> names;
        // The names come in the order of the object tree, so tests compare them with matchers that
        // ignore order.
        for (const Ref<Button>& button : Options->FindAllInChildren<Button>()) {
            if (button->Require<UiImage>()->Tint == Yellow) names.push_back(button->Name());
        }
        return names;
    }

    TestGame Game;
    Ref<Object> Root;
    Ref<OptionsMenu> Options;
};

TEST_F(OptionsMenuTest, AFreshInstallShowsTheDefaults) {
    EXPECT_THAT(Chosen(),
                testing::UnorderedElementsAre("high", "sound on", "chat shown", "from everyone", "trades shown",
                                              "see through off", "name tags off", "pieces on"))
        << "the engine starts at quality 3";
    EXPECT_EQ(Options->FindInChildren<Slider>()->Value(), 5) << "the camera's size";
}

TEST_F(OptionsMenuTest, QualityIsClampedAndAnnouncedOnlyWhenItChanges) {
    std::vector<int> announced;
    OptionsMenu::QualityChangedDispatcher->Add(TheRun(), [&](int level) { announced.push_back(level); });
    // From 3, asking for 7 is cut to 4 and announced; 4 again changes nothing and stays silent; -1
    // is cut to 0; 1 is taken as it is. That leaves three announcements.
    for (const int asked : {7, 4, -1, 1}) Options->SetQuality(asked);
    EXPECT_THAT(announced, testing::ElementsAre(4, 0, 1));
    EXPECT_EQ(Rendering::Shader(), ShaderQuality::Low) << "the main interface follows";
    EXPECT_THAT(Chosen(), testing::Contains("low"));
}

TEST_F(OptionsMenuTest, ChoicesAreStoredAsTheTableSays) {
    int nameTagChanges = 0;
    OptionsMenu::NameTagsChangedDispatcher->Add(TheRun(), [&] { ++nameTagChanges; });
    Game.Click("OptionsMenu/body/rows/name tags/choices/name tags on");
    Game.Click("trades ignored");
    Game.Click("see through on");
    Game.Click("pieces off");
    Game.Click("music off");
    EXPECT_EQ(Preferences::Int("name tags"), 1);
    EXPECT_EQ(nameTagChanges, 1);
    EXPECT_EQ(Preferences::Int("ignore trades"), 1);
    EXPECT_EQ(Preferences::Int("transparency"), 1);
    EXPECT_TRUE(Object::Find("front")) << "the transparency camera is on";
    EXPECT_EQ(Preferences::Int("enemy parts off"), 1);
    // The audio key has three states: absent means everything is on, 1 means no music while the
    // volume stays at 1, and 2 means no sound at all with a volume of 0.
    EXPECT_EQ(Preferences::Int("audio"), 1);
    EXPECT_FALSE(CarryOverMusicLoop::MusicOn());
    EXPECT_EQ(Audio::Volume(), 1);

    // Choosing a default again removes its key instead of storing 0. Sound off is not a default,
    // so the audio key remains.
    for (const char* button : {"name tags off", "trades shown", "see through off", "pieces on", "sound off"}) {
        Game.Click(button);
    }
    for (const char* key : {"name tags", "ignore trades", "transparency", "enemy parts off"}) {
        EXPECT_FALSE(Preferences::Has(key)) << key;
    }
    EXPECT_EQ(Preferences::Int("audio"), 2);
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_THAT(Chosen(), testing::IsSupersetOf({"sound off", "name tags off", "trades shown", "pieces on"}));
    Game.Click("sound on");
    EXPECT_FALSE(Preferences::Has("audio"));
    EXPECT_TRUE(CarryOverMusicLoop::MusicOn());
}

TEST_F(OptionsMenuTest, PrivateMessagesAreBlockedWithinTheirLevels) {
    {
        // The click stores the choice and then tries to tell the room, which fails without a
        // connection. The block ends the expectation, so that it doesn't cover the calls below.
        const ExpectedError offline("Cannot send data while disconnected.");
        Game.Click("from nobody");
    }
    EXPECT_EQ(Preferences::Int("PMs"), 2) << "stored, though there was no room to tell";
    // Level 3 is out of range, and it must be refused before anything is stored: the 2 from the
    // click is still there.
    EXPECT_THROW(Options->SetBlockFriendsLevel(3), GameError);
    EXPECT_EQ(Preferences::Int("PMs"), 2);
}

TEST_F(OptionsMenuTest, TheZoomIsRememberedForTheRunAndTheWindowGoesWithTheScene) {
    // Until the player moves the slider, the level is a fixed 4.5, whatever the size of the
    // camera, which is 5 here.
    EXPECT_EQ(OptionsMenu::ZoomLevel(), 4.5f);
    EXPECT_FALSE(OptionsMenu::ZoomLevelWasManuallySet());
    // The long pull to the left ends at 3, and the camera takes on the same value as the
    // remembered level.
    Game.Drag("zoom/choices/slider", {-400, 0});
    EXPECT_TRUE(OptionsMenu::ZoomLevelWasManuallySet());
    EXPECT_EQ(OptionsMenu::ZoomLevel(), 3);
    EXPECT_EQ(Camera::Main()->Size, 3);

    // The new scene brings its own camera. The zoom belongs to the run, but the window must not
    // outlive the scene in which it was opened.
    Game.AddContent(R"(<Scene name="Elsewhere"><Object name="camera"><Camera/></Object></Scene>)");
    Game.LoadScene("Elsewhere");
    Game.RunFrames();
    EXPECT_FALSE(Options);
}

}  // namespace
}  // namespace vh::test
