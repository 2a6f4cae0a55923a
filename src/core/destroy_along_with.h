#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Announces the destruction of its object.
class DestroyedInformer final : public Component {
public:
    Event<> DestroyedDispatcher;

private:
    void OnDestroy() override { DestroyedDispatcher.Raise(); }
};

/// Destroys its object, or only some components, when a leader object is destroyed.
class DestroyAlongWith final : public Component {
public:
    /// Makes `follower` end with `leader`.
    static Ref<DestroyAlongWith> Bind(Node& follower, Ref<Object> leader);

    Ref<Object> ListeningObject() const { return m_ListeningObject; }
    /// With no leader the object is destroyed at once.
    void SetListeningObject(Ref<Object> leader);

    std::vector<Ref<Component>> DestroyComponentsInstead;
    /// Called when the leader goes, before anything is destroyed.
    std::function<void()> Callback;

private:
    void Describe(Members& members) override;
    void OnCreate() override;
    void OnDestroy() override { Unbind(); }

    void OnLeaderDestroyed();
    void Unbind();

    Ref<Object> m_ListeningObject;
    Ref<DestroyedInformer> ListeningObjectInformer;
};

/// Gives an effect, a projectile or a prop's leftovers (the halves of a coconut) their lifetime, counted from
/// their start.
class DestroyAfterTime final : public Component {
public:
    float TimeToDestroy = 5;

private:
    void Describe(Members& members) override;
    void OnStart() override { DestroyObject(TimeToDestroy); }
};

}  // namespace vh
