#pragma once

#include "engine/render/renderer.h"

namespace vh {

/// A renderer with a motion of its own. It moves after the late callbacks, when its object has found its place.
class MovingRenderer : public Renderer {
public:
    /// The engine's call, once a frame.
    static void AdvanceAll();

protected:
    void OnCreate() override;

private:
    virtual void Advance(float seconds) = 0;
};

}  // namespace vh
