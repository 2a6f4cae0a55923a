/*
 * Ties an object's end to a leader's through a `DestroyedInformer` placed on the leader, whose
 * event leads back here.
 */
#include "core/destroy_along_with.h"

#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(DestroyAlongWith, Component, DestroyComponentsInstead, m_ListeningObject)
VH_DESCRIBE(DestroyAfterTime, Component, TimeToDestroy)

Ref<DestroyAlongWith> DestroyAlongWith::Bind(Node& follower, Ref<Object> leader) {
    const auto link = follower.Add<DestroyAlongWith>();
    link->SetListeningObject(leader);
    return link;
}

void DestroyAlongWith::OnCreate() {
    // A leader from the described fields has no informer yet. The test matters for `Bind`, which
    // adds the component before it sets a leader: a null one would destroy the follower.
    if (m_ListeningObject) SetListeningObject(m_ListeningObject);
}

void DestroyAlongWith::SetListeningObject(Ref<Object> leader) {
    Unbind();
    m_ListeningObject = leader;
    if (!leader) return DestroyObject();
    ListeningObjectInformer = leader->Add<DestroyedInformer>();
    ListeningObjectInformer->DestroyedDispatcher.Add(this, &DestroyAlongWith::OnLeaderDestroyed);
}

void DestroyAlongWith::OnLeaderDestroyed() {
    if (Callback) Guard(this, Callback);
    if (DestroyComponentsInstead.empty()) DestroyObject();
    for (const Ref<Component>& component : DestroyComponentsInstead) {
        if (component) component->DestroyComponent();
    }
}

void DestroyAlongWith::Unbind() {
    if (!ListeningObjectInformer) return;
    // The handler goes first, because destroying the informer raises its event too, which would
    // look like the leader's end.
    ListeningObjectInformer->DestroyedDispatcher.Remove(this);
    ListeningObjectInformer->DestroyComponent();
}

}  // namespace vh
