/*
 * Tells the game how large its screen is and passes changes on to the window. Sizes and full
 * screen are read from the window while one is shown, otherwise from State; the render scale and
 * the cursor come from State in both cases.
 */
#include "engine/render/screen.h"

#include <fmt/format.h>

#include "engine/base/run_local.h"
#include "engine/platform/window.h"

namespace vh {
namespace {

constexpr float CoarsestScale = 0.25f;

struct ScreenState {
    Resolution Imagined;
    bool ImaginedFullScreen = false;
    float RenderScale = 1;
    Asset<Texture> Cursor;
    Vec2 HotSpot{0, 0};
};

RunLocal<ScreenState> State;

// An offscreen window counts as none, so the imagined screen answers for it.
Window* ShownWindow() {
    Window* window = Window::Current();
    return window && !window->IsOffscreen() ? window : nullptr;
}

Resolution PixelSize() { return ShownWindow() ? ShownWindow()->PixelSize() : State->Imagined; }

bool StaysInWindow() { return ShownWindow() && ShownWindow()->CountsAsScreen(); }

}  // namespace

std::string Resolution::ToString() const { return fmt::format("{} x {} @ {}Hz", Width, Height, RefreshRate); }

int Screen::Width() { return PixelSize().Width; }

int Screen::Height() { return PixelSize().Height; }

void Screen::Resize(int width, int height) {
    // At least 1 each way, since Aspect divides by the height. The refresh rate returns to its
    // default of 60.
    State->Imagined = {std::max(width, 1), std::max(height, 1)};
    if (Window* window = ShownWindow()) window->Resize(State->Imagined.Width, State->Imagined.Height);
}

Resolution Screen::CurrentResolution() { return ShownWindow() ? ShownWindow()->ScreenSize() : State->Imagined; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    const Resolution full = CurrentResolution();
    const Vec2 share = Vec2(width, height) / Vec2(full.Width, full.Height);
    // The window keeps its size; only the world's scale changes. On a desktop of 1920 by 1080,
    // asking for 1280 by 720 gives 2/3. Where the shares differ the larger counts: 960 by 1080
    // gives 0.5 and 1, so the scale is 1.
    State->RenderScale = std::clamp(std::max(share.x, share.y), CoarsestScale, 1.0f);
    if (!StaysInWindow()) SetFullScreen(fullScreen);
}

float Screen::RenderScale() { return State->RenderScale; }

bool Screen::IsFullScreen() { return ShownWindow() ? ShownWindow()->IsFullScreen() : State->ImaginedFullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
    State->ImaginedFullScreen = fullScreen;
    if (Window* window = ShownWindow()) window->SetFullScreen(fullScreen);
}

void Screen::SetCursor(const Asset<Texture>& picture, Vec2 hotSpot) {
    if (picture == State->Cursor && hotSpot == State->HotSpot) return;
    State->Cursor = picture;
    State->HotSpot = hotSpot;
    if (Window* window = ShownWindow()) window->SetCursor(picture ? &picture->Picture() : nullptr, hotSpot);
}

Asset<Texture> Screen::Cursor() { return State->Cursor; }

}  // namespace vh
