#pragma once

#include "core/stats/event_flags.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

/// On a player's first visit, the camera starts at Xantis, who vanishes in a burst, and drifts over to the player.
/// The player stands still meanwhile. The visit's flag is set by a story trigger, not here.
class XantisCameraPanner final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Template> XantisEffect;
    Ref<Object> Xantis;
    EventFlags::Flags VisitedEventFlag = EventFlags::Flags::Empty;
    /// From Xantis, where the pan begins.
    Vec3 StartOffset{0};
    /// In seconds.
    float PanTime = 10;

private:
    void OnStart() override;
    Routine Pan();
    void Vanish();
};

}  // namespace vh
