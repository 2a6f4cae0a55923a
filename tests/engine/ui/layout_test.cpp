/*
 * Builds small pages from markup, lets them be laid out and compares the rectangles, text sizes
 * and drawn pixels with values worked out by hand. Coordinates start at the bottom left with y
 * pointing up, and the default screen of 1280 by 720 has a scale of 1. A change shows in the
 * rectangles after a frame, or at once through a direct call to lay out. Drawing and finding the
 * object at a point are checked together, since both must obey masks and scale.
 */
#include "engine/render/screen.h"
#include "engine/ui/layouts.h"
#include "engine/ui/table.h"
#include "engine/ui/ui_image.h"
#include "support/pixels.h"
#include "ui_fixture.h"

namespace vh::test {
namespace {

using UiLayout = UiFixture;

TEST_F(UiLayout, AnchorsHoldOnEveryScreen) {
    Show(R"(<Object name="corner" extends="Area" anchor="top-right" at="-10 -20" size="100 50"/>
            <Object name="band" extends="Area" anchor="stretch-bottom" margin="20 0 40 0" size="0 30"/>)");
    // The scale is the smaller of width/1280 and height/720: 1.5 for 1920 by 1080, but 0.5 for 640
    // by 720. Margins and sizes grow with it, so at 1.5 the corner's right edge is 1920 - 15 =
    // 1905.
    const struct {
        int Width, Height;
        Rect Corner, Band;
    } screens[] = {
        {1280, 720, {{1170, 650}, {1270, 700}}, {{20, 0}, {1240, 30}}},
        {1920, 1080, {{1755, 975}, {1905, 1050}}, {{30, 0}, {1860, 45}}},
        {640, 720, {{585, 685}, {635, 710}}, {{10, 0}, {620, 15}}},
    };
    for (const auto& screen : screens) {
        Screen::Resize(screen.Width, screen.Height);
        game.RunFrames();
        EXPECT_EQ(The("corner")->ScreenRect(), screen.Corner) << screen.Width;
        EXPECT_EQ(The("band")->ScreenRect(), screen.Band) << screen.Width;
    }
}

TEST_F(UiLayout, MovingTheObjectMovesTheRectangleForGood) {
    Show(R"(<Object name="parent" extends="Area" size="200 200">
              <Object name="child" extends="Area" anchor="top-left" size="20 20"/>
            </Object>)");
    const Ref<UiRect> child = The("child");
    child->SetPosition(550, 450, 0);
    // The parent is centred at (640, 360), which puts its top left corner at (540, 460); the
    // position set lies 10 to the right of that and 10 below.
    EXPECT_EQ(child->AnchoredPosition(), Vec2(10, -10));
    The("parent")->SetHeight(300);
    game.RunFrames(2);
    // The offset from the anchor is what lasts: the parent, 100 higher, has its top 50 further up,
    // and the child follows from 450 to 500.
    EXPECT_EQ(child->Position(), Vec3(550, 500, 0));

    const Ref<Object> copy = child->TheObject()->Clone(child->Parent());
    const Ref<Object> placed = Instantiate("Label", {Vec3(5, 6, 0), {}, child->Parent()});
    // A new parent leaves the rectangle where it is on screen, whereas an object instantiated with
    // a placement takes it as local to its parent.
    child->SetParent(Object::Find("canvas"));
    game.RunFrames();
    EXPECT_EQ(copy->Position(), Vec3(550, 500, 0));
    EXPECT_EQ(child->Position(), Vec3(550, 500, 0));
    EXPECT_EQ(placed->LocalPosition(), Vec3(5, 6, 0));
}

TEST_F(UiLayout, AColumnFitsWrappedTextAndSkipsWhatIsGone) {
    Show(R"(<Object name="column" extends="Column" anchor="top-left" size="120 0" fill="true" padding="10" spacing="5">
              <FitToContent/>
              <Object name="words" extends="Paragraph" text="many words that need several lines"/>
              <Object extends="Area" active="false"/>
              <Object name="doomed" extends="Area"/>
              <Object name="last" extends="Area" size="0 30"/>
            </Object>)");
    // The object still exists until the end of a frame, and none runs before the layout, so the
    // column itself must pass over it.
    The("doomed")->DestroyObject();
    Ui::LayOut(*The("column"));
    const float words = The<Label>("words")->TextSize().y;
    // Above two and a half times the height of one line means at least three lines.
    EXPECT_GT(words, 2.5f * The<Label>("words")->UnwrappedSize().y);
    // Padding, text, one gap, the last child and padding. The inactive and the doomed child take
    // up neither room nor a gap.
    EXPECT_FLOAT_EQ(The("column")->Height(), 10 + words + 5 + 30 + 10);
    EXPECT_FLOAT_EQ(The("last")->ScreenRect().Max.y, 720 - 10 - words - 5);
    // Filling stretches the child to the column's 120 less 10 of padding on either side.
    EXPECT_FLOAT_EQ(The("last")->Width(), 100);
}

TEST_F(UiLayout, AGridWrapsCopiesOfASlot) {
    Show(R"(<Object name="grid" extends="Grid" anchor="top-left" size="110 0" cell="50 40" spacing="10">
              <FitToContent/><Object name="slot" extends="Slot"/>
            </Object>)");
    The("slot")->TheObject()->Clone(The("grid")->TheObject());
    const Ref<Object> third = The("slot")->TheObject()->Clone(The("grid")->TheObject());
    game.RunFrames();
    // Two cells and a gap, 50 + 10 + 50, fill the width of 110 exactly, so the third slot begins a
    // new row. Its top is at 720 - 40 - 10 = 670, and two rows with their gap are 90 high.
    EXPECT_EQ(third->Get<UiRect>()->ScreenRect(), (Rect{{0, 630}, {50, 670}}));
    EXPECT_EQ(The("grid")->Height(), 90);
}

TEST_F(UiLayout, OnlyRichTextObeysTags) {
    Show(R"(<Object name="line" extends="Label" text="&lt;b>Hail&lt;/b> $name"/>)");
    const Ref<Label> label = The<Label>("line");
    // The text from markup obeys its tags, but a value put in for a placeholder is shown as it
    // stands, even where it looks like a tag.
    label->Replace("$name", "<size=99>Ann");
    EXPECT_EQ(label->ShownText(), "Hail <size=99>Ann");
    label->SetText("<b>x</b>");
    const float literalWidth = label->TextSize().x;
    label->SetRichText("<b>x</b>");
    // As plain text all eight characters are drawn, as rich text just the "x".
    EXPECT_LT(label->TextSize().x, literalWidth / 3);
}

TEST_F(UiLayout, ATableFollowsItsRecords) {
    ShowGallery();
    const auto read = [](const std::string& name, std::string_view field) {
        return fmt::format("{} of {}", field, name);
    };
    The<Table>("members")->Show(std::vector<std::string>{"Ada", "Bo"}, read);
    EXPECT_TRUE(game.SeesText("Level of Bo"));
    // Showing a shorter list takes the surplus row away, and a name that holds a tag appears
    // literally.
    The<Table>("members")->Show(std::vector<std::string>{"<i>Cy"}, read);
    EXPECT_TRUE(game.SeesText("Name of <i>Cy"));
    EXPECT_FALSE(game.SeesText("of Bo"));
}

TEST_F(UiLayout, DrawsInSiblingOrderThroughMasksAndGroups) {
    Show(R"(<Object extends="Picture" anchor="stretch" color="black"/>
            <Object name="window" extends="Picture" size="100 100" color="blue">
              <UiMask/>
              <Object name="red" extends="Picture" at="50 0" size="60 60" color="red" catches="true"/>
            </Object>
            <Object extends="Area"><UiGroup Alpha="0.5"/><Object extends="Picture" at="-200 0"/></Object>)");
    const Image picture = game.Picture();
    // The window spans x from 590 to 690 and the red picture 660 to 720. The mask cuts red off at
    // 690, so 685 is red while 695 shows the black behind.
    EXPECT_THAT(picture.At(640, 360), Shows(Colors::Blue));
    EXPECT_THAT(picture.At(685, 360), Shows(Colors::Red));
    EXPECT_THAT(picture.At(695, 360), Shows(Colors::Black));
    EXPECT_THAT(picture.At(440, 360), Shows(Colors::Grey));
    EXPECT_EQ(Ui::ObjectAt({685, 360}), The("red")->TheObject());
    // The mask limits the pointer as well: this point lies inside the red rectangle but outside
    // the window.
    EXPECT_FALSE(Ui::ObjectAt({695, 360}));

    // A window of no height draws nothing and catches nothing, its children included.
    The("window")->SetScaleY(0);
    EXPECT_THAT(game.Picture().At(640, 360), Shows(Colors::Black));
    EXPECT_FALSE(Ui::ObjectAt({685, 360}));
}

// A multiplying picture darkens what lies under it by its colour, faded by its alpha, and what comes after it covers.
TEST_F(UiLayout, AMultiplyingPictureFiltersWhatLiesUnderIt) {
    Show(R"(<Object extends="Picture" anchor="stretch" color="0.8 0.6 1 1"/>
            <Object extends="Picture" anchor="stretch" color="0.5 1 0.25 1"><UiImage Multiplies="true"/></Object>
            <Object extends="Picture" at="-300 0" size="100 100" color="0 0 0 0.5"><UiImage Multiplies="true"/></Object>
            <Object extends="Picture" at="300 0" size="100 100" color="red"/>)");
    const Image picture = game.Picture();
    // Channel by channel: 0.8 x 0.5, 0.6 x 1 and 1 x 0.25.
    EXPECT_THAT(picture.At(640, 360), Shows(Color{0.4f, 0.6f, 0.25f}));
    // Black at half alpha halves what is there, including the first filter's result: 0.4, 0.6,
    // 0.25 become 0.2, 0.3, 0.125.
    EXPECT_THAT(picture.At(340, 360), Shows(Color{0.2f, 0.3f, 0.125f}));
    EXPECT_THAT(picture.At(940, 360), Shows(Colors::Red));
}

}  // namespace
}  // namespace vh::test
