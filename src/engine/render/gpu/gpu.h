#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/finish.h"
#include "engine/render/gpu/draw_list.h"
#include "engine/render/lighting.h"

namespace vh {

/// Where drawing goes: the window, or one of two pictures off the screen.
enum class Surface { Window, Capture, World };

/// How a list of triangles meets what is already drawn.
enum class Layering {
    /// Opaque, and hides what is behind it.
    Solid,
    /// Blended, and only where something solid was drawn.
    OnSolid,
    /// Blended, and hides what is later drawn behind it.
    Veil,
    /// Blended, and hidden by solids in front.
    Blended,
    /// Blended over everything.
    OnTop,
};

/// The run's OpenGL state. Only this folder calls OpenGL.
class Gpu {
public:
    /// Makes the run's context current; with no window it first opens one off the screen.
    static Gpu& Acquire();

    Gpu();
    ~Gpu();

    std::string DeviceName() const;

    /// Draws a little in every way that the interface is drawn, since drivers finish compiling a shader only at its
    /// first use. The world's ways follow one a picture once the world may load (`WarmUpSome`).
    void WarmUp();
    /// After `WarmUp`, draws in the next way that is not yet warm, unless the interface is still taking new pictures;
    /// the world in front of which the interface first appears thus loads without a stutter and without delaying it.
    void WarmUpSome();
    /// Returns when all that was asked for is drawn.
    void Wait();

    void Target(Surface surface, int width, int height);
    void Clear(Color background);
    /// While on, a picture of the content that is still decoding is left out of what is drawn, and comes in a later
    /// frame; while off, drawing waits for it.
    void SetLatePictures(bool allowed) { m_LatePictures = allowed; }
    /// Draws the list and empties it.
    void Draw(DrawList& list, Layering layering, const Mat4& viewProjection, const Lighting& lighting = {});
    /// Stretches the World surface over the target, post-processed when `finish` is given.
    void ShowWorld(const Finish* finish);
    /// The target's pixels, with straight alpha.
    Image Read() const;

    /// Frees what is no longer needed and returns the number of draw calls since the last time.
    int EndPicture();

    /// Sees every list just before it is drawn, with its projection; for measuring a picture against plain drawing.
    std::function<void(const DrawList&, const Mat4&)> Watch;

private:
    struct State;

    void WarmUpNext();

    std::unique_ptr<State> m_State;
    bool m_LatePictures = false;
};

}  // namespace vh
