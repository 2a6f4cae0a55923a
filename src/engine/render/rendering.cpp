/*
 * Paints whole pictures and keeps the run's quality settings. PaintScreen is the path shared by
 * DrawFrame and the full Capture: it collects the overlay, paints the world, lays the overlay on
 * top and counts the draw calls; the callers then present, wait or read. Capturing a single camera
 * goes round it and paints straight to the capture surface. The painter and the overlay's list
 * live in State and are used again for the next picture.
 */
#include "engine/render/rendering.h"

#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/render_world.h"
#include "engine/render/world_painter.h"

namespace vh {
namespace {

constexpr int DefaultQualityLevel = 3;
constexpr int HighestQualityLevel = 4;
/// Kept with the player's choices, so that the level lasts from one run to the next.
constexpr std::string_view QualityKey = "quality level";

struct RenderingState {
    /// Empty until set in this run; till then the stored level holds.
    std::optional<int> QualityLevel;
    ShaderQuality Shader = ShaderQuality::High;
    int DrawCalls = 0;
    WorldPainter Painter;
    DrawList OverlayList;
};

RunLocal<RenderingState> State;

void PaintCameras(Gpu& gpu, const Camera& main, float aspect, bool latePictures) {
    // The only clear of the world's picture, so overlay cameras paint over what the main one drew.
    // The alpha is set to 1 whatever the product gave.
    gpu.Clear((main.Background * Light::AmbientNow()).WithAlpha(1));
    // The world may come in a few frames after what stands over it; the interface and captures wait for their pictures.
    gpu.SetLatePictures(latePictures);
    State->Painter.Paint(gpu, main, aspect, State->Shader);
    gpu.SetLatePictures(false);
    for (const Ref<Camera>& camera : RenderWorld::Get().Cameras) {
        if (camera->IsOverlay) State->Painter.Paint(gpu, *camera, aspect, State->Shader);
    }
}

void PaintWorld(Gpu& gpu, Surface surface, glm::ivec2 size, bool latePictures) {
    const Ref<Camera> main = Camera::Main();
    const float scale = Screen::RenderScale();
    if (main && (main->PostProcessing || scale < 1)) {
        // A screen of 1280 by 720 at scale 0.25 gives 320 by 180. The floor of 1 keeps a tiny
        // screen from asking for an empty surface.
        const glm::ivec2 scaled = glm::max(glm::ivec2(Vec2(size) * scale), 1);
        gpu.Target(Surface::World, scaled.x, scaled.y);
        // The aspect is the screen's, since the scaled size is cut to whole pixels and may differ
        // a little in proportion.
        PaintCameras(gpu, *main, Screen::Aspect(), latePictures);
        gpu.Target(surface, size.x, size.y);
        const Finish finish{main->AntiAliasing, main->Grade, main->Saturation, main->Vignette};
        gpu.ShowWorld(main->PostProcessing ? &finish : nullptr);
        return;
    }
    gpu.Target(surface, size.x, size.y);
    main ? PaintCameras(gpu, *main, Screen::Aspect(), latePictures) : gpu.Clear(Colors::Black);
}

// Takes pixels to the range from -1 to 1 on both axes: with a width of 1280, x = 640 becomes 640 *
// 2 / 1280 - 1 = 0.
Mat4 PixelProjection(Vec2 size) {
    Mat4 projection(1);
    projection[0].x = 2 / size.x;
    projection[1].y = 2 / size.y;
    projection[3] = Vec4(-1, -1, 0, 1);
    return projection;
}

Gpu& PaintScreen(Surface surface, bool latePictures) {
    // Painters run first: they call game code, which may ask for a picture of its own.
    Overlay(State->OverlayList).Paint();
    Gpu& gpu = Gpu::Acquire();
    gpu.WarmUpSome();
    const Vec2 size = Screen::Size();
    PaintWorld(gpu, surface, size, latePictures);
    gpu.Draw(State->OverlayList, Layering::OnTop, PixelProjection(size));
    State->DrawCalls = gpu.EndPicture();
    return gpu;
}

}  // namespace

int Rendering::QualityLevel() {
    if (State->QualityLevel) return *State->QualityLevel;
    // The stored number may lie outside the range: a 9 is read as 4.
    return std::clamp(Preferences::Int(QualityKey, DefaultQualityLevel), 0, HighestQualityLevel);
}

void Rendering::SetQualityLevel(int level) {
    // Read before the new level is stored, or the comparison below would find no change. The event
    // comes last, so a listener that asks gets the new level.
    const int before = QualityLevel();
    State->QualityLevel = level;
    Preferences::Set(QualityKey, level);
    if (before != level) QualityChangedDispatcher->Raise(level);
}

ShaderQuality Rendering::Shader() { return State->Shader; }

void Rendering::SetShader(ShaderQuality shader) { State->Shader = shader; }

void Rendering::UpdateVisibility() { RenderWorld::Get().UpdateVisibility(); }

void Rendering::Prepare() { Gpu::Acquire().WarmUp(); }

void Rendering::DrawFrame() {
    Window* window = Window::Current();
    if (window && !window->IsOffscreen()) {
        PaintScreen(Surface::Window, true);
        window->Present();
    } else {
        // With nothing to present to, the frame ends by waiting on the capture surface.
        PaintScreen(Surface::Capture, true).Wait();
    }
}

Image Rendering::Capture() { return PaintScreen(Surface::Capture, false).Read(); }

Image Rendering::Capture(const Camera& camera, int width, int height) {
    // Also keeps the division for the aspect below from meeting a zero height.
    if (width <= 0 || height <= 0) return {};
    Gpu& gpu = Gpu::Acquire();
    gpu.Target(Surface::Capture, width, height);
    gpu.Clear(camera.Background);
    State->Painter.Paint(gpu, camera, static_cast<float>(width) / static_cast<float>(height), ShaderQuality::Low);
    // This replaces the count of the last frame.
    State->DrawCalls = gpu.EndPicture();
    return gpu.Read();
}

int Rendering::DrawCalls() { return State->DrawCalls; }

// The window is asked first, so that without one the graphics device is not acquired just for its
// name.
std::string Rendering::DeviceName() { return Window::Current() ? Gpu::Acquire().DeviceName() : "none"; }

}  // namespace vh
