/*
 * Runs whole content builds in a temporary folder and checks what lands on disk. A test writes
 * drawings or plain files into `Source`, calls `Build`, then reads the atlas XML, the PNG pages or
 * the copied files back from `Out`. Builds within one test share their cache and output folders,
 * so a second one shows how leftovers of the first are treated. Many expected numbers rest on two
 * rules: a point of a drawing becomes two texels, and a sprite sits four texels inside its cell on
 * the page.
 */
#include "content/content_build.h"

#include <stb/stb_image.h>

#include "engine/base/files.h"
#include "engine/base/xml.h"
#include "support/test_game.h"

namespace vh {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ContentBuildTest : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view text) { WriteFileAtomically(Source / name, text); }
    void Build() { BuildContent(Source, Out, Cache(Folder.Path() / "cache")); }
    // Only a GameError becomes text; another exception fails the test. `no error` matches none of
    // the reasons looked for, so an unexpected success shows up in the failed match.
    std::string BuildError() {
        try {
            Build();
        } catch (const GameError& error) {
            return error.what();
        }
        return "no error";
    }

    /// As 0xRRGGBBAA.
    std::uint32_t TexelAt(const std::string& file, int x, int y) {
        int width = 0, height = 0;
        // Asking for four channels gives four bytes a texel whatever the PNG holds. Red is shifted
        // in first and ends up on top, so clear red is 0xff000000. A picture that cannot be loaded
        // reads as 0.
        stbi_uc* texels = stbi_load((Out / file).c_str(), &width, &height, nullptr, 4);
        std::uint32_t texel = 0;
        for (int i = 0; texels && i < 4; ++i) texel = texel << 8 | texels[(y * width + x) * 4 + i];
        stbi_image_free(texels);
        return texel;
    }

    // Must stand before the two paths: members are initialised in order of declaration, and both
    // are built from it.
    test::TemporaryFolder Folder;
    const fs::path Source = Folder.Path() / "source", Out = Folder.Path() / "out";
};

TEST_F(ContentBuildTest, PacksSpritesWithTheirColourBledAndEdgesRepeated) {
    Write("art/style.svg", "<svg><style>.red {fill:#f00}</style></svg>");
    // The rectangle is placed from the origin: 5 + 3 = 8 across and 6 - 6 = 0 down, which is 20 to
    // 24 by 4 to 8 in texels of the page. Its mirror image about the origin takes the sprite's
    // left corner. The floor's rectangle runs from 8 to 12 on a drawing 10 wide, so its last two
    // points come back in at the left.
    Write("props/a.svg", R"(<svg prefix="a-" labels="Props" size="10 8">
        <sprite name="post" origin="5 6" border="1 2 3 4"><rect class="red" x="3" y="-6" width="2" height="2" mirror="0"/></sprite>
        <texture name="floor" tile="red"><rect fill="#00f" x="8" width="4" height="2"/></texture></svg>)");
    Build();

    const XmlElement sprite = XmlElement::Parse(ReadFile(Out / "atlases/props atlas 1 sprites.xml"), "").Children.at(0);
    // Ten by eight points give 20 by 16 texels. The pivot is the origin as a share of the size,
    // counted from the bottom: 5 / 10 and (8 - 6) / 8.
    const std::pair<const char*, const char*> attributes[] = {{"name", "a-post"},           {"labels", "Props"},
                                                              {"Texture", "props atlas 1"}, {"Rect", "4 4 20 16"},
                                                              {"Pivot", "0.5 0.25"},        {"Border", "1 2 3 4"}};
    for (const auto& [name, value] : attributes) EXPECT_EQ(sprite.Value(name), value);

    const std::string page = "atlases/props atlas 1.png";
    EXPECT_EQ(TexelAt(page, 23, 4), 0xff0000ff);
    EXPECT_EQ(TexelAt(page, 0, 0), 0xff0000ff) << "the mirrored corner, repeated into the margin";
    // Nothing is drawn between the two red corners, yet the texel is red with zero alpha, so that
    // filtering across an edge blends in no black.
    EXPECT_EQ(TexelAt(page, 14, 6), 0xff000000) << "clear, in its neighbours' colour";
    EXPECT_EQ(TexelAt("textures/a-floor.png", 1, 1), 0x0000ffffu) << "wrapped around the edge";
    EXPECT_EQ(TexelAt("textures/a-floor.png", 5, 5), 0xff0000ff);
}

TEST_F(ContentBuildTest, LeavesTheClearEdgesOfASpriteOffItsPage) {
    Write("props/b.svg", R"(<svg labels="Props" size="40 32">
        <sprite name="dot" origin="0 0"><rect fill="#f00" x="16" y="12" width="4" height="4"/></sprite></svg>)");
    Build();

    const XmlElement sprite = XmlElement::Parse(ReadFile(Out / "atlases/props atlas 1 sprites.xml"), "").Children.at(0);
    // What the filtering of its smaller copies reaches stays, on the same grid of halvings as the whole drawing.
    // Drawn at two texels a point, its red lies between 32 and 40 across and 24 and 32 down.
    EXPECT_EQ(sprite.Value("Rect"), "4 4 16 16");
    // The texels cut off at the left, top, right and bottom. 80 - 28 - 36 and 64 - 20 - 28 both
    // leave 16: the red square of 8 with four clear texels on each side.
    EXPECT_EQ(sprite.Value("Trim"), "28 20 36 28");
    EXPECT_EQ(TexelAt("atlases/props atlas 1.png", 4 + 32 - 28, 4 + 24 - 20), 0xff0000ffu);
    EXPECT_EQ(TexelAt("atlases/props atlas 1.png", 4, 4) & 0xff, 0u);
}

TEST_F(ContentBuildTest, AnAtlasOfSeveralPagesStacksPagesOfOneSize) {
    std::string sprites;
    // With its margins a slab takes 1008 by 608 texels. Six in two columns are 1824 high, while
    // four need only two rows, 1216, which is why the height must stay below 1500.
    for (int i = 0; i < 7; ++i)
        sprites += fmt::format(R"(<sprite name="slab {}"><rect fill="#0f0" width="500" height="300"/></sprite>)", i);
    Write("props/slabs.svg", R"(<svg labels="Props" size="500 300">)" + sprites + "</svg>");
    Build();

    // Six fit on a page of the largest size, so that seven need two; four and three leave both pages lower.
    int width = 0, height = 0;
    for (const char* page : {"atlases/props atlas 1.png", "atlases/props atlas 2.png"}) {
        int pageWidth = 0, pageHeight = 0;
        ASSERT_TRUE(stbi_info((Out / page).c_str(), &pageWidth, &pageHeight, nullptr)) << page;
        if (width) EXPECT_EQ(std::pair(pageWidth, pageHeight), std::pair(width, height));
        width = pageWidth;
        height = pageHeight;
    }
    EXPECT_LT(height, 1500);
    const XmlElement first = XmlElement::Parse(ReadFile(Out / "atlases/props atlas 1 sprites.xml"), "");
    EXPECT_EQ(first.Children.at(0).Name, "TextureStack");
    EXPECT_EQ(first.Children.at(0).Value("Pages"), "props atlas 1, props atlas 2");
    const XmlElement second = XmlElement::Parse(ReadFile(Out / "atlases/props atlas 2 sprites.xml"), "");
    EXPECT_EQ(second.Children.at(0).Value("Stack"), "props atlas");
}

TEST_F(ContentBuildTest, AnAtlasOfOnePageIsNoLargerThanItsSpritesNeed) {
    // A tall one beside many low ones: a page as wide as they lie in a row would be as high as the tall one too.
    std::string sprites = R"(<sprite name="pole" size="20 400"><rect fill="#0f0" width="20" height="400"/></sprite>)";
    for (int i = 0; i < 12; ++i)
        sprites += fmt::format(R"(<sprite name="brick {}"><rect fill="#f00" width="100" height="40"/></sprite>)", i);
    Write("props/bricks.svg", R"(<svg labels="Props" size="100 40">)" + sprites + "</svg>");
    Build();

    int width = 0, height = 0;
    ASSERT_TRUE(stbi_info((Out / "atlases/props atlas 1.png").c_str(), &width, &height, nullptr));
    // At two texels a pixel and with their margins, the cells are 48 by 808 and twelve of 208 by 88.
    const int cells = 48 * 808 + 12 * 208 * 88;
    EXPECT_LT(width * height, cells * 3 / 2) << width << " by " << height;
    EXPECT_FALSE(fs::exists(Out / "atlases/props atlas 2.png"));
}

TEST_F(ContentBuildTest, KeepsTheOutputInStepWithTheSource) {
    for (const char* name : {"same.txt", "edited.txt", "removed.txt", "lost.txt"}) Write(name, "one");
    Build();
    // An hour in the past differs from the time of any new write, so rewriting the unchanged file
    // would be noticed.
    const auto longAgo = fs::last_write_time(Out / "same.txt") - std::chrono::hours(1);
    fs::last_write_time(Out / "same.txt", longAgo);
    Write("edited.txt", "two");
    fs::remove(Source / "removed.txt");
    fs::remove(Out / "lost.txt");
    WriteFileAtomically(Out / "foreign.txt", "mine");
    Build();

    EXPECT_EQ(fs::last_write_time(Out / "same.txt"), longAgo);
    EXPECT_EQ(ReadFile(Out / "edited.txt"), "two");
    EXPECT_FALSE(fs::exists(Out / "removed.txt"));
    EXPECT_EQ(ReadFile(Out / "lost.txt"), "one");
    EXPECT_EQ(ReadFile(Out / "foreign.txt"), "mine");

    // What a failed build wrote must not pass for the result of the one before.
    Write("edited.txt", "three");
    Write("broken.svg", "<svg>");
    EXPECT_THAT(BuildError(), HasSubstr("broken.svg"));
    // The source is now what the last good build saw. Compared with that build alone nothing has
    // changed, and a `three` written by the failed build could stay in the output.
    Write("edited.txt", "two");
    fs::remove(Source / "broken.svg");
    Build();
    EXPECT_EQ(ReadFile(Out / "edited.txt"), "two");
}

TEST_F(ContentBuildTest, NamesThePlaceOfAFault) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<sprite name="a" size="4"/>)", "2 number"},
        {R"(<sprite name="a" size="4000 4"/>)", "2040"},
        {R"(<sprite name="a" size="4 4"><path class="mauve"/></sprite>)", "mauve"},
        {R"(<sprite name="a" size="4 4"/><sprite name="a" size="4 4"/>)", "also drawn"},
    };
    for (const auto& [sprites, reason] : faults) {
        Write("a.svg", fmt::format("<svg>\n{}</svg>", sprites));
        EXPECT_THAT(BuildError(), AllOf(HasSubstr("a.svg:2"), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace vh
