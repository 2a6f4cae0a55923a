#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/routine.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace vh {

/// What moves when a collider is pushed about: its body's object, or its own object when it has no body.
Ref<Object> MoverOf(const Ref<Collider>& collider);

/// Tells when the first collider comes into its trigger and when the last one has gone, including those that were
/// destroyed or switched off inside.
class ObjectsInMeTriggerRecorder final : public Component {
public:
    Event<> OnFirstTriggerEnter, OnLastTriggerExit;

    /// One entry for each entering: a collider that came in twice is listed twice.
    const std::vector<Ref<Collider>>& CollidersInMe() const { return m_CollidersInMe; }
    Ref<Collider> TheCollider() const { return m_TheCollider; }

private:
    void OnCreate() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    Routine CheckForGoneColliders();

    std::vector<Ref<Collider>> m_CollidersInMe;
    Ref<Collider> m_TheCollider;
    Task Checking;
};

/// Keeps the bodies that touch its solid collider, and tells when the first one stands on top and the last one has
/// stepped off.
class ObjectsOnMeRecorder final : public Component {
public:
    Event<> FirstObjectOnTopDispatcher, LastObjectOnTopDispatcher;

    /// One entry for each contact that began.
    const std::vector<Ref<Collider>>& ObjectsTouching() const { return m_ObjectsTouching; }
    /// Those touching whose ground is this collider, as they stand now.
    std::vector<Ref<Collider>> ObjectsOnTop() const;
    Ref<Collider> TheCollider() const { return m_TheCollider; }

private:
    void OnCreate() override;
    void OnStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    Routine CheckForGoneColliders();

    std::vector<Ref<Collider>> m_ObjectsTouching;
    Ref<Collider> m_TheCollider;
    std::uint16_t NumOnTopPreviousFrame = 0;
    Task Checking;
};

/// Whether a collider is there to be counted: not destroyed and not switched off.
bool IsLiveCollider(const Ref<Collider>& collider);
/// Takes out, from the last to the first, the entries that are no longer live; empties it when `own` is switched off.
void ForgetGoneColliders(std::vector<Ref<Collider>>& colliders, const Ref<Collider>& own);
/// Takes out one entry of `collider`, if it is there.
void RemoveOne(std::vector<Ref<Collider>>& colliders, const Ref<Collider>& collider);

}  // namespace vh
