#pragma once

#include <vector>

#include "engine/render/gpu/gpu.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/view.h"

namespace vh {

class Camera;
class SortingGroup;

/// Draws what one camera sees, stage by stage. It keeps its lists between pictures only for their memory.
class WorldPainter {
public:
    void Paint(Gpu& gpu, const Camera& camera, float aspect, ShaderQuality shader);

private:
    struct Item {
        const Renderer* Source;
        const SortingGroup* Group;
        Bounds Box;
        Vec3 Origin;
        Vec3 Offset;
    };

    /// Smaller is drawn earlier. Outside a group, the group's fields are the renderer's own.
    struct Rank {
        DrawStage Stage;
        int GroupOrder;
        float GroupNearness;
        std::uint32_t GroupNumber;
        int Order;
        float Nearness;
        std::uint32_t Index;

        bool operator<(const Rank& other) const;
    };

    void Collect(const Camera& camera, const View& view);
    void Add(const Renderer& renderer, const Bounds& box);
    std::span<const Rank> RanksOf(DrawStage stage) const;
    Batch::Look LookOf(const Item& item) const;
    void Submit(Batch& batch, const Item& item, const Batch::Look& look);
    void SubmitStage(Batch& batch, DrawStage stage);
    void SubmitSunken(Batch& batch);
    void SubmitShadows(Batch& batch);
    void SubmitSunShadow(Batch& batch, const Item& item, float groundHeight);
    std::optional<Footing> GroundBelow(Vec3 point, const Renderer* except) const;

    std::vector<Item> m_Items;
    std::vector<Rank> m_Ranks;
    std::vector<std::uint32_t> m_Grounds;
    std::vector<std::pair<std::uint32_t, float>> m_SunShadows;
    DrawList m_List;
    Lighting m_Light;
    float m_Opacity = 1;
};

}  // namespace vh
