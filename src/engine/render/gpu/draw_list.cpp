/*
 * Reorders the runs of a draw list so that fewer draw calls give the same picture. GatherRuns has
 * CoverRuns project the quads into boxes, lets each run join an earlier gathering of its look
 * unless something it overlaps lies between, and then rebuilds the indices in the new order.
 * Vertices stay where they are. The boxes, covers and links hold positions in the current list, so
 * they mean something only within one call.
 */
#include "engine/render/gpu/draw_list.h"

#include <cmath>
#include <limits>

namespace vh {
namespace {

/// How far back a run looks for one to join; enough for the pages of a scene's atlases.
constexpr std::size_t FarthestLook = 64;

/// Each box covers this many indices: the two triangles of a quad.
constexpr std::size_t IndicesPerBox = 6;
constexpr float Everywhere = std::numeric_limits<float>::max();
/// How many pairs of boxes a list may compare; past that, what overlaps as a whole counts as overlapping, so that a
/// list of many thousand quads stays cheap to gather.
constexpr std::size_t MostComparisons = 1 << 16;

}  // namespace

// Boxes that merely touch count as overlapping, which at worst costs a draw call and never changes
// the order of what overlaps.
bool DrawList::Box::Overlaps(const Box& other) const {
    return Low.x <= other.High.x && other.Low.x <= High.x && Low.y <= other.High.y && other.Low.y <= High.y;
}

void DrawList::Box::Add(const Box& other) {
    Low = glm::min(Low, other.Low);
    High = glm::max(High, other.High);
}

void DrawList::CoverRuns(const Mat4& viewProjection) {
    Boxes.clear();
    Covers.clear();
    for (std::size_t run = 0; run < Runs.size(); ++run) {
        Cover cover{{Vec2(Everywhere), Vec2(-Everywhere)}, Boxes.size(), 0};
        const std::size_t end = EndOf(run);
        // A run of 9 indices gets two boxes, one for the first six and one for the last three.
        for (std::size_t start = Runs[run].FirstIndex; start < end; start += IndicesPerBox) {
            // Starts inside out, so that the first point added becomes both of its corners.
            Box box{Vec2(Everywhere), Vec2(-Everywhere)};
            for (std::size_t i = start; i < std::min(start + IndicesPerBox, end); ++i) {
                const Vec4 clip = viewProjection * Vec4(Vertices[Indices[i]].Position, 1);
                const Vec2 point = Vec2(clip) / clip.w;
                // Anything odd overlaps everything.
                if (!(clip.w > 0) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
                    box = {Vec2(-Everywhere), Vec2(Everywhere)};
                    break;
                }
                box.Add({point, point});
            }
            cover.Whole.Add(box);
            Boxes.push_back(box);
        }
        cover.EndBox = Boxes.size();
        Covers.push_back(cover);
    }
}

bool DrawList::Overlaps(std::size_t run, const Gathering& gathering) {
    const Cover& cover = Covers[run];
    // The cheap tests come first: the whole gathering, then each member, then box against box.
    if (!gathering.Whole.Overlaps(cover.Whole)) return false;
    for (std::size_t member = gathering.FirstRun; member != NoRun; member = NextInGathering[member]) {
        const Cover& other = Covers[member];
        if (!other.Whole.Overlaps(cover.Whole)) continue;
        for (std::size_t a = other.FirstBox; a < other.EndBox; ++a) {
            if (!Boxes[a].Overlaps(cover.Whole)) continue;
            // The count runs on over the whole list. If two runs of 300 quads cross as wholes but
            // no boxes meet, it reaches 65700 after 219 boxes, and the next one answers true. That
            // answer only keeps the run from moving further back.
            if (Comparisons > MostComparisons) return true;
            Comparisons += cover.EndBox - cover.FirstBox;
            for (std::size_t b = cover.FirstBox; b < cover.EndBox; ++b) {
                if (Boxes[a].Overlaps(Boxes[b])) return true;
            }
        }
    }
    return false;
}

void DrawList::GatherRuns(const Mat4& viewProjection) {
    if (Runs.size() < 2) return;
    const auto sameLook = [](const Run& a, const Run& b) {
        return BindingOf(a.Picture.get()) == BindingOf(b.Picture.get()) && a.HasEffects == b.HasEffects &&
               a.Clip == b.Clip && a.Multiplies == b.Multiplies;
    };
    CoverRuns(viewProjection);
    Comparisons = 0;
    Gatherings.clear();
    NextInGathering.assign(Runs.size(), NoRun);
    for (std::size_t run = 0; run < Runs.size(); ++run) {
        bool joined = false;
        const std::size_t nearest = Gatherings.size() > FarthestLook ? Gatherings.size() - FarthestLook : 0;
        // Goes from the newest gathering to the oldest. The look is compared before the overlap,
        // since a run may join what it overlaps: its triangles still come after. For looks A, B,
        // A, the last run joins the first only if it clears B.
        for (std::size_t g = Gatherings.size(); g-- > nearest;) {
            Gathering& gathering = Gatherings[g];
            if (sameLook(Runs[gathering.FirstRun], Runs[run])) {
                NextInGathering[gathering.LastRun] = run;
                gathering.LastRun = run;
                // The bounds must grow with each member, or later runs would pass over this one
                // unseen.
                gathering.Whole.Add(Covers[run].Whole);
                joined = true;
                break;
            }
            if (Overlaps(run, gathering)) break;
        }
        if (!joined) Gatherings.push_back({run, run, Covers[run].Whole});
    }
    if (Gatherings.size() == Runs.size()) return;

    GatheredIndices.clear();
    GatheredRuns.clear();
    for (const Gathering& gathering : Gatherings) {
        // The first member's picture can stand for all, because they share a binding and each
        // vertex carries its own page.
        GatheredRuns.push_back(Runs[gathering.FirstRun]);
        GatheredRuns.back().FirstIndex = GatheredIndices.size();
        for (std::size_t run = gathering.FirstRun; run != NoRun; run = NextInGathering[run]) {
            // EndOf reads the old runs and indices, so the new ones are built apart and swapped in
            // only at the end.
            GatheredIndices.insert(GatheredIndices.end(),
                                   Indices.begin() + static_cast<std::ptrdiff_t>(Runs[run].FirstIndex),
                                   Indices.begin() + static_cast<std::ptrdiff_t>(EndOf(run)));
        }
    }
    Indices.swap(GatheredIndices);
    Runs.swap(GatheredRuns);
}

}  // namespace vh
