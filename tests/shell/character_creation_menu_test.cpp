/*
 * Opens the character creation window in its two forms, free for a new character and paid when
 * Init gets true, and steps through the looks with the arrow methods. After the steps, the tests
 * compare the selected index with the last one allowed and check whether the arrow for a further
 * step is still active.
 */
#include "shell/character/character_creation_menu.h"

#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

struct CharacterCreation : testing::Test {
    Ref<CharacterCreationMenu> Open(bool walletVersion) {
        // Init has to follow the making directly, before a frame runs: a window that starts
        // without it raises an error, as the last test shows.
        const auto menu = Game.Make(R"(<Object extends="CharacterCreationMenu"/>)")->Get<CharacterCreationMenu>();
        menu->Init(walletVersion);
        Game.RunFrames();
        return menu;
    }
    static bool Shows(const Ref<CharacterCreationMenu>& menu, std::string_view row, std::string_view arrow) {
        // An arrow that doesn't exist counts as hidden, just like an inactive one.
        const auto button = menu->TheObject()->FindDeepChild(row)->Child(arrow);
        return button && button->IsActiveSelf();
    }

    TestGame Game;
};

TEST_F(CharacterCreation, ANewCharacterIsOfferedNoPaidLooks) {
    const auto menu = Open(false);
    // Twenty steps are more than there are free colours, so the surplus ones show that the
    // selection stays at the end instead of wrapping round.
    for (int step = 0; step < 20; ++step) menu->GoHairColorRight();
    EXPECT_EQ(menu->SelectedHairColor(), 4) << "white is the last free colour";
    EXPECT_FALSE(Shows(menu, "hair colour", "right"));
    for (int step = 0; step < 20; ++step) menu->GoHairRight();
    EXPECT_EQ(menu->SelectedHairStyle(), 15);
    EXPECT_FALSE(Shows(menu, "hair", "right"));
    EXPECT_TRUE(Shows(menu, "hair", "left"));
    EXPECT_FALSE(menu->TheObject()->FindDeepChild("close button")) << "only the paid change can be closed";
}

TEST_F(CharacterCreation, ThePaidChangeOffersEveryLook) {
    const auto menu = Open(true);
    // Colour 7 lies beyond the free limit of 4, and one step takes it to 8, where the arrow
    // disappears.
    menu->SetSelectedHairColor(7);
    EXPECT_TRUE(Shows(menu, "hair colour", "right"));
    menu->GoHairColorRight();
    EXPECT_EQ(menu->SelectedHairColor(), 8);
    EXPECT_FALSE(Shows(menu, "hair colour", "right"));
    menu->SetSelectedHairStyle(15);
    menu->GoHairRight();
    EXPECT_EQ(menu->SelectedHairStyle(), 16);
    EXPECT_FALSE(Shows(menu, "class", "left") || Shows(menu, "class", "right")) << "the class stays";
}

TEST_F(CharacterCreation, TheClassArrowsStopAtBothEnds) {
    const auto menu = Open(false);
    EXPECT_FALSE(Shows(menu, "class", "left"));
    for (int step = 0; step < 4; ++step) menu->GoClassRight();
    EXPECT_EQ(menu->SelectedClass(), 4);
    EXPECT_FALSE(Shows(menu, "class", "right"));
    const auto text = [&](std::string_view label) {
        return menu->TheObject()->FindDeepChild(label)->Get<Label>()->Text();
    };
    // The label holds one choice per line, with the class on the first.
    EXPECT_EQ(Split(text("choices"), '\n').front(), "whipmaster");
    EXPECT_TRUE(Contains(text("class description"), "Striking with the tip of the whip"));
}

TEST_F(CharacterCreation, BeardsAreNamedWithoutTheirKind) {
    EXPECT_EQ(CharacterCreationMenu::BeardText(8), "thin ");
    EXPECT_EQ(CharacterCreationMenu::BeardText(3), "chin curtain ");
    EXPECT_EQ(CharacterCreationMenu::BeardText(0), "none");
}

TEST_F(CharacterCreation, AWindowWithoutInitRefusesToStart) {
    const ExpectedError refusal("Init should be called immediately");
    Game.Make(R"(<Object extends="CharacterCreationMenu"/>)");
    Game.RunFrames();
}

}  // namespace
}  // namespace vh::test
