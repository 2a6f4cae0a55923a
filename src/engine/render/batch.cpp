/*
 * Turns quads, ribbons and triangles into vertices and indices at the end of a draw list. The
 * drawing methods end in Add, which picks the run, applies the current look to each vertex and
 * returns the number of the first one, from which the caller then writes its indices. That order
 * matters, because a run notes where its indices begin when Add starts it. Trimmed sprites pass
 * through KeptQuad first, which cuts each quad down to the part its sheet holds.
 */
#include "engine/render/batch.h"

#include "engine/base/error.h"
#include "engine/base/run_local.h"
#include "engine/render/gpu/draw_list.h"

namespace vh {
namespace {

RunLocal<std::shared_ptr<Texture>> Dot;

Image PaintDot() {
    constexpr int Side = 64;
    Image image(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Scales 0 to 63 onto -1 to 1, so the outermost pixels lie at a radius of at least 1
            // and are fully clear, while those within 0.25 of the middle stay opaque.
            const float radius = Length(Vec2(x, y) * (2.0f / (Side - 1)) - 1.0f);
            image.Set(x, y, Pixel::From(Colors::White.WithAlpha(1 - glm::smoothstep(0.25f, 1.0f, radius))));
        }
    }
    return image;
}

constexpr std::uint8_t Flag(bool set) { return set ? 255 : 0; }

Vertex Mix(const Vertex& a, const Vertex& b, float share) {
    return {Lerp(a.Position, b.Position, share), Lerp(a.Uv, b.Uv, share), Lerp(a.Tint, b.Tint, share)};
}

}  // namespace

// Painted at the first call; Dot keeps ownership, so callers get a bare pointer.
const Texture* Batch::SoftDot() {
    if (!*Dot) *Dot = Texture::Create(PaintDot());
    return Dot->get();
}

std::uint32_t Batch::Add(const Texture* texture, std::span<const Vertex> vertices) {
    Pixel effects{DrawList::PackHue(m_Look.Hue), Flag(m_Look.Solid), Flag(m_Look.LampLit), 0};
    m_List.Use(texture, effects != Pixel{});
    // Set only after Use has compared the effects, or a page number other than 0 would by itself
    // ask for the effects shader.
    if (texture) effects.A = static_cast<std::uint8_t>(texture->Layer());
    const std::uint32_t first = m_List.NextVertex();
    const Vertex* previous = nullptr;
    Pixel color;
    for (const Vertex& vertex : vertices) {
        // The colour is worked out again only where the tint changes, since neighbouring vertices
        // often share one. A solid look keeps just the alpha of the vertex and takes its colour
        // from the look's tint.
        if (!previous || previous->Tint != vertex.Tint) {
            const Color own = m_Look.Solid ? Colors::White.WithAlpha(vertex.Tint.a) : vertex.Tint;
            color = DrawList::Premultiply(own * m_Look.Tint, m_Look.Additive);
        }
        previous = &vertex;
        // The fall is measured from the height before the offset. With a ground height of 0 and a
        // fall of (0.5, -1, 0), a point at height 2 moves by (1, -2, 0) and lands on the ground.
        const Vec3 place = vertex.Position + m_Look.Offset + m_Look.Fall * (vertex.Position.y - m_Look.GroundHeight);
        m_List.Vertices.push_back({place, vertex.Uv, color, effects});
    }
    return first;
}

void Batch::Quad(const Texture* texture, const std::array<Vec3, 4>& corners, const UvRect& uv, Color tint) {
    const std::array<Vec2, 4> uvs = uv.Corners();
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {corners[i], uvs[i], tint};
    Quad(texture, vertices);
}

void Batch::Quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    const std::uint32_t first = Add(texture, corners);
    m_List.AddQuad(first, first + 1, first + 2, first + 3);
}

void Batch::Quad(const Sprite& sprite, const std::array<Vec3, 4>& corners, const UvRect& uv, Color tint) {
    if (!sprite.IsTrimmed()) return Quad(&sprite.Sheet(), corners, uv, tint);
    const std::array<Vec2, 4> uvs = uv.Corners();
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {corners[i], uvs[i], tint};
    KeptQuad(sprite.Sheet(), {vertices.data(), &vertices[1], &vertices[2], &vertices[3]}, sprite.Kept());
}

void Batch::Strip(const Sprite& sprite, std::span<const Vertex> vertices) {
    if (!sprite.IsTrimmed()) return Strip(&sprite.Sheet(), vertices);
    // Five vertices give one quad, as a last vertex without its partner is left out.
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 2) {
        KeptQuad(sprite.Sheet(), {&vertices[i], &vertices[i + 2], &vertices[i + 3], &vertices[i + 1]}, sprite.Kept());
    }
}

// Where the texture coordinates run along the quad's sides, the same shares of its sides cut it, and so it keeps its
// look exactly, as a parallelogram does under any cut.
void Batch::KeptQuad(const Texture& texture, const std::array<const Vertex*, 4>& corners, const UvRect& kept) {
    const Vertex &a = *corners[0], &b = *corners[1], &c = *corners[2], &d = *corners[3];
    // Which coordinate changes from the first corner to the second; the other changes towards the fourth.
    const int first = a.Uv.x != b.Uv.x || a.Uv.y == d.Uv.y ? 0 : 1, second = 1 - first;
    float fromB = 0, toB = 1, fromD = 0, toD = 1;
    if (!KeptShare(a.Uv[first], b.Uv[first], kept.Min[first], kept.Max[first], fromB, toB) ||
        !KeptShare(a.Uv[second], d.Uv[second], kept.Min[second], kept.Max[second], fromD, toD)) {
        return;
    }
    // Blends along both sides: (0, 0) gives a, (1, 0) b, (1, 1) c and (0, 1) d.
    const auto at = [&](float alongB, float alongD) { return Mix(Mix(a, b, alongB), Mix(d, c, alongB), alongD); };
    Quad(&texture, {at(fromB, fromD), at(toB, fromD), at(toB, toD), at(fromB, toD)});
}

void Batch::Strip(const Texture* texture, std::span<const Vertex> vertices) {
    // Leaves before Add, so that a ribbon too short for a quad starts no run.
    if (vertices.size() < 4) return;
    const std::uint32_t first = Add(texture, vertices);
    // Counts in the whole list's vertices: six added from 10 on give the quads 10, 12, 13, 11 and
    // 12, 14, 15, 13.
    for (std::uint32_t i = first; i + 3 < m_List.NextVertex(); i += 2) m_List.AddQuad(i, i + 2, i + 3, i + 1);
}

void Batch::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices) {
    // Must come before the check below, which reads the largest index and has none to read in an
    // empty span.
    if (indices.empty()) return;
    if (indices.size() % 3 != 0 || *std::max_element(indices.begin(), indices.end()) >= vertices.size()) {
        throw GameError("The indices do not describe triangles of these vertices.");
    }
    const std::uint32_t first = Add(texture, vertices);
    for (const std::uint16_t index : indices) m_List.Indices.push_back(first + index);
}

}  // namespace vh
