/*
 * Tests a canvas that is painted by calls and by the pointer, framed, and turned into PNG bytes
 * and back. Each test gets a fresh game with one drawing region and a palette button, and judges
 * the result by reading pixels from the region's texture. Pointer positions are in screen units,
 * painted positions in canvas pixels, and OnScreen converts between them. Bytes given to
 * DisplayImage replace the whole drawing, and an empty list blanks it, which the tests use as a
 * reset.
 */
#include "screens/canvas/drawing_region.h"

#include "backend/message.h"
#include "engine/render/image.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

const Pixel BlankPixel = Pixel::From(DrawingRegion::Blank);
const Pixel Ink = Pixel::From(Colors::Black);

/// A canvas of 100 by 60 pixels on an interface of its own, shown at twice its size as the windows show it.
struct Canvas : testing::Test {
    Canvas() {
        // The canvas covers the screen from 100 to 300 across and 100 to 220 up, so the button at
        // 400 lies clear of it and a click there paints nothing.
        Game.Make(R"(<Object name="ui" extends="Canvas">
                       <Object name="canvas" extends="Picture" anchor="bottom-left" pivot="0 0" at="100 100"
                               size="100 60" scale="2" catches="true"><DrawingRegion TheImage="@canvas"/></Object>
                       <Object name="teal" extends="BareButton" sprite="ui disc" anchor="bottom-left" pivot="0 0"
                               at="400 100" size="28 28" color="#36bfae" click="@canvas.ChangeDrawColor"/>
                     </Object>)");
        Region = Object::Find("canvas")->Require<DrawingRegion>();
        Game.RunFrames(2);
    }

    const Image& Picture() const { return Region->Drawing_texture()->Picture(); }
    /// The columns painted in the row through `y`.
    std::vector<int> PaintedColumns(int y) const {
        std::vector<int> columns;
        for (int x = 0; x < Picture().Width(); ++x) {
            if (Picture().At(x, y) != BlankPixel) columns.push_back(x);
        }
        return columns;
    }
    // Counts whatever is not blank, in any colour, so a frame counts as paint too.
    int PaintedPixels() const {
        return static_cast<int>(std::count_if(Picture().Pixels().begin(), Picture().Pixels().end(),
                                              [](Pixel pixel) { return pixel != BlankPixel; }));
    }
    /// Where a pixel of the canvas lies on the screen.
    static Vec2 OnScreen(Vec2 pixel) { return Vec2(100, 100) + pixel * 2.0f + Vec2(1); }

    // Region refers to an object of this game, so the game is declared first and outlives the
    // reference.
    TestGame Game;
    Ref<DrawingRegion> Region;
};

TEST_F(Canvas, StartsBlankAtTheSizeOfItsImage) {
    ASSERT_TRUE(Region->Drawing_texture());
    EXPECT_EQ(Picture().Width(), 100);
    EXPECT_EQ(Picture().Height(), 60);
    EXPECT_EQ(PaintedPixels(), 0);
    EXPECT_EQ(Region->BrushSize, 5);
}

TEST_F(Canvas, PaintsWholeSquaresAndSkipsThoseThatWouldTouchTheEdgeOrTheFrame) {
    struct Case {
        std::uint8_t Frame;
        float X;
        std::vector<int> Columns;
    };
    // A brush of 5 reaches 2 pixels to each side. At x 2 it covers 0 to 4 and is painted; at x 1
    // it would need column -1, so nothing is painted, not even the part that fits. With a frame of
    // 4, x 6 covers 4 to 8, while x 5 would reach column 3, inside the frame.
    const Case cases[] = {
        {0, 2, {0, 1, 2, 3, 4}}, {0, 1, {}}, {0, 97, {95, 96, 97, 98, 99}}, {0, 98, {}},
        {4, 6, {4, 5, 6, 7, 8}}, {4, 5, {}},
    };
    for (const Case& test : cases) {
        Region->DisplayImage({});
        // A frame of 0 makes no call, so the cases without a frame stand first and run before any
        // thickness is set. The frame goes on after the reset, which would wipe it.
        if (test.Frame) Region->SetBorderThickness(test.Frame);
        Region->DrawPoint({test.X, 30});
        std::vector<int> painted;
        for (int x = 0; x < Picture().Width(); ++x) {
            // The square covers rows 28 to 32, so row 20 shows only the frame. A column that is
            // black in both rows is not the brush's.
            if (Picture().At(x, 30) == Ink && Picture().At(x, 20) != Ink) painted.push_back(x);
        }
        // The frame is black too; only the middle rows tell the brush's square from it.
        if (test.Frame) std::erase_if(painted, [&](int x) { return x < test.Frame || x >= 100 - test.Frame; });
        EXPECT_EQ(painted, test.Columns) << "frame " << int(test.Frame) << ", x " << test.X;
    }
}

TEST_F(Canvas, AFrameIsBlackAllRound) {
    Region->SetBorderThickness(4);
    // These include the innermost frame pixels: row 56 and column 96 are the first of the last 4
    // rows and columns. The pixel at 4, 4 is the first one inside.
    for (const auto& [x, y] : {std::pair{0, 0}, {3, 30}, {99, 59}, {50, 56}, {96, 10}}) {
        EXPECT_EQ(Picture().At(x, y), Ink) << x << ", " << y;
    }
    EXPECT_EQ(Picture().At(4, 4), BlankPixel);
    EXPECT_EQ(Region->BorderThickness(), 4);
}

TEST_F(Canvas, AStrokeThroughThePointerJoinsItsPointsUntilThePointerLeaves) {
    Region->ChangeBrushSize(3);
    Game.MoveMouse(OnScreen({20, 30}));
    Game.Press(Control::MouseLeft);
    EXPECT_TRUE(Region->IsMouseDown && Region->IsMouseOver);
    EXPECT_EQ(PaintedColumns(30), (std::vector<int>{19, 20, 21})) << "The first frame paints one square.";
    Game.MoveMouse(OnScreen({40, 30}));
    // The pointer jumps 20 pixels in one move, so the gap is filled by joining the two points: 41
    // - 19 + 1 = 23 columns.
    EXPECT_EQ(PaintedColumns(30).size(), 23u) << "From 19 to 41, with no gap.";

    // Out and back in, still pressed: a new stroke, with nothing between.
    Game.MoveMouse(Vec2(50, 50));
    EXPECT_FALSE(Region->IsMouseOver);
    Game.MoveMouse(OnScreen({70, 30}));
    Game.RunFrames(1);
    const std::vector<int> columns = PaintedColumns(30);
    // Only the new square, columns 69 to 71, lies beyond 41. A stroke joined to the old one would
    // have filled 42 to 71, which is 30 columns.
    EXPECT_EQ(std::count_if(columns.begin(), columns.end(), [](int x) { return x > 41; }), 3);

    Game.Release(Control::MouseLeft);
    const int painted = PaintedPixels();
    Game.MoveMouse(OnScreen({80, 20}));
    EXPECT_EQ(PaintedPixels(), painted) << "Released, the pointer paints nothing.";
}

TEST_F(Canvas, APictureGoesOutAsCompressedPngAndComesBackPixelForPixel) {
    Region->DrawColor = Color(0.8f, 0.2f, 0.3f, 1);
    Region->DrawLine({10, 10}, {90, 50});
    // A copy, because Picture returns a reference to the region's own image, which the next calls
    // overwrite.
    const Image drawn = Picture();
    const std::vector<std::uint8_t> png = Region->DrawnDataAsPNG();
    ASSERT_TRUE(Image::Decode(png));
    // Uncompressed, 100 by 60 pixels at 3 bytes each would be 18000 bytes.
    EXPECT_LT(png.size(), 2000u);

    // Blanked first, so that the match below can come only from the PNG and not from paint left
    // over.
    Region->DisplayImage({});
    EXPECT_EQ(PaintedPixels(), 0);
    Region->DisplayImage(png);
    EXPECT_TRUE(std::equal(drawn.Pixels().begin(), drawn.Pixels().end(), Picture().Pixels().begin()));
}

TEST_F(Canvas, ARawBoardSizedCanvasDoesNotFitAMessageButItsPngDoes) {
    Image board(284, 134, BlankPixel);
    // The bars start at varying heights to give the compressor some work. The start is at most
    // 119, so a bar ends by 133 and stays within the 134 rows.
    for (int x = 0; x < 284; x += 3) board.Fill({x, (x * 7) % 120, 3, 14}, Pixel::From(Colors::Red));
    // Only the length matters for this check: 284 * 134 * 3 = 114168 bytes, filled with zeros.
    const Bytes raw(board.Pixels().size() * 3, 0);
    EXPECT_THROW(Message::Serialize(Message("buyBillboard", raw, std::uint8_t{2})), std::exception);
    const std::vector<std::uint8_t> png = board.EncodePng();
    EXPECT_NO_THROW(Message::Serialize(Message("buyBillboard", Bytes(png.begin(), png.end()), std::uint8_t{2})));
    EXPECT_LT(png.size() * 4, raw.size());
}

TEST_F(Canvas, ASmallerPictureStaysAtItsOwnSizeAndBrokenBytesLeaveTheCanvasBlank) {
    const std::vector<std::uint8_t> small = Image(30, 20, Ink).EncodePng();
    Region->DisplayImage(small);
    EXPECT_EQ(Picture().Width(), 100);
    // The small picture covers columns 0 to 29 and rows 0 to 19, so this is its last pixel and the
    // next two are the first ones beyond it. It is neither stretched nor does it shrink the
    // canvas.
    EXPECT_EQ(Picture().At(29, 19), Ink);
    EXPECT_EQ(Picture().At(30, 19), BlankPixel);
    EXPECT_EQ(Picture().At(29, 20), BlankPixel);

    std::vector<std::uint8_t> broken = small;
    broken.resize(broken.size() / 2);
    for (const std::vector<std::uint8_t>& bytes : {broken, std::vector<std::uint8_t>{1, 2, 3}}) {
        // A good picture goes up first, so a blank canvas afterwards shows that broken bytes clear
        // the old drawing and that no half-decoded part of the new one appears.
        Region->DisplayImage(small);
        Region->DisplayImage(bytes);
        EXPECT_EQ(PaintedPixels(), 0);
        EXPECT_EQ(Picture().Width(), 100);
    }
}

TEST_F(Canvas, APaletteButtonGivesItsColour) {
    Game.Click("teal");
    // The hex colour passes through floats on its way and must come back as the same bytes.
    EXPECT_EQ(Pixel::From(Region->DrawColor), (Pixel{0x36, 0xbf, 0xae, 255}));
}

}  // namespace
}  // namespace vh::test
