/*
 * Opens the game's one SDL window with an OpenGL ES 3.0 context, and answers for its size, state
 * and cursor. Open builds the Window inside TheWindow, where Current finds it. The constructor
 * starts SDL's video, asks for the context's properties, then creates the window and the context;
 * Close releases them in the opposite order. SDL counts from the top left, while the game's points
 * and pictures start at the bottom, so ToScreenPoint and CreateCursor flip the vertical axis.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

#include "engine/base/error.h"
#include "engine/base/run_local.h"

namespace vh {
namespace {

constexpr int DepthBits = 24;
constexpr int StencilBits = 8;
constexpr Resolution SmallestWindow{480, 270};

RunLocal<std::optional<Window>> TheWindow;

// SDL falls back to drivers that show nothing, which is only right when somebody asked for them.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo(bool offscreen) {
    // SDL reads the driver hint when video starts, so it must be set beforehand and is pointless
    // once video runs. The override priority wins even over the environment variable.
    if (offscreen && !SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Interrupt and termination signals then keep their usual effect instead of becoming SDL
        // quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GameError(fmt::format("No display could be opened: {}", SDL_GetError()));
    }
    if (!offscreen && FellBackToNoDisplay()) {
        // Balances the start above. The throw leaves Window's constructor, so its destructor will
        // not run to do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GameError("No display could be opened. Start the game from a desktop, or set DISPLAY.");
    }
}

// These are requests for windows and contexts created later, so this must come before
// SDL_CreateWindow.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);
}

Uint32 FlagsFor(const WindowOptions& options) {
    if (options.Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    // Without a size the window covers the desktop in full screen; with one it is an ordinary
    // resizable window.
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (options.Size ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SDL_Cursor* CreateCursor(const Image& picture, Vec2 hotSpot) {
    const int width = picture.Width(), height = picture.Height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        // The picture's rows run upwards and the surface's downwards: at a height of 32, surface
        // row 0 takes picture row 31. Rows are copied singly because the surface may pad each of
        // them.
        const auto row = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
        SDL_memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                   &picture.Pixels()[row], static_cast<std::size_t>(width) * sizeof(Pixel));
    }
    // The cursor takes its own copy of the pixels, so the surface can go right after. The hot spot
    // counts from the top left.
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

Window& Window::Open(const WindowOptions& options) {
    if (*TheWindow) throw GameError("The window is already open.");
    return TheWindow->emplace(options);
}

Window* Window::Current() { return *TheWindow ? &**TheWindow : nullptr; }

Window::Window(const WindowOptions& options) : m_Options(options) {
    StartVideo(options.Offscreen);
    AskForGles3();
    const Resolution size = options.Size.value_or(Resolution{});
    m_Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                size.Height, FlagsFor(options));
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        // The reason is copied first, since the SDL calls in Close may change it. Close is called
        // by hand because a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        Close();
        throw GameError(fmt::format("The game needs a graphics driver with OpenGL ES 3.0: {}", reason));
    }
    if (options.Offscreen) return;
    // A window asked for at 1280 x 720 can shrink to 480 x 270, while one asked for at 320 x 200
    // has that as its minimum.
    SDL_SetWindowMinimumSize(m_Window, std::min(size.Width, SmallestWindow.Width),
                             std::min(size.Height, SmallestWindow.Height));
    // Present then waits for the display's refresh; an offscreen window has returned before this.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::Close() {
    // The tests matter after a constructor that failed halfway, when some of these are still null.
    if (m_Cursor) SDL_FreeCursor(m_Cursor);
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(m_Window, m_Context); }

void Window::Present() { SDL_GL_SwapWindow(m_Window); }

bool Window::IsHidden() const { return SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED); }

Resolution Window::PixelSize() const {
    Resolution size;
    SDL_GL_GetDrawableSize(m_Window, &size.Width, &size.Height);
    // At least one pixel each way, so that dividing by a side never divides by zero.
    return {std::max(size.Width, 1), std::max(size.Height, 1)};
}

Resolution Window::ScreenSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode) != 0) return PixelSize();
    // The size asked for at opening wins over the desktop's, and a later Resize does not change it
    // here.
    Resolution size = m_Options.Size.value_or(Resolution{mode.w, mode.h});
    // SDL gives 0 for an unknown rate; the default then stays.
    if (mode.refresh_rate > 0) size.RefreshRate = mode.refresh_rate;
    return size;
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    const Resolution pixels = PixelSize();
    // In a window of 800 x 600 points with 1600 x 1200 pixels, the point (100, 50) scales to (200,
    // 100) and comes out as (200, 1100).
    const Vec2 scaled = windowPoint * Vec2(pixels.Width, pixels.Height) / Vec2(glm::max(points, 1));
    return {scaled.x, static_cast<float>(pixels.Height) - scaled.y};
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(m_Window, width, height); }

bool Window::IsFullScreen() const { return SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN; }

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(m_Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetCursor(const Image* picture, Vec2 hotSpot) {
    SDL_Cursor* old = m_Cursor;
    m_Cursor = picture ? CreateCursor(*picture, hotSpot) : nullptr;
    // The new cursor is in place before the old one is freed, because SDL falls back to its
    // default when the active one goes. A picture that could not be made into a cursor also gives
    // the default.
    SDL_SetCursor(m_Cursor ? m_Cursor : SDL_GetDefaultCursor());
    if (old) SDL_FreeCursor(old);
}

}  // namespace vh
