/*
 * Places its object at the leader's position plus the offset, on binding and late in each frame,
 * while a `DestroyAlongWith` link ties their ends together.
 */
#include "core/stick_to_object.h"

#include "core/destroy_along_with.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(StickToObject, Component, PositionOffset, m_LeaderObject)

void StickToObject::SetLeaderObject(Ref<Object> leader) {
    m_LeaderObject = leader;
    if (!leader) return DestroyObject();
    if (Link) {
        Link->SetListeningObject(leader);
    } else {
        Link = DestroyAlongWith::Bind(*this, leader);
    }
    // `OnStart` switches off a follower that has no leader yet.
    SetEnabled(true);
    Follow();
}

void StickToObject::OnStart() {
    if (!m_LeaderObject) SetEnabled(false);
}

void StickToObject::Follow() {
    if (m_LeaderObject) SetPosition(m_LeaderObject->Position() + PositionOffset);
}

}  // namespace vh
