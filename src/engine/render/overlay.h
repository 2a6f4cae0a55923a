#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/render/texture.h"

namespace vh {

class DrawList;

/// What is drawn over the world, in order, in screen pixels with y up. A null texture is plain white.
class Overlay {
public:
    /// Painters are called in the order they were added, for every picture of this run.
    static void AddPainter(std::function<void(Overlay&)> painter);

    explicit Overlay(DrawList& list) : m_List(list) {}

    /// Calls the painters.
    void Paint();

    /// Corners run lower left, lower right, upper right, upper left. Hue is a share of a full turn.
    void Quad(const Texture* texture, const std::array<Vec2, 4>& corners, const UvRect& uv, Color tint, float hue = 0);
    void Quad(const Texture* texture, const Rect& area, const UvRect& uv, Color tint, float hue = 0);

    /// Cuts the quads that follow to this rectangle; nothing lifts the cut.
    void SetClip(const std::optional<Rect>& clip);
    /// Makes the quads that follow multiply what lies under them by their colour, or cover it again.
    void SetMultiplying(bool multiplying);

private:
    DrawList& m_List;
};

}  // namespace vh
