/*
 * Runs the visual effect components in a small game and checks what they leave on the sprite
 * renderers and layers. The fixture makes a scene and a camera; the tests build objects from
 * markup, change one thing, let frames or physics steps pass, and read the result. A second
 * fixture builds on the first and adds a test server, so that pictures travel the whole way from a
 * stored PNG to the banner's sprite. Effects act during frames or steps, so most checks have to
 * come after a run.
 */
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "support/test_game.h"
#include "support/test_server.h"
#include "world/effects/modify_hue.h"
#include "world/effects/normal_flipper.h"
#include "world/effects/overlayer.h"
#include "world/effects/shadow_object.h"
#include "world/effects/url_to_material.h"

namespace vh::test {
namespace {

/// A stage in front of a camera.
struct Effects : testing::Test {
    Effects() {
        Game.AddContent(R"(<Scene name="Stage"/>)");
        Game.LoadScene("Stage");
        Game.Make(R"(<Object name="camera" position="0 1 0"><Camera Size="6"/></Object>)");
        Game.RunFrames(2);
    }
    // The quality level is static and outlives the game, so a test that lowers it must not pass it
    // on to the next one.
    ~Effects() override { Rendering::SetQualityLevel(4); }

    TestGame Game;
};

TEST_F(Effects, AHueShiftTurnsTheColoursAndZeroRestoresTheDrawingExactly) {
    const auto pot = Game.Make(R"(<Object name="pot"><SpriteRenderer Sprite="barrel" Hue="0.1"/></Object>)");
    const auto drawing = pot->Get<SpriteRenderer>();
    const auto hue = pot->Add<ModifyHue>();
    // The hue is given in hundredths and replaces the drawing's own: 50 gives 0.5, not 0.1 + 0.5 =
    // 0.6.
    hue->SetHue(50);
    EXPECT_FLOAT_EQ(drawing->Hue, 0.5f);
    hue->SetHue(0);
    // This comparison is exact where the one above allows rounding, so the first hue has to be
    // remembered, not worked back from the shifted one.
    EXPECT_EQ(drawing->Hue, 0.1f);
    hue->SetHue(25);
    // Removed while still shifted to 0.25, so the component itself has to put 0.1 back on its way
    // out.
    pot->Get<ModifyHue>()->DestroyComponent();
    Game.RunFrames(1);
    EXPECT_EQ(drawing->Hue, 0.1f) << "It leaves the drawing as it found it.";
}

TEST_F(Effects, AFigureSeenFromBehindFlipsItsNormalsAndKeepsItsHue) {
    const auto figure = Game.Make(R"(<Object name="figure"><NormalFlipper Excluded="@shadow"/>
        <Object name="shirt"><SpriteRenderer Sprite="crate"/><ModifyHue Hue="30"/></Object>
        <Object name="shadow"><SpriteRenderer Sprite="rock"/></Object></Object>)");
    Game.RunFrames(1);
    const auto flipper = figure->Get<NormalFlipper>();
    const auto shirt = figure->Child("shirt")->Get<SpriteRenderer>();
    const auto shadow = figure->Child("shadow")->Get<SpriteRenderer>();
    // Of the two drawings below the figure the flipper holds just the shirt's, since "@shadow"
    // names the other as excluded.
    EXPECT_EQ(flipper->AllRenderersProps.size(), 1u);
    // The yaws close in on both edges of the flipped range: 65 is still unflipped and 66 flipped,
    // 234 is still flipped and 235 no longer. -90 is the same turn as 270 and so lies outside it.
    // The first entry names its type so that the others can be bare braces.
    for (const auto& [yaw, flip] : {std::pair{180.0f, -1.0f},
                                    {0.0f, 1.0f},
                                    {65.0f, 1.0f},
                                    {66.0f, -1.0f},
                                    {235.0f, 1.0f},
                                    {234.0f, -1.0f},
                                    {-90.0f, 1.0f}}) {
        figure->SetAngles({0, yaw, 0});
        Game.RunFrames(1);
        EXPECT_EQ(flipper->FlipScaleZ(), flip) << yaw;
        EXPECT_EQ(flipper->FlipOf(*shirt), flip) << yaw;
        EXPECT_EQ(flipper->FlipOf(*shadow), 1) << "Excluded.";
        EXPECT_FLOAT_EQ(shirt->Hue, 0.3f) << "The item's hue survives a turn.";
    }
}

TEST_F(Effects, AFigureBehindSomethingLargerIsDrawnInFront) {
    // Her drawings hang below her and name no layer, as a figure's do; a part on a layer of its own keeps it.
    const auto ada = Game.Make(R"(<Object name="Ada" position="-6 0.5 2">
        <BoxCollider Size="0.6 1 0.4"/><Overlayer/><Object name="arm"><SpriteRenderer Sprite="rock"/></Object>
        <Object name="splash" layer="Water"/></Object>)");
    // This moves her own object alone; the arm stays on Default, which is the layer it must get
    // back in the table below.
    ada->SetLayer("Players");
    Game.Make(R"(<Object name="house" position="0 1 0"><SpriteRenderer Sprite="village house"/>
        <BoxCollider Size="3 2 1"/></Object>)");
    Game.Make(R"(<Object name="post" position="6 0.5 0"><SpriteRenderer Sprite="lamp post"/>
        <BoxCollider Size="0.3 1 0.3"/></Object>)");
    Game.RunFrames(3);
    auto layer = [&] { return Layers::Name(ada->Layer()); };
    auto partLayer = [&](std::string_view part) { return Layers::Name(ada->Child(part)->Layer()); };
    // At 0 she stands behind the house, 3 by 2 against her 0.6 by 1, and both she and her arm go
    // to the overlay layer. At -6 nothing covers her, and at 6 the post is just 0.3 wide, too
    // small to count. The covered row comes first, so the next one also proves that the old layers
    // return.
    for (const auto& [x, shown, arm] : {std::tuple{0.0f, "FrontOverlay_Players", "FrontOverlay_Players"},
                                        {-6.0f, "Players", "Default"},
                                        {6.0f, "Players", "Default"}}) {
        ada->SetPosition({x, 0.5f, 2});
        Game.RunSteps(2);
        EXPECT_EQ(layer(), shown) << x;
        EXPECT_EQ(partLayer("arm"), arm) << x;
        EXPECT_EQ(partLayer("splash"), "Water") << x;
    }
    ada->SetPosition({0, 0.5f, 2});
    Game.RunSteps(2);
    // She is covered again by now, so the change back to Players can come from nothing but the
    // house being switched off.
    Object::Find("house")->SetActive(false);
    Game.RunSteps(1);
    EXPECT_EQ(layer(), "Players") << "What is switched off hides nothing.";

    Rendering::SetQualityLevel(0);
    Game.RunFrames(1);
    // At the lowest quality the component removes itself instead of idling.
    EXPECT_FALSE(ada->Get<Overlayer>());
}

TEST_F(Effects, ShadowsFollowTheObjectsSettingsButForItsExclusions) {
    // The wheel asks to cast shadows itself, so the check below shows that an exclusion turns
    // casting off and does not merely leave the drawing alone. The driver has a ShadowObject of
    // his own, which shields him from the cart's settings: he casts none, yet still receives.
    const auto cart = Game.Make(R"(<Object name="cart"><SpriteRenderer Sprite="crate"/>
        <ShadowObject CastShadows="true" ReceiveShadows="false" ExcludedCasters="@wheel"/>
        <Object name="wheel"><SpriteRenderer Sprite="rock" CastShadows="true"/></Object>
        <Object name="driver"><SpriteRenderer Sprite="rock"/><ShadowObject CastShadows="false"/></Object></Object>)");
    Game.RunFrames(1);
    EXPECT_TRUE(cart->Get<SpriteRenderer>()->CastShadows);
    EXPECT_FALSE(cart->Get<SpriteRenderer>()->ReceiveShadows);
    EXPECT_FALSE(cart->Child("wheel")->Get<SpriteRenderer>()->CastShadows);
    EXPECT_FALSE(cart->Child("driver")->Get<SpriteRenderer>()->CastShadows);
    EXPECT_TRUE(cart->Child("driver")->Get<SpriteRenderer>()->ReceiveShadows) << "Left to its own settings.";
}

/// A banner that shows guilds' flags from the game's web service.
struct WebPictures : Effects {
    WebPictures() {
        Server.Serve(Game);
        for (const auto& [guild, colour] : {std::pair{"Reds", Colors::Red}, {"Blues", Colors::Blue}}) {
            AddFlag(guild, Image(40, 20, Pixel::From(colour)).EncodePng());
        }
        Banner = Game.Make(R"(<Object name="banner"><SpriteRenderer Sprite="crate"/><URLToMaterial/></Object>)");
        Game.RunFrames(1);
        Loader = Banner->Get<URLToMaterial>();
    }
    // Opens a row for the guild first and then stores the picture under the same name, which is
    // the name the address asks for.
    void AddFlag(const std::string& guild, const std::vector<std::uint8_t>& png) {
        Server.Run([&](server::World& world) { world.Rows.Open("Guilds", guild).Set("m", std::string("Zed")); });
        Server.WriteRow("private/GuildFlags", guild, {{"png", Bytes(png.begin(), png.end())}});
    }
    static std::string Flag(const std::string& guild) { return "/GuildFlag?g=" + guild; }
    /// The colour in the middle of what the banner shows, or none while it shows its own sprite.
    std::optional<Pixel> Shown() const {
        // Reads one pixel, which is enough because the test pictures are of a single colour: for
        // 40 by 20 it is the one at 20, 10.
        const auto drawing = Banner->Get<SpriteRenderer>();
        if (!drawing->Sprite || drawing->Sprite->Name() == "crate") return std::nullopt;
        const Image& picture = drawing->Sprite->Sheet().Picture();
        return picture.At(picture.Width() / 2, picture.Height() / 2);
    }
    // A request that failed is done as well, so this tells that the loader has finished and
    // Shown() tells with what result.
    bool Settled() {
        return Game.WaitUntil([&] { return Loader->RequestDone; });
    }

    TestServer Server;
    Ref<Object> Banner;
    Ref<URLToMaterial> Loader;
};

TEST_F(WebPictures, OnlyTheLastAskedPictureIsShownAndAFailedOneChangesNothing) {
    Loader->SetImage_url(Flag("Reds"));
    Loader->SetImage_url(Flag("Blues"));
    ASSERT_TRUE(Settled());
    // Leaves time for a late answer to the first request, which would turn the banner red if it
    // were still accepted.
    Game.RunSeconds(0.5);
    EXPECT_EQ(Shown(), Pixel::From(Colors::Blue));

    // One pixel wider than the limit and just 2 high, so that the width alone is the reason to
    // refuse it. It is red, so it would show if it were let through.
    AddFlag("Giants", Image(Image::MaxOutsideSide + 1, 2, Pixel::From(Colors::Red)).EncodePng());
    // An unknown address, a picture that is too large and a guild without a flag: after any of
    // them the blue flag from before must still be there.
    for (const char* broken : {"/NoSuchPlace", "/GuildFlag?g=Giants", "/GuildFlag?g=Nobody"}) {
        Loader->SetImage_url(broken);
        ASSERT_TRUE(Settled()) << broken;
        EXPECT_EQ(Shown(), Pixel::From(Colors::Blue)) << broken;
    }
}

}  // namespace
}  // namespace vh::test
