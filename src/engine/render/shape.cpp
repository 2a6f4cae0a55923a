/*
 * Turns unit shapes into shaded quads and strips for a Batch, and finds where a falling point
 * lands on one. DrawShape makes a ShapePainter for a single call and picks the method for the
 * shape; these work in the shape's own space and go to world space point by point, so that
 * lighting, tiling and line widths are in world units. Top, Wall and Line are the shared pieces.
 * FindFooting draws nothing: it cuts a downward ray against the planes from HullOf.
 */
#include "engine/render/shape.h"

#include <glm/matrix.hpp>

namespace vh {
namespace {

using Corners = std::array<Vec3, 4>;

constexpr float Half = 0.5f;
constexpr int RoundSegments = 24;
constexpr int SphereBands = 10;
constexpr float CellSize = 1.5f;
constexpr int MostCells = 64;
// A face seen edge-on, give or take rounding, counts as turned away.
constexpr float EdgeOn = 1e-4f;
constexpr float FootShade = 0.72f;
constexpr float RimShade = 0.9f;
constexpr float UnderRimShade = 0.85f;
constexpr Color OutlineShade{0.36f, 0.36f, 0.44f, 1};
constexpr float OutlineLift = 0.1f;

// The product scales alpha too, so the old one is put back.
Color Darken(Color color, float share) { return (color * share).WithAlpha(color.a); }

Vec3 OnCircle(int segment) {
    const float angle = 2 * Pi * static_cast<float>(segment) / RoundSegments;
    return {std::cos(angle), 0, std::sin(angle)};
}

/// Turns the faces of one shape into shaded, textured quads. Faces turned from the viewer are left out.
class ShapePainter {
public:
    // Keeps references to all three arguments, so it must not outlive them.
    ShapePainter(Batch& batch, const Mat4& toWorld, const Skin& skin)
        : m_Batch(batch), m_ToWorld(toWorld), m_Skin(skin) {}

    /// A block whose top runs from `leftTop` to `rightTop` along x.
    void Block(float leftTop, float rightTop) {
        // The corners run round the top, and side i goes from corner i to the next; `outward`
        // below must keep the same order.
        const Corners top = TopCorners(leftTop, rightTop);
        Top(top, Vec3(leftTop - rightTop, 1, 0));
        const Corners outward{{{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}}};
        for (std::size_t i = 0; i < top.size(); ++i) {
            const Vec3 left = top[i], right = top[(i + 1) % top.size()];
            // Both ends are taken at height 0, so a ramp's slope does not tilt the direction. When
            // tiled, u is the world position along it, and the pattern runs on between blocks that
            // stand in line.
            const Vec3 along = Normalized(World({right.x, 0, right.z}) - World({left.x, 0, left.z}));
            const Vec2 u = IsTiled() ? Vec2(glm::dot(World(left), along), glm::dot(World(right), along)) : Vec2(0, 1);
            Wall({left, right}, {outward[i], outward[i]}, u);
            if (!FacesViewer(outward[i])) continue;
            for (const Vec3 corner : {left, right}) Line(m_Skin.Side, corner, FootOf(corner));
        }
    }

    void Plane() { Top(TopCorners(0, 0), Axis::Up); }

    void Cylinder() {
        const Vec3 lid(0, Half, 0);
        // The first column's length is the diameter. With a diameter of 2 the way round is 6.28,
        // so each of the 24 segments takes 0.26 units of texture.
        const float step = (IsTiled() ? Pi * Length(Vec3(m_ToWorld[0])) : 1) / RoundSegments;
        for (int i = 0; i < RoundSegments; ++i) {
            const Vec3 from = OnCircle(i), to = OnCircle(i + 1);
            Wall({lid + from * Half, lid + to * Half}, {from, to}, Vec2(i, i + 1) * step);
            // Compares the middles of this segment and the next. Where just one of them faces the
            // viewer, the seam between them is the outline. The sums need no scaling, since Normal
            // normalizes.
            const bool atSilhouette = FacesViewer(from + to) != FacesViewer(to + OnCircle(i + 2));
            if (atSilhouette) Line(m_Skin.Side, lid + to * Half, to * Half - lid);
        }
        const Color shade = m_Batch.Light.Shade(Normal(Axis::Up));
        // Each quad is the centre and three rim points, covering two segments, so RoundSegments
        // must stay even.
        for (int i = 0; i < RoundSegments; i += 2) {
            const auto rim = [&](int segment) { return TopVertex(lid + OnCircle(segment) * Half, shade); };
            m_Batch.Quad(m_Skin.Top, {TopVertex(lid, shade), rim(i), rim(i + 1), rim(i + 2)});
        }
    }

    void Sphere() {
        // The texture runs over the full circle one way and half of it, from pole to pole, the
        // other.
        const Vec2 span = IsTiled() ? Vec2(1, Half) * Pi * Length(Vec3(m_ToWorld[0])) / m_Skin.TileSize : Vec2(1);
        std::array<Vertex, 2 * std::size_t{RoundSegments + 1}> band;
        for (int row = 0; row < SphereBands; ++row) {
            for (int i = 0; i < static_cast<int>(band.size()); ++i) {
                // Even vertices lie on this row and odd ones on the next, in pairs that share a
                // column: in row 0, i = 5 gives column 2 of row 1, a share of (2/24, 1/10).
                const Vec2 share = Vec2(i / 2, row + i % 2) / Vec2(RoundSegments, SphereBands);
                // A share of 0 is the bottom pole, 0.5 the equator and 1 the top pole.
                const Vec3 outward = OnCircle(i / 2) * std::sin(share.y * Pi) + Axis::Down * std::cos(share.y * Pi);
                band[i] = {World(outward * Half), share * span, m_Batch.Light.Shade(Normal(outward))};
            }
            m_Batch.Strip(m_Skin.Side, band);
        }
    }

private:
    static Corners TopCorners(float left, float right) {
        return {{{-Half, left, -Half}, {Half, right, -Half}, {Half, right, Half}, {-Half, left, Half}}};
    }

    static Vec3 FootOf(Vec3 local) { return {local.x, -Half, local.z}; }

    bool FacesViewer(Vec3 outward) const { return glm::dot(Normal(outward), m_Batch.TowardViewer) > EdgeOn; }
    bool IsTiled() const { return m_Skin.TileSize > 0; }
    Vec3 World(Vec3 local) const { return Vec3(m_ToWorld * Vec4(local, 1)); }
    Vec3 Normal(Vec3 local) const { return glm::normalize(m_NormalsToWorld * local); }

    Vertex TopVertex(Vec3 local, Color shade) const {
        const Vec3 point = World(local);
        if (!IsTiled()) return {point, Vec2(local.x, local.z) + Half, shade};
        // Texture and mottling follow world x and z, so tops that meet show no seam in either.
        return {point, Vec2(point.x, point.z) / m_Skin.TileSize, Darken(shade, Mottle(point))};
    }

    void Top(const Corners& corners, Vec3 normal) {
        const Color shade = m_Batch.Light.Shade(Normal(normal));
        const Vec3 across = corners[1] - corners[0], back = corners[3] - corners[0];
        const auto cells = [&](Vec3 edge) {
            // An edge of 10 units gives 10 / 1.5, cut to 6 cells. The upper limit also sizes the
            // strip below, so the two must change together. Shading is set at the vertices, so a
            // single large quad would lose the mottling in between.
            return static_cast<int>(
                std::clamp(Length(Vec3(m_ToWorld * Vec4(edge, 0))) / CellSize, 1.0f, 1.0f * MostCells));
        };
        const int columns = cells(across), rows = cells(back);
        std::array<Vertex, 2 * std::size_t{MostCells + 1}> strip;
        const int length = 2 * (columns + 1);
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < length; ++i) {
                const Vec2 share = Vec2(i / 2, row + i % 2) / Vec2(columns, rows);
                strip[i] = TopVertex(corners[0] + across * share.x + back * share.y, shade);
            }
            m_Batch.Strip(m_Skin.Top, std::span(strip).first(length));
        }
    }

    /// Drawn in a dark shade of the texture's corner, so that it suits whatever it borders.
    void Line(const Texture* texture, Vec3 localFrom, Vec3 localTo) {
        if (m_Skin.Outline <= 0) return;
        // Brought toward the viewer, so that the line stands in front of the faces whose edge it
        // marks.
        const Vec3 lift = m_Batch.TowardViewer * OutlineLift;
        const Vec3 from = World(localFrom) + lift, to = World(localTo) + lift;
        // At right angles to both the line and the view, so the line shows its full width from
        // where the viewer is.
        const Vec3 across = Normalized(glm::cross(to - from, m_Batch.TowardViewer)) * (m_Skin.Outline * Half);
        m_Batch.Quad(texture, {from - across, to - across, to + across, from + across}, {Vec2(0), Vec2(0)},
                     OutlineShade);
    }

    /// The side below an edge of the top. Each argument holds its left and its right end.
    void Wall(std::array<Vec3, 2> edge, std::array<Vec3, 2> outward, Vec2 u) {
        // Comes before the test below, so the top is outlined even where its wall faces away.
        Line(m_Skin.Top, edge[0], edge[1]);
        // The sum points out from the middle of the wall, so a round segment is judged as a whole.
        if (!FacesViewer(outward[0] + outward[1])) return;
        std::array<Vertex, 4> rim, side;
        for (int end = 0; end < 2; ++end) {
            const Vec3 top = World(edge[end]), foot = World(FootOf(edge[end]));
            const Vec3 seam = MoveTowards(top, foot, m_Skin.Rim);
            const Color shade = m_Batch.Light.Shade(Normal(outward[end]));
            const auto at = [&](Vec3 point, float stretchedV, float light) {
                const Vec2 uv = IsTiled() ? Vec2(u[end], point.y) / m_Skin.TileSize : Vec2(u[end], stretchedV);
                return Vertex{point, uv, Darken(shade, light)};
            };
            // The corners go round the quad from the lower left, so the upper ones are filled in
            // from the end: 3 is the upper left, 2 the upper right.
            side[end] = at(foot, 0, FootShade);
            side[3 - end] = at(seam, 1, m_Skin.Rim > 0 ? UnderRimShade : 1);
            rim[end] = at(seam, 0, RimShade);
            rim[3 - end] = at(top, 0, 1);
        }
        if (m_Skin.Rim > 0) m_Batch.Quad(m_Skin.Top, rim);
        m_Batch.Quad(m_Skin.Side, side);
        Line(m_Skin.Side, FootOf(edge[0]), FootOf(edge[1]));
    }

    Batch& m_Batch;
    const Mat4& m_ToWorld;
    const Skin& m_Skin;
    // The inverse transpose keeps normals upright on their faces under uneven scaling. Stretched
    // by 2 along x, a ramp's normal (-1, 1, 0) becomes (-0.5, 1, 0), still at right angles to the
    // slope (2, 1, 0). The matrix must have an inverse, so no axis may be scaled to 0.
    glm::mat3 m_NormalsToWorld = glm::transpose(glm::inverse(glm::mat3(m_ToWorld)));
};

/// The points with dot(Normal, point) <= Distance.
struct HalfSpace {
    Vec3 Normal;
    float Distance;
};

// A ramp's top is y <= x. Its normal is not of length 1, which does no harm, as only ratios are
// used and the result is normalized. A cylinder gets the box around it.
std::array<HalfSpace, 6> HullOf(Shape shape) {
    const HalfSpace top =
        shape == Shape::Ramp ? HalfSpace{{-1, 1, 0}, 0} : HalfSpace{Axis::Up, shape == Shape::Plane ? 0 : Half};
    return {{top,
             {Axis::Down, Half},
             {Axis::Right, Half},
             {-Axis::Right, Half},
             {Axis::Forward, Half},
             {-Axis::Forward, Half}}};
}

}  // namespace

void DrawShape(Batch& batch, Shape shape, const Mat4& toWorld, const Skin& skin) {
    ShapePainter painter(batch, toWorld, skin);
    switch (shape) {
        case Shape::Box: return painter.Block(Half, Half);
        case Shape::Plane: return painter.Plane();
        case Shape::Ramp: return painter.Block(-Half, Half);
        case Shape::Cylinder: return painter.Cylinder();
        case Shape::Sphere: return painter.Sphere();
    }
}

std::optional<Footing> FindFooting(Shape shape, const Mat4& toWorld, Vec3 point) {
    if (shape == Shape::Sphere) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    // The direction is left unnormalized, so distances along the ray stay in world units. For a
    // box 4 high at the origin and a point at height 5, the local ray starts at 1.25 and falls
    // 0.25 per unit; it meets the top after 0.75 / 0.25 = 3, at height 2.
    const Ray fall{Vec3(toLocal * Vec4(point, 1)), Vec3(toLocal * Vec4(Axis::Down, 0))};
    float enter = -INFINITY, leave = INFINITY;
    Vec3 normal = Axis::Up;
    for (const HalfSpace& face : HullOf(shape)) {
        const float outside = glm::dot(face.Normal, fall.Origin) - face.Distance;
        const float approach = -glm::dot(face.Normal, fall.Direction);
        // The ray runs along this face and outside it, so it can never get in.
        if (approach == 0 && outside > 0) return std::nullopt;
        if (approach < 0) leave = std::min(leave, outside / approach);
        // The ray is inside from its last entry to its first exit, and the face entered last gives
        // the normal.
        if (approach > 0 && outside / approach > enter) {
            enter = outside / approach;
            normal = face.Normal;
        }
    }
    // A negative entry means that the point starts inside or below the shape; one exactly on top
    // lands at distance 0. Written as a negation, so that NaN is refused too.
    if (!(enter >= 0 && enter <= leave)) return std::nullopt;
    const Vec3 hit = fall.At(enter);
    // Cuts the corners off the box: a local hit at (0.4, 0.4) is 0.57 from the axis and misses.
    if (shape == Shape::Cylinder && Length(Vec2(hit.x, hit.z)) > Half) return std::nullopt;
    // A vector times the matrix is its transpose times the vector, so this is the same inverse
    // transpose as for drawing.
    return Footing{point + Axis::Down * enter, glm::normalize(normal * glm::mat3(toLocal))};
}

float Mottle(Vec3 point) {
    constexpr float Depth = 0.03f;
    const float waves = std::sin(point.x * 0.53f + 2 * std::sin(point.z * 0.41f)) +
                        std::sin(point.z * 0.67f + 2 * std::sin(point.x * 0.29f));
    // The waves stay between -2 and 2, so the result lies between 0.88 and 1 and can only darken.
    return 1 - Depth * (2 + waves);
}

}  // namespace vh
