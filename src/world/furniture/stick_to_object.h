#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Keeps its object at a leader's position, and ends with the leader: an effect that stays on a player without being
/// turned or scaled with the player's doll.
class StickToObject final : public Component {
public:
    void Describe(Members& members) override;

    const Ref<Object>& LeaderObject() const { return m_LeaderObject; }
    /// With none the follower's object is destroyed at once.
    void SetLeaderObject(const Ref<Object>& leader);

    Vec3 PositionOffset{0};

private:
    void OnStart() override;
    void OnLateFrame() override;

    void Follow();

    Ref<Object> m_LeaderObject;
};

}  // namespace vh
