#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/lighting.h"
#include "engine/render/sprite.h"

namespace vh {

class DrawList;

/// A corner of a triangle, in world space.
struct Vertex {
    Vec3 Position{0, 0, 0};
    Vec2 Uv{0, 0};
    Color Tint{1, 1, 1, 1};
};

/// What a renderer draws into. The renderer's own tint, hue, flash, blending and lighting are applied here.
/// Both faces of everything are drawn; a null texture is plain white.
class Batch {
public:
    /// How the geometry that follows is shaded and moved; set by the camera before each renderer.
    struct Look {
        Color Tint = Colors::White;
        float Hue = 0;
        bool Additive = false;
        bool Solid = false;
        bool LampLit = false;
        Vec3 Offset{0};
        /// Lays the geometry on the ground like a shadow: it moves by this much for each unit above `GroundHeight`.
        Vec3 Fall{0};
        float GroundHeight = 0;
    };

    Batch(DrawList& list, const Lighting& light, Vec3 towardViewer)
        : Light(light), TowardViewer(towardViewer), m_List(list) {}

    /// Corners run lower left, lower right, upper right, upper left.
    void Quad(const Texture* texture, const std::array<Vec3, 4>& corners, const UvRect& uv = {},
              Color tint = {1, 1, 1, 1});
    void Quad(const Texture* texture, const std::array<Vertex, 4>& corners);
    /// Shows `uv` of the sprite's sheet, of which only the part that the sheet keeps for the sprite is drawn.
    void Quad(const Sprite& sprite, const std::array<Vec3, 4>& corners, const UvRect& uv, Color tint = {1, 1, 1, 1});
    /// A ribbon: the vertices come in pairs, one for each edge.
    void Strip(const Texture* texture, std::span<const Vertex> vertices);
    /// A ribbon on a sprite's sheet. Each of its quads must show a rectangle of texture coordinates.
    void Strip(const Sprite& sprite, std::span<const Vertex> vertices);
    void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

    /// A white dot that fades out to its rim, for particles and glows with no picture of their own.
    static const Texture* SoftDot();

    void SetLook(const Look& look) { m_Look = look; }

    const Lighting& Light;
    const Vec3 TowardViewer;

private:
    std::uint32_t Add(const Texture* texture, std::span<const Vertex> vertices);
    /// Corners in order round the quad, the first and third at opposite corners of a rectangle of coordinates.
    void KeptQuad(const Texture& texture, const std::array<const Vertex*, 4>& corners, const UvRect& kept);

    DrawList& m_List;
    Look m_Look;
};

}  // namespace vh
