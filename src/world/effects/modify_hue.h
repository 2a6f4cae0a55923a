#pragma once

#include "engine/scene/component.h"

namespace vh {

class Renderer;

/// Turns a drawing's colours round the colour wheel: a recoloured item, a tinted copy of a plant.
class ModifyHue final : public Component {
public:
    void Describe(Members& members) override;

    /// In hundredths of a full turn; 0 shows the drawing as it was.
    std::uint32_t Hue() const { return m_Hue; }
    void SetHue(std::uint32_t hue);

    /// The renderer's own shift before the first change.
    float OriginalProps = 0;

private:
    void OnStart() override { SetHue(m_Hue); }
    void OnDestroy() override { SetHue(0); }
    void OnFieldsChanged() override { SetHue(m_Hue); }

    std::uint32_t m_Hue = 0;
    bool HasOriginal = false;
};

}  // namespace vh
