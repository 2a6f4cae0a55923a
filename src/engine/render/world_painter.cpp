/*
 * Turns the renderers that a camera sees into sorted ranks and draws them in stages, from solid
 * things to upright ones. `Collect` fills m_Items through `Add`; the ranks and m_Grounds hold
 * indices into it, so m_Items must keep its order until the picture is done. Stages go into a
 * batch and are flushed with a layering and depth bias chosen for them. Shadows follow the ground
 * they lie on, and uprights standing in water are drawn both before and after it.
 */
#include "engine/render/world_painter.h"

#include <tuple>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_world.h"
#include "engine/render/sorting_group.h"

namespace vh {
namespace {

// Flat things are drawn as if a little nearer, so that the ground cuts off neither toes nor what lies on it.
constexpr float GroundBias = 0.02f;
constexpr float UprightBias = 0.2f;
// Depth within this distance of a group only orders its parts, and does not slide them over the screen.
constexpr float GroupThickness = 0.25f;

constexpr Color ShadowColor{0.1f, 0.07f, 0.2f, 1};
constexpr float BlobOpacity = 0.36f;
constexpr float BlobFadeHeight = 6;
constexpr float BlobRoundness = 0.8f;
constexpr float DefaultBlobSize = 0.9f;
constexpr float SolidBlobSpread = 1.7f;
const Vec2 PropBlob{0.75f, 0.35f};
constexpr float SunShadowOpacity = 0.2f;
constexpr float LowestSun = 0.9f;
constexpr float ShortestReach = 0.45f;
// The search for ground starts this far up, in case the feet have sunk in.
constexpr float AnkleHeight = 0.3f;

/// A shadow may reach into the picture from outside it.
Bounds WithShadow(const Renderer& renderer, Bounds box) {
    // A box 2 high grows by 2 to either side along x and by 1 along z. This wider box serves only
    // the test for being seen; `Add` gets the true one.
    if (renderer.CastShadows) box.Extents += Vec3(2 * box.Extents.y, 0, box.Extents.y);
    return box;
}

void SubmitBlob(Batch& batch, const Footing& ground, Vec2 size, float height) {
    // On the ground the strength is 1 and the dot is as wide as `size`. At a height of 3 it is
    // 0.5, with three quarters of the width and half the opacity; from 6 up nothing shows.
    const float strength = 1 - Clamp01(height / BlobFadeHeight);
    const Vec2 radius = size * Lerp(0.25f, 0.5f, strength);
    // Both axes lie in the plane of the ground, so the dot follows a slope instead of cutting into
    // it.
    const Vec3 right = Normalized(glm::cross(ground.Normal, Axis::Forward)) * radius.x;
    const Vec3 back = Normalized(glm::cross(right, ground.Normal)) * radius.y;
    const Vec3 center = ground.Point;
    batch.SetLook({.Tint = batch.Light.Ambient});
    batch.Quad(Batch::SoftDot(),
               {center - right - back, center + right - back, center + right + back, center - right + back}, {},
               ShadowColor.WithAlpha(BlobOpacity * strength));
}

}  // namespace

bool WorldPainter::Rank::operator<(const Rank& other) const {
    if (Stage != other.Stage) return Stage < other.Stage;
    if (GroupOrder != other.GroupOrder) return GroupOrder < other.GroupOrder;
    if (GroupNearness != other.GroupNearness) return GroupNearness < other.GroupNearness;
    // The group number keeps the parts of two groups at one depth from mixing, and the index,
    // which no two items share, settles the last ties.
    return std::tie(GroupNumber, Order, Nearness, Index) <
           std::tie(other.GroupNumber, other.Order, other.Nearness, other.Index);
}

void WorldPainter::Paint(Gpu& gpu, const Camera& camera, float aspect, ShaderQuality shader) {
    const View view = camera.ViewFor(aspect);
    m_Light = shader == ShaderQuality::High ? Light::Gather(view, camera.DrawPosition()) : Lighting{};
    // `LookOf` reads m_Light and m_Opacity, so both are set before anything is submitted.
    m_Opacity = camera.Opacity;
    Collect(camera, view);

    Batch batch(m_List, m_Light, view.TowardViewer());
    const auto flush = [&](Layering layering, float bias) {
        gpu.Draw(m_List, camera.IsOverlay ? Layering::OnTop : layering, view.Projection(bias), m_Light);
    };
    SubmitStage(batch, DrawStage::Solid);
    flush(Layering::Solid, 0);
    SubmitStage(batch, DrawStage::Ground);
    flush(Layering::Blended, GroundBias);
    if (camera.Shadows && !camera.IsOverlay) SubmitShadows(batch);
    flush(Layering::OnSolid, GroundBias);
    SubmitSunken(batch);
    flush(Layering::Blended, UprightBias);
    SubmitStage(batch, DrawStage::Water);
    flush(Layering::Veil, 0);
    SubmitStage(batch, DrawStage::Upright);
    flush(Layering::Blended, UprightBias);
}

void WorldPainter::Collect(const Camera& camera, const View& view) {
    m_Items.clear();
    m_Ranks.clear();
    m_Grounds.clear();
    for (const Ref<Renderer>& renderer : RenderWorld::Get().Renderers) {
        if (!renderer || !renderer->IsEnabledAndActive() || !camera.Draws(*renderer)) continue;
        Guard(renderer->Name(), [&] {
            const Bounds box = renderer->WorldBounds();
            if (view.Sees(WithShadow(*renderer, box))) Add(*renderer, box);
        });
    }
    std::sort(m_Ranks.begin(), m_Ranks.end());
}

void WorldPainter::Add(const Renderer& renderer, const Bounds& box) {
    const DrawStage stage = renderer.Stage();
    const auto index = static_cast<std::uint32_t>(m_Items.size());
    const Vec3 origin = renderer.DrawPosition();
    // A NaN depth would break the strict ordering that std::sort relies on, so such a renderer is
    // left out.
    if (!IsFinite(origin)) return;
    Item item{&renderer, nullptr, box, origin, Vec3(0)};
    // Nearness is minus z, so the farther is drawn first: z 5 gives -5 and comes before z 1 with
    // -1.
    Rank rank{stage, renderer.Order, -origin.z, 0, 0, 0, index};

    if (stage == DrawStage::Solid) {
        // The highest first, since whatever it hides need not be shaded at all.
        rank.GroupNearness = -box.Max().y;
        if (renderer.ReceiveShadows) m_Grounds.push_back(index);
    } else if (stage == DrawStage::Ground) {
        // Depth plays no part for flat things: they go by Order, and within one Order by the
        // sequence in which they were collected.
        rank.GroupNearness = 0;
    } else if (const SortingGroup* group = RenderWorld::Get().GroupOf(renderer)) {
        const float depth = group->DrawPosition().z;
        item.Group = group;
        // A part 0.1 behind its group gets an offset of -0.1, which cancels the difference; one
        // that is 1 behind gets just -0.25.
        item.Offset.z = std::clamp(depth - origin.z, -GroupThickness, GroupThickness);
        // The group's order and depth place it as a whole among the others; the part's own count
        // only inside it.
        rank = {stage, group->Order, -depth, group->Number(), renderer.Order, -origin.z, index};
    }
    m_Items.push_back(item);
    m_Ranks.push_back(rank);
}

Batch::Look WorldPainter::LookOf(const Item& item) const {
    const Renderer& renderer = *item.Source;
    Batch::Look look{.Tint = renderer.Tint, .Hue = renderer.Hue, .Additive = renderer.Additive, .Offset = item.Offset};
    // A flash replaces the tint's colour and is not darkened by the light, but still fades with
    // the tint: alpha 0.5 in both gives 0.25.
    if (renderer.Flash) {
        look.Solid = true;
        look.Tint = renderer.Flash->WithAlpha(renderer.Flash->a * renderer.Tint.a);
    } else if (renderer.Lit) {
        look.LampLit = m_Light.LampReaches(item.Box);
        if (!look.LampLit) look.Tint = look.Tint * m_Light.Ambient;
    }
    look.Tint.a *= m_Opacity;
    return look;
}

void WorldPainter::Submit(Batch& batch, const Item& item, const Batch::Look& look) {
    if (look.Tint.a <= 0) return;
    batch.SetLook(look);
    Guard(item.Source->Name(), [&] { item.Source->Draw(batch); });
}

std::span<const WorldPainter::Rank> WorldPainter::RanksOf(DrawStage stage) const {
    // Both binary searches need m_Ranks sorted with Stage leading. The span points into m_Ranks,
    // so it holds only until the next `Collect`; a stage without items gives an empty one.
    const auto first = std::partition_point(m_Ranks.begin(), m_Ranks.end(), [&](auto& r) { return r.Stage < stage; });
    const auto end = std::partition_point(first, m_Ranks.end(), [&](auto& r) { return r.Stage == stage; });
    return std::span(m_Ranks).subspan(first - m_Ranks.begin(), end - first);
}

void WorldPainter::SubmitStage(Batch& batch, DrawStage stage) {
    for (const Rank& rank : RanksOf(stage)) Submit(batch, m_Items[rank.Index], LookOf(m_Items[rank.Index]));
}

// Water hides what is drawn after it and lies beneath it, so that is drawn before it too, and shows through.
void WorldPainter::SubmitSunken(Batch& batch) {
    const std::span<const Rank> waters = RanksOf(DrawStage::Water);
    if (waters.empty()) return;
    for (const Rank& rank : RanksOf(DrawStage::Upright)) {
        const Item& item = m_Items[rank.Index];
        const bool sunken = std::any_of(waters.begin(), waters.end(), [&](const Rank& water) {
            const Bounds& surface = m_Items[water.Index].Box;
            // The middle of the box's foot is tested at the water's height, because a level sheet
            // has no thickness in which a lower point could lie.
            const Vec3 lowest(item.Box.Center.x, item.Box.Min().y, item.Box.Center.z);
            return lowest.y < surface.Center.y && surface.Contains({lowest.x, surface.Center.y, lowest.z});
        });
        if (sunken) Submit(batch, item, LookOf(item));
    }
}

// Searches the solid, shadow-receiving things collected for this picture and returns the highest
// footing, or nothing when there is none. `except` keeps a solid from catching its own shadow.
std::optional<Footing> WorldPainter::GroundBelow(Vec3 point, const Renderer* except) const {
    point.y += AnkleHeight;
    std::optional<Footing> highest;
    for (const std::uint32_t index : m_Grounds) {
        const Item& ground = m_Items[index];
        const Vec3 gap = glm::abs(point - ground.Box.Center) - ground.Box.Extents;
        if (gap.x > 0 || gap.z > 0 || ground.Source == except) continue;
        const auto footing = ground.Source->FootingBelow(point);
        if (footing && (!highest || footing->Point.y > highest->Point.y)) highest = footing;
    }
    return highest;
}

void WorldPainter::SubmitShadows(Batch& batch) {
    const SortingGroup* shadowed = nullptr;
    m_SunShadows.clear();
    for (const Rank& rank : m_Ranks) {
        const Item& item = m_Items[rank.Index];
        const bool casts = item.Source->CastShadows || (item.Group && item.Group->ShadowSize > 0);
        // A group's parts are neighbours within a stage of the sorted ranks, so remembering the
        // last group is enough to give them one blob together.
        if (!casts || item.Source->Tint.a <= 0 || (item.Group && item.Group == shadowed)) continue;
        shadowed = item.Group;

        const Vec3 middle = item.Group ? item.Group->DrawPosition() : item.Box.Center;
        const auto ground = GroundBelow(middle, item.Source);
        if (!ground) continue;
        const float height = (item.Group ? middle.y : item.Box.Min().y) - ground->Point.y;
        if (item.Group) {
            // A group without a size of its own, but with a part that casts, gets a blob 0.9 wide
            // and 0.72 deep at scale 1.
            const float size = item.Group->ShadowSize > 0 ? item.Group->ShadowSize : DefaultBlobSize;
            SubmitBlob(batch, *ground, Vec2(1, BlobRoundness) * size * std::abs(item.Group->WorldScale().x), height);
        } else {
            const Vec3 size = item.Box.Size();
            const bool isSolid = rank.Stage == DrawStage::Solid;
            // A solid 2 by 1 gets a dot of 3.4 by 1.7. For others both measures come from the
            // width: 2 wide gives 1.5 by 0.7.
            SubmitBlob(batch, *ground, isSolid ? Vec2(size.x, size.z) * SolidBlobSpread : Vec2(size.x) * PropBlob,
                       height);
            if (m_Light.SunShines && !isSolid) m_SunShadows.emplace_back(rank.Index, ground->Point.y);
        }
    }
    // After all the blobs, which then share one draw call.
    for (const auto& [index, groundHeight] : m_SunShadows) SubmitSunShadow(batch, m_Items[index], groundHeight);
}

void WorldPainter::SubmitSunShadow(Batch& batch, const Item& item, float groundHeight) {
    const Vec3 sun = m_Light.SunDirection;
    // The floor of 0.9 limits how far a low sun stretches shadows: with x 0.6 and y -0.3 the shift
    // is 0.67 per unit of height rather than 2.
    const float steepness = std::max(-sun.y, LowestSun);
    // A flat picture lit from its edge would cast a mere line, so shadows always reach back a little.
    const Vec3 fall(sun.x / steepness, -1, std::max(sun.z / steepness, ShortestReach));
    // With ambient green at 0.5 an opaque picture gets 0.2 * 0.5 = 0.1, so shadows thin out in dim
    // light.
    const float opacity = SunShadowOpacity * m_Light.Ambient.g * item.Source->Tint.a;
    Submit(batch, item,
           {.Tint = ShadowColor.WithAlpha(opacity) * m_Light.Ambient, .Fall = fall, .GroundHeight = groundHeight});
}

}  // namespace vh
