#pragma once

#include "engine/scene/component.h"

namespace vh {

class BoxCollider;

/// A ladder, a vine or a climbable wall: a player who walks into its trigger box climbs it until he leaves the box.
///
/// Its first box collider is the climbable face that the climber stands against, and its first trigger box is the
/// region he may climb in; they may be one box.
class ClimbSpot final : public Component {
public:
    Ref<BoxCollider> ClimbRegion() const { return m_ClimbRegion; }
    /// The box whose near face is climbed.
    Ref<BoxCollider> Box() const;

private:
    void OnStart() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    Ref<BoxCollider> m_ClimbRegion;
};

}  // namespace vh
