#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace vh {

/// A vertex as the shaders read it. The colour is premultiplied, so an alpha of 0 adds light.
struct GpuVertex {
    Vec3 Position;
    Vec2 Uv;
    Pixel Tint;
    /// R is the hue shift, G a solid colour and B lighting by lamps, which only the effects shader reads; A is the
    /// page of a stacked texture.
    Pixel Effects;
};

/// Triangles in drawing order, grouped into runs that each need one draw call. Its memory is reused.
class DrawList {
public:
    struct Run {
        std::shared_ptr<const Texture> Picture;
        bool HasEffects = false;
        std::optional<Rect> Clip;
        std::size_t FirstIndex = 0;
        /// Multiplies what lies under it by its colour, faded by its alpha, in place of covering it.
        bool Multiplies = false;
    };

    /// What the GPU binds to draw the texture: the pages of a stack are one.
    static const void* BindingOf(const Texture* texture) {
        return texture && texture->Stack() ? static_cast<const void*>(texture->Stack()) : texture;
    }

    /// Says how the triangles that follow are drawn.
    void Use(const Texture* texture, bool hasEffects) {
        if (!Runs.empty()) {
            const Run& last = Runs.back();
            if (BindingOf(last.Picture.get()) == BindingOf(texture) && last.HasEffects == hasEffects &&
                last.Clip == Clip && last.Multiplies == Multiplying) {
                return;
            }
        }
        Runs.push_back(
            {texture ? texture->shared_from_this() : nullptr, hasEffects, Clip, Indices.size(), Multiplying});
    }

    /// The corners are indices of vertices, in order round the quad.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        for (const std::uint32_t index : {a, b, c, a, c, d}) Indices.push_back(index);
    }

    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(Vertices.size()); }

    void Clear() {
        Vertices.clear();
        Indices.clear();
        Runs.clear();
        Clip.reset();
        Multiplying = false;
    }

    static Pixel Premultiply(Color color, bool additive) {
        const float alpha = Clamp01(color.a);
        return Pixel::From((color * alpha).WithAlpha(additive ? 0 : alpha));
    }

    static std::uint8_t PackHue(float turns) {
        return turns == 0 ? 0 : static_cast<std::uint8_t>(std::lround((turns - std::floor(turns)) * 256));
    }

    /// Moves each run back to join an earlier one of the same look, where nothing that is drawn in between overlaps it
    /// on the screen. Blended triangles that do not overlap may be drawn in any order, so the picture is the same, in
    /// fewer draw calls. Overlap is weighed quad by quad, since a run's quads may lie far apart, as the figures that
    /// share a page do.
    void GatherRuns(const Mat4& viewProjection);

    std::vector<GpuVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Run> Runs;
    std::optional<Rect> Clip;
    /// Whether the triangles that follow multiply.
    bool Multiplying = false;

private:
    static constexpr std::size_t NoRun = std::numeric_limits<std::size_t>::max();

    /// Where triangles fall on the screen, in clip space.
    struct Box {
        Vec2 Low, High;

        bool Overlaps(const Box& other) const;
        void Add(const Box& other);
    };
    /// A run's boxes, one for each quad, and what covers them all.
    struct Cover {
        Box Whole;
        std::size_t FirstBox, EndBox;
    };
    /// Runs of one look, linked through `NextInGathering`.
    struct Gathering {
        std::size_t FirstRun, LastRun;
        Box Whole;
    };

    std::size_t EndOf(std::size_t run) const {
        return run + 1 < Runs.size() ? Runs[run + 1].FirstIndex : Indices.size();
    }
    void CoverRuns(const Mat4& viewProjection);
    bool Overlaps(std::size_t run, const Gathering& gathering);

    // Reused from list to list, so that a frame allocates nothing.
    std::vector<Box> Boxes;
    std::vector<Cover> Covers;
    std::vector<Gathering> Gatherings;
    std::vector<std::size_t> NextInGathering;
    std::size_t Comparisons = 0;
    std::vector<std::uint32_t> GatheredIndices;
    std::vector<Run> GatheredRuns;
};

}  // namespace vh
