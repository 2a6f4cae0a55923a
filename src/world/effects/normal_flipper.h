#pragma once

#include "engine/scene/component.h"

namespace vh {

class Renderer;

/// Keeps the lighting of a paper doll's parts right when the figure is seen from behind: it turns the normals of its
/// renderers about z, and touches nothing else of them.
class NormalFlipper final : public Component {
public:
    /// What the flipper keeps of one renderer.
    struct PropertyBlock {
        /// +1 or -1.
        float FlipNormalsZ = 1;
    };

    void Describe(Members& members) override;

    /// +1 or -1; a change writes the sign to every renderer's block.
    void SetFlipScaleZ(float sign);
    /// +1 where the renderer has no block.
    float FlipOf(const Renderer& renderer) const;

    std::vector<Ref<Renderer>> Excluded;
    std::vector<std::pair<Ref<Renderer>, PropertyBlock>> AllRenderersProps;
    float currentScaleZ = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    static constexpr float BackFrom = 65, BackTo = 235;
};

}  // namespace vh
