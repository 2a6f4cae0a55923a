#include "engine/base/time.h"
#include "engine/render/rendering.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// By night, at the highest quality, every area stays light enough to read, as seen from where its camera starts: where
// its night is deep, lamps or glowing things make up for it.

/// The least mean brightness of a picture by night, from 0 to 1.
constexpr float Readable = 0.15f;

float MeanBrightness(const Image& picture) {
    double sum = 0;
    for (const Pixel& pixel : picture.Pixels()) sum += 0.299 * pixel.R + 0.587 * pixel.G + 0.114 * pixel.B;
    return static_cast<float>(sum / 255 / static_cast<double>(picture.Pixels().size()));
}

TEST(AreaSweep, EveryAreaIsReadableByNight) {
    const UtcTime night = *DateTime{2026, 6, 1, 23, 0, 0}.ToUtc();
    for (const int area : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 90, 91, 92}) {
        SCOPED_TRACE(area);
        TestGame game;
        Time::SetWallClock([night] { return night; });
        Rendering::SetQualityLevel(4);
        game.LoadScene(fmt::format("Assets/Scenes/area{}", area));
        MainUI::CreatedDispatcher->Raise();
        game.RunFrames(3);
        EXPECT_GE(MeanBrightness(game.Picture()), Readable);
        Time::SetWallClock({});
    }
}

}  // namespace
}  // namespace vh::test
