/*
 * Renders five differently dressed players side by side with the real assets and checks that
 * something is drawn where their bodies should be. Stats and assets are loaded first, then the
 * looks are applied through the setters, and a few frames run before the picture is taken. The
 * check compares pixels with the background colour only, so whether the parts look right is left
 * to the saved image.
 */
#include "core/main.h"
#include "player/looks/player_front_back_controller.h"
#include "player/player_fixture.h"
#include "support/pixels.h"

namespace vh {
namespace {

using namespace VisualOnlyStat;
using Facing = PlayerFrontBackController::FacingDirection;

// Several players in the real drawings, from the front and from behind; the picture is kept for looking at.
TEST(PaperDollPicture, PlayersAreDrawnFromTheirParts) {
    test::TestGame game;
    AllStats::LoadNow();
    // Has to equal the camera's Background in the template below. If the two drift apart, empty
    // pixels differ from this colour as well and the test passes without any player being drawn.
    const Color sky{0.2f, 0.25f, 0.3f, 1};
    game.Make(
        R"(<Object name="camera" position="0 0.8 0"><Camera Size="1.4" Background="0.2 0.25 0.3 1"/><Main/></Object>)");
    // Stops the test here if the assets do not arrive, since the pixel checks would say nothing
    // without them.
    ASSERT_TRUE(game.RunUntil(Main::RequiredAssetsLoaded));

    // The five strings share one type, so a row with two of them swapped still compiles and merely
    // dresses the player wrongly.
    struct Look {
        HairType Hair;
        HairColorName Colour;
        SkinColor Skin;
        HeadType Head;
        BeardType Beard;
        const char *Helmet, *Shirt, *Pants, *Boots, *Weapon;
        Facing Turn;
    };
    const Look looks[] = {
        {HairType::Spiked, HairColorName::Brown, SkinColor::Light, HeadType::Basic, BeardType::None, "none", "none",
         "none", "none", "twig", Facing::Front},
        {HairType::Afro, HairColorName::Black, SkinColor::Dark, HeadType::Round, BeardType::Full_Beard, "none",
         "leather vest", "leather pants", "leather boots", "toy bow", Facing::Front},
        {HairType::PonyTail, HairColorName::Red, SkinColor::Tan, HeadType::Lips, BeardType::None, "wizard hat",
         "wizard robe_c30", "wizard pants", "wizard slippers", "toy wand", Facing::Front},
        {HairType::Mohawk, HairColorName::Blue, SkinColor::Light, HeadType::Basic, BeardType::Basic_Mustache,
         "iron helmet", "iron armor", "iron greaves", "iron boots", "vine whip", Facing::Front},
        {HairType::Curly, HairColorName::Blonde, SkinColor::Tan, HeadType::Basic, BeardType::None, "none",
         "linen shirt", "linen pants", "sandals", "toy gun", Facing::Back},
    };
    std::vector<Ref<PlayerStatsEquips>> players;
    // Steps of 1.2 from -2.4 put the five players at -2.4, -1.2, 0, 1.2 and 2.4, centred on the
    // camera.
    float x = -2.4f;
    for (const Look& look : looks) {
        const Ref<PlayerStatsEquips> player =
            game.Make(R"(<Object name="Someone" extends="Remote Player"/>)")->Require<PlayerStatsEquips>();
        player->SetPosition(x, 0, 0);
        x += 1.2f;
        player->SetHair(look.Hair);
        player->SetHairColor(look.Colour);
        player->SetSkinColor(look.Skin);
        player->SetHeadType(look.Head);
        player->SetBeard(look.Beard);
        player->SetHelmet(look.Helmet);
        player->SetShirt(look.Shirt);
        player->SetPants(look.Pants);
        player->SetBoots(look.Boots);
        player->SetWeapon(look.Weapon);
        player->Require<PlayerFrontBackController>()->SetFacingDir(look.Turn);
        players.push_back(player);
    }
    game.RunFrames(3);
    const Image picture = game.Picture();
    // Saved before the checks, so the image is there to look at when one of them fails.
    game.Screenshot(test::BuildFolder() / "paper_doll.png");
    for (const Ref<PlayerStatsEquips>& player : players) {
        // Three heights above the player's position are sampled, so a missing upper, middle or
        // lowest part is reported by itself.
        for (const Vec3 part : {Vec3(0, 0.95f, 0), Vec3(0, 0.35f, 0), Vec3(0, 0.08f, 0)}) {
            EXPECT_NE(test::PixelOf(picture, player->Position() + part), Pixel::From(sky))
                << EnumName(player->Hair()) << " at " << part.y;
        }
    }
}

}  // namespace
}  // namespace vh
