#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/screen.h"

struct SDL_Window;
struct SDL_Cursor;

namespace vh {

struct WindowOptions {
    std::string Title;
    /// When given, a window of this size counts as the screen; otherwise the game fills the desktop.
    std::optional<Resolution> Size;
    /// Never shown, and needs no display.
    bool Offscreen = false;
};

/// The run's one window and its OpenGL ES 3 context.
class Window {
public:
    /// Throws a GameError that a player can act on when there is no display or driver.
    static Window& Open(const WindowOptions& options);
    /// Null until one is open.
    static Window* Current();

    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void MakeCurrent();
    void Present();

    bool IsOffscreen() const { return m_Options.Offscreen; }
    /// Minimised or hidden, so not worth drawing.
    bool IsHidden() const;
    bool CountsAsScreen() const { return m_Options.Size.has_value(); }
    Resolution PixelSize() const;
    /// The desktop, or the size asked for when the window counts as the screen.
    Resolution ScreenSize() const;
    /// Turns the position in a mouse event into screen pixels with y up.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;
    void Resize(int width, int height);

    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);
    void SetCursor(const Image* picture, Vec2 hotSpot);

private:
    void Close();

    WindowOptions m_Options;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    SDL_Cursor* m_Cursor = nullptr;
};

}  // namespace vh
