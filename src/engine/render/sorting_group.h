#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Makes the renderers on and below its object one flat figure at the object's depth, so that two figures never
/// interleave. Their own small depths then only order them. Of nested groups the outermost counts.
class SortingGroup final : public Component {
public:
    void Describe(Members& members) override;

    /// Settles the order of groups at the same depth.
    std::uint32_t Number() const { return m_Number; }

    int Order = 0;
    /// The width of the soft shadow below it. With 0 it has one only when one of its renderers casts shadows.
    float ShadowSize = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::uint32_t m_Number = 0;
};

}  // namespace vh
