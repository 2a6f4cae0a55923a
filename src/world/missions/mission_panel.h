#pragma once

#include <string>

#include "core/stats/event_flags.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

class Label;
class UiImage;

/// One side mission on the missions page of the encyclopedia: hidden until the player starts it, crossed while it is
/// open, and telling what it asks and pays when clicked.
class MissionPanel final : public Component {
public:
    /// What the page's description says of this mission.
    std::string DescriptionText() const;
    /// Bound to the panel's button.
    void ShowDescription();

    Asset<vh::Sprite> XMark_sprite;
    Ref<UiImage> MissionStatusMark;
    Ref<Label> Mission_txt, DescOutput_txt;
    EventFlags::Flags StartFlag{}, CompleteFlag{};
    std::string Description;

    void Describe(Members& members) override;

private:
    void OnStart() override;
};

}  // namespace vh
