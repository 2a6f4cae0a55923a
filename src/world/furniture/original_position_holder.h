#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Remembers where its object first stood, so that whatever moves it can put it back.
class OriginalPositionHolder final : public Component {
public:
    Vec3 OriginalPos{0};
    Vec3 OriginalLocalPos{0};
    /// Of an interface element, with z 0; zero for anything else.
    Vec3 OriginalAnchoredPos{0};

private:
    void OnCreate() override;
};

}  // namespace vh
