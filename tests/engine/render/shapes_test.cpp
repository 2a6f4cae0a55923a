/*
 * Runs shapes that change over time or bend, checking a trail by its bounds and a spline and a
 * cloth by the colours drawn. The two-coloured picture shows which end of a shape is where.
 */
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/render/shapes/cloth.h"
#include "engine/render/shapes/spline_sprite.h"
#include "engine/render/shapes/trail_renderer.h"
#include "support/pixels.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

TEST(TrailRenderer, JoinsASuddenJumpAndFadesAway) {
    TestGame game;
    const auto trail =
        game.Make("<Object name='dash'><TrailRenderer Lifetime='0.5' Width='0'/></Object>")->Get<TrailRenderer>();
    game.RunSeconds(2);
    trail->Move({4, 0, 0});
    game.RunSeconds(0.25);
    // The jump is younger than the lifetime of 0.5 seconds, and a width of 0 adds nothing to the
    // bounds, so they measure exactly 4.
    EXPECT_EQ(trail->WorldBounds().Size().x, 4);
    trail->Emitting = false;
    game.RunSeconds(0.6);
    EXPECT_TRUE(trail->IsEmpty());
}

struct Shapes : testing::Test {
    Shapes() {
        Screen::Resize(320, 180);
        Game.Make("<Object><Camera Size='3' Background='black'/></Object>");
    }

    /// Red below and blue above.
    static Asset<Texture> Halves() {
        const auto texture = Texture::Create(40, 100, Colors::Red);
        texture->Fill({0, 50, 40, 50}, Colors::Blue);
        return texture;
    }
    Pixel At(float x, float y) { return PixelOf(Game.Picture(), {x, y, 0}); }

    TestGame Game;
};

TEST_F(Shapes, SplineSpriteRunsFromItsBottomToTheMovedPoint) {
    const auto whip = Game.Make("<Object><SplineSprite Points='0 0 0, 0 1 0'/></Object>")->Get<SplineSprite>();
    whip->Sprite = Sprite::Create(Halves());
    whip->Points[1].Position = {4, 0, 0};
    whip->SetScaleX(-1);
    // Mirrored, the strip runs from x 0 to -4 and changes colour at -2. It is 40 pixels or 0.4
    // wide, so y 0.3 is outside it, and nothing remains along the old upright line.
    EXPECT_THAT(At(-1, 0.1f), Shows(Colors::Red));
    EXPECT_THAT(At(-3, -0.1f), Shows(Colors::Blue));
    EXPECT_THAT(At(-3, 0.3f), Shows(Colors::Black));
    EXPECT_THAT(At(0, 0.8f), Shows(Colors::Black));
}

TEST_F(Shapes, ClothGivesWayToItsCapsulesAndFallsBack) {
    const auto cloth = Game.Make("<Object position='0 2 0'><Cloth Size='1 3' Wind='0'/></Object>")->Get<Cloth>();
    cloth->ShowPicture(Halves());
    const auto walker = Game.Make("<Object position='-2 -0.5 0'><CapsuleCollider/></Object>");
    cloth->Capsules = {walker->Get<CapsuleCollider>()};
    // A hundred steps of 0.02 bring the capsule from x -2 to 0, with a frame after each so that
    // the cloth is pushed along.
    for (int i = 0; i < 100; ++i) {
        walker->Move({0.02f, 0, 0});
        Game.RunFrames();
    }
    EXPECT_THAT(At(0, -0.6f), Shows(Colors::Black));
    // The cloth still lists this collider, so it must cope with one that is destroyed.
    walker->DestroyObject();
    Game.RunSeconds(6);
    EXPECT_THAT(At(0, -0.6f), Shows(Colors::Red));
    EXPECT_THAT(At(0, 1.5f), Shows(Colors::Blue));
}

}  // namespace
}  // namespace vh::test
