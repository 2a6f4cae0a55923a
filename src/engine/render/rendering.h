#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/run_local.h"
#include "engine/render/image.h"

namespace vh {

class Camera;

/// Low leaves out ambient light, lamps, sun shadows and wind.
enum class ShaderQuality { Low, High };

/// Makes the pictures. Nothing touches the graphics driver until one is asked for.
class Rendering {
public:
    /// The player's setting from 0 to 4, kept in the `Preferences` from run to run. The engine only keeps it; the game
    /// decides what each level means.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    /// With the new level, when it really changes.
    static inline RunLocal<Event<int>> QualityChangedDispatcher;
    static ShaderQuality Shader();
    static void SetShader(ShaderQuality shader);

    /// Settles `Renderer::IsVisible` and tells the objects where it changed. Part of every frame.
    static void UpdateVisibility();

    /// Compiles the interface's shaders now, so that the first picture does not stutter; the world's follow over the
    /// first pictures that do not wait for the interface.
    static void Prepare();
    /// Shows the world and the overlay in the window.
    static void DrawFrame();
    /// The same picture, in memory.
    static Image Capture();
    /// What one camera sees, unlit and without overlays or post-processing.
    static Image Capture(const Camera& camera, int width, int height);

    /// Of the last picture.
    static int DrawCalls();
    /// The graphics device's name; "none" with no window.
    static std::string DeviceName();
};

}  // namespace vh
