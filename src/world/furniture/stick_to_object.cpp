/*
 * Puts its object at the leader's position plus an offset, at the start and on late frames, and
 * leaves rotation and scale alone.
 */
#include "world/furniture/stick_to_object.h"

#include "core/destroy_along_with.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(StickToObject, Component, PositionOffset)

void StickToObject::SetLeaderObject(const Ref<Object>& leader) {
    m_LeaderObject = leader;
    if (!leader) return DestroyObject();
    DestroyAlongWith::Bind(*TheObject(), leader);
    // Wakes the component again if OnStart switched it off for want of a leader.
    SetEnabled(true);
}

void StickToObject::OnStart() {
    if (!m_LeaderObject) return SetEnabled(false);
    Follow();
}

void StickToObject::OnLateFrame() { Follow(); }

void StickToObject::Follow() {
    if (m_LeaderObject) SetPosition(m_LeaderObject->Position() + PositionOffset);
}

}  // namespace vh
