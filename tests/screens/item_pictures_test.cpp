/*
 * Dresses twelve remote players, six outfits seen from the front and again from behind, and checks
 * in one rendered frame that clothes were drawn on each. Two nested loops build a grid of figures
 * and keep a reference to each, then a few frames are run and the picture is read back. The check
 * compares a handful of points on each body with the background colour, so it proves that
 * something covers them, not that the right item does.
 */
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "player/looks/player_front_back_controller.h"
#include "player/stats/player_stats_equips.h"
#include "support/pixels.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using Facing = PlayerFrontBackController::FacingDirection;

// Every set of clothes and a weapon of each class, worn from the front and from behind; the picture is kept for
// looking at.
TEST(ItemPictures, WornSetsDressEveryPartOfTheDoll) {
    TestGame game;
    AllStats::LoadNow();
    // Must stay equal to the camera's Background below, since a point counts as bare when its
    // pixel has exactly this colour.
    const Color sky{0.2f, 0.25f, 0.3f, 1};
    game.Make(R"(<Object name="camera" position="0 0.05 0"><Camera Size="2.3" Background="0.2 0.25 0.3 1"/><Main/>
        </Object>)");
    ASSERT_TRUE(game.RunUntil(Main::RequiredAssetsLoaded));

    struct Set {
        const char *Helmet, *Shirt, *Pants, *Boots, *Weapon, *Weapon2, *Accessory;
    };
    const Set sets[] = {
        {"knight helmet", "knight armor", "knight greaves", "knight boots", "knight sword", "knight shield",
         "hero cape"},
        {"ranger hood", "ranger tunic", "ranger pants", "ranger boots", "crow bow", "none", "feather charm"},
        {"wizard hat", "wizard robe", "wizard pants", "wizard slippers", "moon staff", "none", "moon pendant"},
        {"baseball helmet", "baseball jersey", "baseball pants", "sport cleats", "baseball bat", "none", "red scarf"},
        {"tinker goggles", "tinker coat", "leather pants", "leather boots", "clockwork rifle", "none", "crab charm"},
        {"banana mask", "banana suit", "linen pants", "sandals", "serpent whip", "none", "none"},
    };
    std::vector<Ref<PlayerStatsEquips>> players;
    for (const Facing turn : {Facing::Front, Facing::Back}) {
        // Restarts for each row; six steps of 1.28 from -3.2 put the last figure at 3.2, so a row
        // is centred on the camera.
        float x = -3.2f;
        for (const Set& set : sets) {
            const Ref<PlayerStatsEquips> player =
                game.Make(R"(<Object name="Someone" extends="Remote Player"/>)")->Require<PlayerStatsEquips>();
            player->SetPosition(x, turn == Facing::Front ? 0.3f : -2.05f, 0);
            x += 1.28f;
            player->SetHelmet(set.Helmet);
            player->SetShirt(set.Shirt);
            player->SetPants(set.Pants);
            player->SetBoots(set.Boots);
            player->SetWeapon(set.Weapon);
            player->SetWeapon2(set.Weapon2);
            player->SetAccessory(set.Accessory);
            player->Require<PlayerFrontBackController>()->SetFacingDir(turn);
            players.push_back(player);
        }
    }
    game.RunFrames(3);
    const Image picture = game.Picture();
    game.Screenshot(BuildFolder() / "items_worn.png");
    for (const Ref<PlayerStatsEquips>& player : players) {
        // Offsets from the figure's own position, from the head down to the feet.
        for (const Vec3 part : {Vec3(0, 1.1f, 0), Vec3(0, 0.4f, 0), Vec3(0, 0.15f, 0), Vec3(0.02f, 0.02f, 0)}) {
            EXPECT_NE(PixelOf(picture, player->Position() + part), Pixel::From(sky))
                << player->Shirt() << " " << part.y;
        }
    }
}

}  // namespace
}  // namespace vh::test
