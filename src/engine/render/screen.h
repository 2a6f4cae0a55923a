#pragma once

#include <string>

#include "engine/render/texture.h"

namespace vh {

/// The size of a display or a window in pixels.
struct Resolution {
    int Width = 1280;
    int Height = 720;
    int RefreshRate = 60;

    /// "1280 x 720 @ 60Hz"
    std::string ToString() const;
};

/// The surface the game is shown on. With no window open it is an imagined one of 1280 by 720.
class Screen {
public:
    /// In pixels: the space of pointers, of the overlay and of a camera's screen points.
    static int Width();
    static int Height();
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static float Aspect() { return Size().x / Size().y; }
    /// Changes the size of the window, or of the imagined screen.
    static void Resize(int width, int height);

    /// The desktop's, or the window's when the game was asked to stay in one.
    static Resolution CurrentResolution();
    /// Less than CurrentResolution draws the world coarser and stretches it; the interface stays sharp.
    /// `fullScreen` is ignored when the game was asked to stay in a window.
    static void SetResolution(int width, int height, bool fullScreen);
    /// The share of the screen's width and height at which the world is drawn.
    static float RenderScale();

    static bool IsFullScreen();
    /// The player's own switch, which always holds.
    static void SetFullScreen(bool fullScreen);

    /// Null is the system's arrow. The hot spot is in pixels from the top left. Cheap to repeat.
    static void SetCursor(const Asset<Texture>& picture, Vec2 hotSpot = {0, 0});
    static Asset<Texture> Cursor();
};

}  // namespace vh
