/*
 * Turns quads in screen pixels into vertices of the DrawList it was given, and runs the painters
 * registered for this run. Clip and blending are state on that list, so they apply to the quads
 * added after they are set.
 */
#include "engine/render/overlay.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/render/gpu/draw_list.h"

namespace vh {
namespace {

RunLocal<std::vector<std::function<void(Overlay&)>>> Painters;

}  // namespace

void Overlay::AddPainter(std::function<void(Overlay&)> painter) { Painters->push_back(std::move(painter)); }

void Overlay::Paint() {
    for (const auto& painter : *Painters) {
        // Both are reset before each painter, so none inherits what the one before it left set.
        SetClip(std::nullopt);
        SetMultiplying(false);
        Guard("overlay", [&] { painter(*this); });
    }
}

void Overlay::Quad(const Texture* texture, const std::array<Vec2, 4>& corners, const UvRect& uv, Color tint,
                   float hue) {
    if (tint.a <= 0) return;
    const Pixel color = DrawList::Premultiply(tint, false);
    const Pixel effects{.R = DrawList::PackHue(hue)};
    // Effects are asked for only when the hue packs to something other than zero.
    m_List.Use(texture, effects != Pixel{});
    // Read before the vertices are pushed, so that the quad's indices start at its own first
    // corner.
    const std::uint32_t first = m_List.NextVertex();
    const std::array<Vec2, 4> uvs = uv.Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        m_List.Vertices.push_back({Vec3(corners[i], 0), uvs[i], color, effects});
    }
    m_List.AddQuad(first, first + 1, first + 2, first + 3);
}

void Overlay::Quad(const Texture* texture, const Rect& area, const UvRect& uv, Color tint, float hue) {
    Quad(texture, {area.Min, Vec2(area.Max.x, area.Min.y), area.Max, Vec2(area.Min.x, area.Max.y)}, uv, tint, hue);
}

void Overlay::SetClip(const std::optional<Rect>& clip) { m_List.Clip = clip; }

void Overlay::SetMultiplying(bool multiplying) { m_List.Multiplying = multiplying; }

}  // namespace vh
