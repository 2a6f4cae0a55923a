/*
 * Builds small scenes, renders them and compares single pixels with the colours that blending,
 * sorting and lighting should give. The fixture holds one run and its main camera. Tests name a
 * point of the world, which is projected onto a freshly drawn picture, so a changed property shows
 * in the next check. Several tests also read the number of draw calls, which belongs to the latest
 * frame, and so they draw before they count. They compare counts with one another rather than with
 * fixed numbers, leaving room for whatever else a frame draws.
 */
#include <chrono>
#include <thread>

#include "engine/base/files.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_stack.h"
#include "support/paths.h"
#include "support/pixels.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using namespace Colors;

class Drawing : public testing::Test {
protected:
    // Members are initialised before this body runs, so the run and its camera already exist when
    // the screen takes its size.
    Drawing() { Screen::Resize(320, 180); }

    /// A square of side 1 standing on its pivot.
    static Ref<SpriteRenderer> Square(Color color, Vec3 position, Ref<Object> parent = {}) {
        const auto renderer = Object::Create("square", {position, {}, parent})->Add<SpriteRenderer>();
        // A hundred pixels make one unit, and the pivot is the middle of the bottom edge: a square
        // at x 2 covers x 1.5 to 2.5 and rises from its y to y + 1.
        renderer->Sprite = Sprite::Create(Texture::Create(100, 100, color), {0.5f, 0});
        return renderer;
    }

    /// Red on its left half, blue on its right.
    static Ref<SpriteRenderer> Halves() {
        const auto texture = Texture::Create(100, 100, Red);
        // The numbers are x, y, width and height, with rows counted from the bottom.
        texture->Fill({50, 0, 50, 100}, Blue);
        const auto renderer = Square(White, Vec3(0));
        renderer->ShowPicture(texture);
        return renderer;
    }

    // The box is 1 high and centred at y -0.5, so its top lies exactly at y 0.
    void AddGround() { Game.Make(R"(<Object><MeshRenderer Size="20 1 20" Center="0 -0.5 0"/></Object>)"); }
    // Draws a whole new picture at each call. Pass the z of the thing looked at, since points of
    // equal x and y but different depth can fall on different pixels.
    Pixel At(float x, float y, float z = 0) { return PixelOf(Game.Picture(), {x, y, z}); }

    TestGame Game;
    // Must stay below Game, which its initialiser uses. The opaque black background is why
    // uncovered points are expected to be Black.
    Ref<Camera> TheCamera = Game.Make(R"(<Object><Camera Size="3" Background="0 0 0 1"/></Object>)")->Get<Camera>();
};

TEST_F(Drawing, SpritesMirrorTurnAndTile) {
    const auto sprite = Halves();
    EXPECT_THAT(At(-0.25f, 0.5f), Shows(Red));
    sprite->SetAngles({0, 180, 0});
    EXPECT_THAT(At(-0.25f, 0.5f), Shows(Blue));
    // Mirroring undoes the half turn, so the picture reads from left to right again, which the
    // stripes below rely on.
    sprite->SetScaleX(-1);
    EXPECT_THAT(At(-0.25f, 0.5f), Shows(Red));

    sprite->Fill = SpriteFill::Tiled;
    sprite->SetSize({2.5f, 1});
    // The fill spans x -1.25 to 1.25 and starts a tile at its left edge: red to -0.75, blue to
    // -0.25, red to 0.25, blue to 0.75, then half a tile of red. 1.15 is inside that cut tile and
    // 1.4 is past the end.
    const std::pair<float, Color> stripes[] = {{-1, Red}, {-0.5f, Blue}, {0, Red}, {1.15f, Red}, {1.4f, Black}};
    for (const auto& [x, color] : stripes) EXPECT_THAT(At(x, 0.5f), Shows(color)) << x;
}

TEST_F(Drawing, HueFlashAndBlending) {
    const auto sprite = Square(Red, Vec3(0));
    sprite->Hue = 1 / 3.0f;
    EXPECT_THAT(At(0, 0.5f), Shows(Green));
    // The hue is still shifted by a third, which would turn cyan into magenta, so this also shows
    // that the flash is laid on after the hue.
    sprite->Flash = Cyan;
    EXPECT_THAT(At(0, 0.5f), Shows(Cyan));
    sprite->Flash.reset();

    const auto front = Square(Blue, {0, 0, -0.1f});
    // Smaller z is nearer. Half of the blue over half of the green gives 0, 0.5, 0.5; when
    // additive, the green stays whole and half of the blue is added, giving 0, 1, 0.5.
    front->Tint.a = 0.5f;
    EXPECT_THAT(At(0, 0.5f), Shows(Color{0, 0.5f, 0.5f}));
    front->Additive = true;
    EXPECT_THAT(At(0, 0.5f), Shows(Color{0, 1, 0.5f}));
}

/// A grey picture goes to the GPU in fewer channels and a tiling one with smaller copies, and both look as they are.
TEST_F(Drawing, GreyAndShrunkenPicturesKeepTheirColours) {
    Square(Color{0.6f, 0.6f, 0.6f, 0.5f}, {-1, 0, 0});
    // The grey of 0.6 at alpha 0.5 over black gives 0.3 in each channel.
    EXPECT_THAT(At(-1, 0.5f), Shows(Color{0.3f, 0.3f, 0.3f}));

    // Pixels of red and blue, about three to a pixel of the screen, blend into purple.
    Image checks(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) checks.Set(x, y, Pixel::From((x + y) % 2 ? Red : Blue));
    }
    const auto texture = Texture::Create(std::move(checks));
    texture->SetRepeats(true);
    // At 64 pixels the square is 0.64 wide, covering x 0.68 to 1.32 and y 0 to 0.64, so the three
    // points below lie well inside it. Several are tried because a single one could match by
    // chance.
    Square(White, {1, 0, 0})->Sprite = Sprite::Create(texture, {0.5f, 0});
    for (const Vec2 point : {Vec2(1, 0.2f), Vec2(0.9f, 0.3f), Vec2(1.1f, 0.45f)}) {
        EXPECT_THAT(At(point.x, point.y), Shows(Color{0.5f, 0, 0.5f})) << point.x << " " << point.y;
    }
}

/// A picture painted a band at a time, as a page of glyphs is, has only those rows sent again, and shows them with what
/// was there before; a band that its grey copy cannot hold sends the whole picture again in colour.
TEST_F(Drawing, PaintedBandsMendTheCopyOfThePicture) {
    const auto page = Texture::Create(100, 100, White.WithAlpha(0));
    page->Fill({0, 0, 100, 30}, White);
    Square(White, Vec3(0))->ShowPicture(page);
    // This check makes the renderer take its copy of the picture, so the later fills have to mend
    // a copy that already exists. Heights 0.15, 0.5 and 0.8 look at rows 15, 50 and 80, one in
    // each painted band.
    EXPECT_THAT(At(0, 0.15f), Shows(White));
    EXPECT_THAT(At(0, 0.5f), Shows(Black));

    page->Fill({0, 40, 100, 20}, Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_THAT(At(0, 0.15f), Shows(White));
    EXPECT_THAT(At(0, 0.5f), Shows(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(0, 0.8f), Shows(Black));

    page->Fill({0, 70, 100, 20}, Red);
    EXPECT_THAT(At(0, 0.8f), Shows(Red));
    EXPECT_THAT(At(0, 0.5f), Shows(Color{0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(At(0, 0.15f), Shows(White));
}

TEST_F(Drawing, FiguresStayFlatAndNeverInterleave) {
    const auto behind = Object::Create("behind", Vec3(0, 0, 0.02f)), ahead = Object::Create("ahead");
    Square(Red, {0, 0, -0.2f}, behind);
    Square(Green, {0, 0, 0.1f}, ahead);
    Square(Blue, {0.75f, 0, 0.2f}, ahead);
    // Without groups each square sorts by its own depth, and the red one is the nearest although
    // its parent stands behind.
    EXPECT_THAT(At(0, 0.5f), Shows(Red));

    behind->Add<SortingGroup>();
    ahead->Add<SortingGroup>();
    // Now the parents' depths decide, 0 for ahead against 0.02 for behind, and the red square goes
    // back with its whole figure.
    EXPECT_THAT(At(0, 0.5f), Shows(Green));
    EXPECT_THAT(At(0.4f, 0.5f), Shows(Green));
    // The blue square is 0.2 deeper than its group, yet it is found at heights 0 to 1 measured at
    // z 0: the group draws its members on its own plane, while their depths still order them,
    // green before blue.
    EXPECT_THAT(At(1, 0.05f), Shows(Blue));
    EXPECT_THAT(At(1, 1.05f), Shows(Black));
}

/// Sprites of one picture share a draw call across others between them in depth, unless one of those overlaps them.
TEST_F(Drawing, OnePictureIsDrawnAtOnceWhereNothingBetweenOverlapsIt) {
    const auto red = Sprite::Create(Texture::Create(100, 100, Red), {0.5f, 0});
    const auto blue = Sprite::Create(Texture::Create(100, 100, Blue), {0.5f, 0});
    // Takes a sprite made once, because Square creates a new texture at each call and its squares
    // could never share a picture.
    const auto place = [](const Asset<Sprite>& sprite, Vec3 position) {
        const auto renderer = Object::Create("square", position)->Add<SpriteRenderer>();
        renderer->Sprite = sprite;
        return renderer->TheObject();
    };
    place(red, {-2, 0, 2});
    const Ref<Object> between = place(blue, {0, 0, 1});
    place(red, {2, 0, 0});
    EXPECT_THAT(At(-2, 0.5f, 2), Shows(Red));
    EXPECT_THAT(At(0, 0.5f, 1), Shows(Blue));
    EXPECT_THAT(At(2, 0.5f), Shows(Red));
    const int apart = Rendering::DrawCalls();

    // Now it covers part of the nearer red square, which must still be drawn over it.
    between->SetPosition({1.7f, 0, 1});
    Game.RunFrames();
    EXPECT_THAT(At(1.9f, 0.8f), Shows(Red));
    EXPECT_THAT(At(1.3f, 0.5f, 1), Shows(Blue));
    EXPECT_EQ(Rendering::DrawCalls(), apart + 1);
}

/// Overlap is weighed for each sprite: sprites of one picture far apart leave room between them for others to join.
TEST_F(Drawing, SpritesBetweenTwoOfAnotherPictureAreNotOverlappedByThem) {
    const auto red = Sprite::Create(Texture::Create(100, 100, Red), {0.5f, 0});
    const auto blue = Sprite::Create(Texture::Create(100, 100, Blue), {0.5f, 0});
    const auto place = [](const Asset<Sprite>& sprite, Vec3 position) {
        Object::Create("square", position)->Add<SpriteRenderer>()->Sprite = sprite;
    };
    // From far to near: red in the middle, blue to either side, and red in the middle again, below the first.
    place(red, {0, 0, 3});
    EXPECT_THAT(At(0, 0.5f, 3), Shows(Red));
    const int alone = Rendering::DrawCalls();
    place(blue, {-2, 0, 2});
    place(blue, {2, 0, 1.5f});
    // A single box around both blue squares would reach from x -2.5 to 2.5 and take in this red
    // one. Weighed singly they leave -1.5 to 1.5 free, so the reds share one call and the blues
    // add the only other.
    place(red, {0, 0, 1});
    for (const auto& [x, y, z, color] : {std::tuple(0.0f, 0.5f, 3.0f, Red), std::tuple(-2.0f, 0.5f, 2.0f, Blue),
                                         std::tuple(2.0f, 0.5f, 1.5f, Blue), std::tuple(0.0f, 0.5f, 1.0f, Red)}) {
        EXPECT_THAT(At(x, y, z), Shows(color)) << x << " " << z;
    }
    EXPECT_EQ(Rendering::DrawCalls(), alone + 1);
}

/// An atlas keeps only the middle of a sprite whose edges are clear; drawn in any way, it looks as the whole one does.
TEST_F(Drawing, ATrimmedSpriteLooksAsTheWholeOne) {
    const TemporaryFolder folder;
    Image sheet(100, 100);
    sheet.Fill({30, 40, 40, 20}, Pixel::From(Red));
    // The blue end makes the bar uneven, so a picture mirrored the wrong way round would differ.
    sheet.Fill({30, 40, 10, 20}, Pixel::From(Blue));
    const auto png = sheet.EncodePng();
    WriteFileAtomically(folder.Path() / "trimmed sheet.png", std::string(png.begin(), png.end()));
    Assets::AddFolder(folder.Path());
    // The kept part is 52 by 28 pixels, and the trim gives back 24 + 52 + 24 = 100 across and 36 +
    // 28 + 36 = 100 up. The pivot is off centre, so measuring it from the kept part alone would
    // shift the sprite.
    Game.AddContent(R"(<Bundle>
        <Sprite name="whole" Texture="trimmed sheet" Pivot="0.3 0.2"/>
        <Sprite name="kept" Texture="trimmed sheet" Rect="24 36 52 28" Trim="24 36 24 36" Pivot="0.3 0.2"/>
    </Bundle>)");

    struct Way {
        const char* Name;
        std::optional<Vec2> Size;
        SpriteFill Fill;
        bool FlipX;
    };
    const Way ways[] = {
        {"as it is", std::nullopt, SpriteFill::Stretched, false},
        {"mirrored and enlarged", Vec2(5, 3), SpriteFill::Stretched, true},
        {"tiled, cutting a tile", Vec2(3.5f, 1.3f), SpriteFill::Tiled, false},
    };
    for (const Way& way : ways) {
        std::array<Image, 2> pictures;
        for (const int trimmed : {0, 1}) {
            const auto renderer = Object::Create("sprite", Vec3(-1, -1, 0))->Add<SpriteRenderer>();
            renderer->Sprite = Assets::Get<Sprite>(trimmed ? "kept" : "whole");
            if (way.Size) renderer->SetSize(*way.Size);
            renderer->Fill = way.Fill;
            renderer->FlipX = way.FlipX;
            pictures[trimmed] = Game.Picture();
            // The first sprite must be gone before the second is pictured, or both would show in
            // the second picture.
            renderer->DestroyObject();
            Game.RunFrames();
        }
        int differs = 0, shown = 0;
        for (std::size_t i = 0; i < pictures[0].Pixels().size(); ++i) {
            const Pixel a = pictures[0].Pixels()[i], b = pictures[1].Pixels()[i];
            // Channels may differ by up to 2 of 255, which allows for rounding when the two
            // sprites are sampled.
            differs += std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) > 2;
            shown += a.R > 0 || a.B > 0;
        }
        // Two empty pictures would agree as well, so the sprite has to be seen first.
        EXPECT_GT(shown, 20) << way.Name;
        EXPECT_EQ(differs, 0) << way.Name;
    }
}

/// The world's pictures that are still decoding come in later frames, a large one once all its bands of rows are up,
/// and none in the frame after the interface took a new picture; a capture waits for them all.
TEST_F(Drawing, PicturesStillDecodingComeLaterButCapturesWait) {
    const TemporaryFolder folder;
    const auto place = [&](const char* name, Color color, float x, int side = 100) {
        const std::vector<std::uint8_t> png = Image(side, side, Pixel::From(color)).EncodePng();
        WriteFileAtomically(folder.Path() / name, std::string(png.begin(), png.end()));
        const Asset<Texture> texture = Texture::Load({.Kind = "Texture", .File = folder.Path() / name});
        const auto square = Square(White, {x, 0, 0});
        square->Sprite = Sprite::Create(texture, {0.5f, 0});
        // A picture of 1024 pixels would otherwise be 10.24 units wide and cover its neighbours.
        square->SetSize({1, 1});
        return texture;
    };
    place("red.png", Red, -1);
    place("blue.png", Blue, 1);
    // These captures wait for red and blue, so both are already drawn in the first counted frame,
    // and later rises come from green and yellow alone.
    EXPECT_THAT(At(-1, 0.5f), Shows(Red));
    EXPECT_THAT(At(1, 0.5f), Shows(Blue));

    const Asset<Texture> late[] = {place("green.png", Green, -2.5f), place("yellow.png", Yellow, 2.5f, 1024)};
    const Asset<Texture> badge = Texture::Create(8, 8, White);
    Overlay::AddPainter([&](Overlay& overlay) { overlay.Quad(badge.get(), Rect{{0, 0}, {8, 8}}, {}, White); });
    std::vector<int> calls;
    const auto draw = [&] {
        // Draws as the running game does, without the waiting that a capture does.
        Rendering::DrawFrame();
        calls.push_back(Rendering::DrawCalls());
    };
    draw();
    // The limit lets a decoding that never ends fail the checks below instead of hanging the run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(late[0]->IsReady() && late[1]->IsReady()) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int frame = 0; frame < 5; ++frame) draw();
    const int base = calls[0];
    // The first frame takes the badge, which holds the world's pictures back in the second. Green
    // joins in the third, yellow is still going up in the fourth, and it joins in the fifth.
    EXPECT_THAT(calls, testing::ElementsAre(base, base, base + 1, base + 1, base + 2, base + 2));
    EXPECT_THAT(At(-2.5f, 0.5f), Shows(Green));
    EXPECT_THAT(At(2.5f, 0.5f), Shows(Yellow));
}

/// Sprites on the pages of one stack share a draw call as if they lay on one page, however they overlap.
TEST_F(Drawing, ThePagesOfAStackAreDrawnAsOne) {
    const TemporaryFolder folder;
    const std::pair<const char*, Image> pages[] = {
        {"page 1", Image(100, 100, Pixel::From(Red))},
        {"page 2", Image(100, 100, Pixel::From(Blue))},
        // Grey alone would go to the GPU in two channels, which a stack of colours cannot hold.
        {"grey page", Image(100, 100, Pixel::From(Grey))},
        {"small page", Image(50, 100, Pixel::From(Red))},
    };
    for (const auto& [name, picture] : pages) {
        const auto png = picture.EncodePng();
        WriteFileAtomically(folder.Path() / (std::string(name) + ".png"), std::string(png.begin(), png.end()));
    }
    Assets::AddFolder(folder.Path());
    Game.AddContent(R"(<Bundle>
        <TextureStack name="pages" Pages="page 1, page 2, grey page"/>
        <TextureStack name="uneven" Pages="small page, page 1"/>
        <Sprite name="red" Texture="page 1" Stack="pages" Pivot="0.5 0"/>
        <Sprite name="blue" Texture="page 2" Stack="pages" Pivot="0.5 0"/>
        <Sprite name="grey" Texture="grey page" Stack="pages" Pivot="0.5 0"/>
        <Sprite name="astray" Texture="small page" Stack="pages"/>
    </Bundle>)");
    // The pages of a stack must be of one size, and here one is 50 wide and the other 100. The
    // sprite below is refused because its texture is not a page of the stack it names.
    EXPECT_THROW(Assets::Get<TextureStack>("uneven"), ContentError);
    EXPECT_THROW(Assets::Get<Sprite>("astray"), ContentError);

    // Each square hides the left half of the one behind it.
    constexpr int Count = 6;
    std::vector<Ref<SpriteRenderer>> squares;
    const std::pair<const char*, Color> looks[] = {{"red", Red}, {"blue", Blue}, {"grey", Grey}};
    for (int i = 0; i < Count; ++i) {
        // Later squares stand further back and half a width to the right. Neighbours always lie on
        // different pages, so separate pages could not be drawn in one call without breaking the
        // order.
        squares.push_back(Object::Create("square", Vec3(0.5f * i - 1.5f, 0, 0.1f * i))->Add<SpriteRenderer>());
        squares.back()->Sprite = Assets::Get<Sprite>(looks[i % 3].first);
    }
    // Looks at the middle of each right half, the part left visible: square 1 is centred at -1, so
    // its point is -0.75.
    for (int i = 0; i < Count; ++i) EXPECT_THAT(At(0.5f * i - 1.25f, 0.5f, 0.1f * i), Shows(looks[i % 3].second)) << i;
    const int stacked = Rendering::DrawCalls();
    for (const auto& square : squares) square->Sprite = Assets::Get<Sprite>("red");
    // This point was blue before, and checking it also draws the frame whose calls are counted
    // next.
    EXPECT_THAT(At(-0.75f, 0.5f, 0.1f), Shows(Red));
    EXPECT_EQ(stacked, Rendering::DrawCalls());
}

TEST_F(Drawing, WallsHideSpritesButNotFromAnOverlayCamera) {
    Game.Make(R"(<Object position="0 1 -1"><MeshRenderer Size="3 3 0.5" Tint="0 0 0 1"/></Object>)");
    // The layer lets the second camera pick out the square without the wall, which is given no
    // layer here.
    Square(Red, Vec3(0))->SetLayer("Front");
    EXPECT_THAT(At(0, 0.5f), Shows(Black));
    Game.Make(R"(<Object><Camera Size="3" IsOverlay="true" Layers="Front" Opacity="0.5"/></Object>)");
    // Half of the red lies over a wall that is black, which leaves 0.5 of red.
    EXPECT_THAT(At(0, 0.5f), Shows(Color{0.5f, 0, 0}));
}

TEST_F(Drawing, WaterTintsOnlyWhatIsBelowIt) {
    Game.Make(R"(<Object position="0 0.5 0"><WaterSurface Water="0 0 1 0.5" Ripples="0 0 0 0"/></Object>)");
    Square(Red, Vec3(0));
    EXPECT_THAT(At(0, 0.8f), Shows(Red));
    // The surface is at y 0.5, and its blue at alpha 0.5 mixes evenly with the red seen through
    // it.
    EXPECT_THAT(At(0, 0.15f), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, LampsLightTheNightWithTheHighShaderOnly) {
    Game.Make(R"(<Object><Light Kind="Sun" Ambient="0.2 0.2 0.2 1"/></Object>)");
    Game.Make(R"(<Object position="-3 0.5 0"><Light Range="2" Tint="1 0 0 1"/></Object>)");
    Square(White, {-3, 0, 0});
    Square(White, {0, 0, 0});
    Square(White, {3, 0, 0})->Lit = false;
    // The ambient light gives 0.2 in each channel, and the red lamp raises red alone. With a range
    // of 2 it ends at x -1, short of the middle square.
    EXPECT_THAT(At(-3, 0.5f), Shows(Color{0.9f, 0.2f, 0.2f}));
    EXPECT_THAT(At(0, 0.5f), Shows(Color{0.2f, 0.2f, 0.2f}));
    EXPECT_THAT(At(3, 0.5f), Shows(White));
    Rendering::SetShader(ShaderQuality::Low);
    EXPECT_THAT(At(0, 0.5f), Shows(White));
}

TEST_F(Drawing, AShadowFallsOnTheHighestGroundBelow) {
    AddGround();
    Game.Make(R"(<Object position="3 0.5 0"><MeshRenderer Shape="Ramp" Size="2 1 2"/></Object>)");
    const auto body = Game.Make(R"(<Object position="0 1.5 0"><SortingGroup ShadowSize="1"/></Object>)");
    Square(Red, Vec3(0), body);
    // Both spots are read before the body moves, so each is later compared with itself and the
    // differing looks of ground and ramp do not matter. The ramp is 1 high, so its slope passes y
    // 0.5 at its middle.
    const Pixel shadedGround = At(0, 0), litRamp = At(3, 0.5f);
    body->SetPosition(3, 1.5f, 0);
    EXPECT_LT(shadedGround.G + 40, At(0, 0).G);
    EXPECT_LT(At(3, 0.5f).G + 40, litRamp.G);
}

TEST_F(Drawing, TheOverlayIsClippedAndEscapesScaleAndGrading) {
    const auto canvas = Texture::Create(2, 2, Red);
    Overlay::AddPainter([&](Overlay& overlay) {
        // The clip ends at an odd pixel: were the overlay drawn at half resolution, the edge would
        // fall at 5.5 and could not part pixel 10 from 11.
        overlay.SetClip(Rect{{0, 0}, {11, 20}});
        overlay.Quad(canvas.get(), Rect{{0, 0}, {20, 20}}, {}, White);
    });
    Square(Green, Vec3(0));
    Screen::SetResolution(160, 90, true);
    TheCamera->PostProcessing = true;
    TheCamera->Saturation = 0;
    EXPECT_EQ(Screen::RenderScale(), 0.5f);
    // Without saturation pure green keeps its brightness, 0.59, while the red of the overlay below
    // stays red.
    EXPECT_THAT(At(0, 0.5f), Shows(Color{0.59f, 0.59f, 0.59f}));
    EXPECT_THAT(Game.Picture().At(10, 5), Shows(Red));
    EXPECT_THAT(Game.Picture().At(11, 5), Shows(Black));
    // The canvas has already been drawn, so its new pixels must reach the GPU again.
    canvas->Fill({0, 0, 2, 2}, Blue);
    EXPECT_THAT(Game.Picture().At(10, 5), Shows(Blue));
}

TEST_F(Drawing, ARenderTargetKeepsTransparency) {
    Square(Red.WithAlpha(0.5f), {2000, 2000, 2000});
    const auto camera = Game.Make(R"(<Object position="2000 2000 1999">
        <Camera Size="1" Slant="0 0" Background="0 0 0 0"/></Object>)")
                            ->Get<Camera>();
    RenderTarget target(40, 40);
    camera->Render(target);
    // The camera is level with the foot of the square, so row 30 of 40 falls on it and row 10
    // below it. The colour comes back as full red at alpha 0.5, not darkened by its alpha.
    EXPECT_THAT(target.Picture().At(20, 30), Shows(Red.WithAlpha(0.5f)));
    EXPECT_THAT(target.Picture().At(20, 10), Shows(Clear));
}

TEST_F(Drawing, TwoRunsDrawInTurn) {
    Square(Red, Vec3(0));
    EXPECT_THAT(At(0, 0.5f), Shows(Red));
    {
        TestGame other;
        other.Make(R"(<Object><Camera Background="0 1 0 1"/></Object>)");
        EXPECT_THAT(other.Picture().At(0, 0), Shows(Green));
        // The first run must draw its own scene while the second is alive, and again after the
        // second has been destroyed.
        EXPECT_THAT(Game.Picture().At(160, 100), Shows(Red));
    }
    EXPECT_THAT(Game.Picture().At(160, 100), Shows(Red));
}

}  // namespace
}  // namespace vh::test
