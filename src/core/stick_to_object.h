#pragma once

#include "engine/scene/component.h"

namespace vh {

class DestroyAlongWith;

/// Keeps its object at a leader's position, plus an offset, and ends it with the leader. It neither turns nor mirrors
/// with the leader, as a child would.
class StickToObject final : public Component {
public:
    void Describe(Members& members) override;

    Ref<Object> LeaderObject() const { return m_LeaderObject; }
    /// Follows the leader from now on, and ends with it; none ends the follower at once.
    void SetLeaderObject(Ref<Object> leader);

    Vec3 PositionOffset{0};

private:
    void OnStart() override;
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Object> m_LeaderObject;
    Ref<DestroyAlongWith> Link;
};

}  // namespace vh
