#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/init_convention.h"
#include "engine/render/sprite_renderer.h"

namespace vh {

/// The hit flash: every sprite of the object and below it is drawn in one plain colour for a moment. Added by whoever
/// was hit, only while the object has none, and removes itself.
class TurnColor final : public Component {
public:
    void Init(float r, float g, float b, float a, float duration);
    /// Removes the flash at once.
    void End();

private:
    void Describe(Members& members) override;
    void OnDestroy() override;

    /// What each renderer showed before, to be given back.
    std::vector<std::pair<Ref<SpriteRenderer>, std::optional<Color>>> OriginalMaterials;
    InitFlag Initialized;
};

}  // namespace vh
