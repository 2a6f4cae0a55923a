#include "engine/render/gpu/draw_list.h"

#include <cmath>
#include <limits>

namespace vh {
namespace {

/// How far back a run looks for one to join; enough for the pages of a scene's atlases.
constexpr std::size_t FarthestLook = 64;

bool Overlap(Vec2 lowA, Vec2 highA, Vec2 lowB, Vec2 highB) {
    return lowA.x <= highB.x && lowB.x <= highA.x && lowA.y <= highB.y && lowB.y <= highA.y;
}

}  // namespace

void DrawList::GatherRuns(const Mat4& viewProjection) {
    if (Runs.size() < 2) return;
    const auto endOf = [&](std::size_t run) {
        return run + 1 < Runs.size() ? Runs[run + 1].FirstIndex : Indices.size();
    };
    const auto sameLook = [](const Run& a, const Run& b) {
        return BindingOf(a.Picture.get()) == BindingOf(b.Picture.get()) && a.HasEffects == b.HasEffects &&
               a.Clip == b.Clip;
    };
    Gatherings.clear();
    GatheringOfRun.clear();
    for (std::size_t run = 0; run < Runs.size(); ++run) {
        // Where the run's triangles fall on the screen; anything odd overlaps everything.
        constexpr float Everywhere = std::numeric_limits<float>::max();
        Vec2 low(Everywhere), high(-Everywhere);
        for (std::size_t i = Runs[run].FirstIndex; i < endOf(run); ++i) {
            const Vec4 clip = viewProjection * Vec4(Vertices[Indices[i]].Position, 1);
            const Vec2 point = Vec2(clip) / clip.w;
            if (!(clip.w > 0) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
                low = Vec2(-Everywhere);
                high = Vec2(Everywhere);
                break;
            }
            low = glm::min(low, point);
            high = glm::max(high, point);
        }

        std::optional<std::size_t> joined;
        const std::size_t nearest = Gatherings.size() > FarthestLook ? Gatherings.size() - FarthestLook : 0;
        for (std::size_t g = Gatherings.size(); g-- > nearest;) {
            Gathering& gathering = Gatherings[g];
            if (sameLook(Runs[gathering.FirstRun], Runs[run])) {
                joined = g;
                gathering.Low = glm::min(gathering.Low, low);
                gathering.High = glm::max(gathering.High, high);
                break;
            }
            if (Overlap(gathering.Low, gathering.High, low, high)) break;
        }
        if (!joined) {
            joined = Gatherings.size();
            Gatherings.push_back({run, low, high});
        }
        GatheringOfRun.push_back(static_cast<std::uint32_t>(*joined));
    }
    if (Gatherings.size() == Runs.size()) return;

    GatheredIndices.clear();
    GatheredRuns.clear();
    for (std::size_t g = 0; g < Gatherings.size(); ++g) {
        GatheredRuns.push_back(Runs[Gatherings[g].FirstRun]);
        GatheredRuns.back().FirstIndex = GatheredIndices.size();
        for (std::size_t run = Gatherings[g].FirstRun; run < Runs.size(); ++run) {
            if (GatheringOfRun[run] != g) continue;
            GatheredIndices.insert(GatheredIndices.end(),
                                   Indices.begin() + static_cast<std::ptrdiff_t>(Runs[run].FirstIndex),
                                   Indices.begin() + static_cast<std::ptrdiff_t>(endOf(run)));
        }
    }
    Indices.swap(GatheredIndices);
    Runs.swap(GatheredRuns);
}

}  // namespace vh
