/*
 * Tracks which colliders are inside a trigger or on top of a solid one, and raises events when the
 * first comes and the last goes. Contact callbacks add and remove entries, while a routine that
 * wakes at each step drops colliders that vanished without an exit. The trigger recorder raises
 * its events as its list fills and empties; the other compares a fresh count of those on top with
 * the previous step's.
 */
#include "world/switches/presence_recorders.h"

#include <algorithm>

#include "core/helpers/wall_ground_checker.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"

namespace vh {

Ref<Object> MoverOf(const Ref<Collider>& collider) {
    if (!collider) return nullptr;
    const Ref<RigidBody> body = collider->Body();
    return body ? body->TheObject() : collider->TheObject();
}

bool IsLiveCollider(const Ref<Collider>& collider) { return collider && collider->IsEnabledAndActive(); }

void ForgetGoneColliders(std::vector<Ref<Collider>>& colliders, const Ref<Collider>& own) {
    if (!IsLiveCollider(own)) colliders.clear();
    // Counting down means that an erase shifts only entries already checked: for three entries i
    // takes 2, 1 and 0, and an empty list does not enter the loop.
    for (std::size_t i = colliders.size(); i-- > 0;) {
        if (!IsLiveCollider(colliders[i])) colliders.erase(colliders.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RemoveOne(std::vector<Ref<Collider>>& colliders, const Ref<Collider>& collider) {
    const auto found = std::find(colliders.begin(), colliders.end(), collider);
    // One entry goes, so a collider listed twice is still counted after one exit.
    if (found != colliders.end()) colliders.erase(found);
}

void ObjectsInMeTriggerRecorder::OnCreate() { m_TheCollider = Get<Collider>(); }

void ObjectsInMeTriggerRecorder::OnTriggerEnter(const Contact& contact) {
    m_CollidersInMe.push_back(contact.Other);
    if (m_CollidersInMe.size() != 1) return;
    OnFirstTriggerEnter.Raise();
    Checking.Cancel();
    Checking = Run(CheckForGoneColliders());
}

void ObjectsInMeTriggerRecorder::OnTriggerExit(const Contact& contact) {
    // The routine may already have emptied the list and told of the last exit, and a late exit
    // must not tell it again.
    if (m_CollidersInMe.empty()) return;
    RemoveOne(m_CollidersInMe, contact.Other);
    if (!m_CollidersInMe.empty()) return;
    OnLastTriggerExit.Raise();
    Checking.Cancel();
}

// Nothing leaves a trigger by being destroyed or switched off, so the recorder looks for those itself.
Routine ObjectsInMeTriggerRecorder::CheckForGoneColliders() {
    while (!m_CollidersInMe.empty()) {
        co_await NextStep();
        ForgetGoneColliders(m_CollidersInMe, m_TheCollider);
        // An ordinary last exit cancels this routine, so an empty list here means that the entries
        // were dropped just above.
        if (m_CollidersInMe.empty()) OnLastTriggerExit.Raise();
    }
}

void ObjectsOnMeRecorder::OnCreate() {
    for (const Ref<Collider>& collider : GetAll<Collider>()) {
        // With several solid colliders, the last one found is kept.
        if (!collider->IsTrigger()) m_TheCollider = collider;
    }
}

std::vector<Ref<Collider>> ObjectsOnMeRecorder::ObjectsOnTop() const {
    std::vector<Ref<Collider>> onTop;
    if (!m_TheCollider) return onTop;
    for (const Ref<Collider>& touching : m_ObjectsTouching) {
        if (IsLiveCollider(touching) && WallGroundChecker::GetCurrentGround(touching) == m_TheCollider) {
            onTop.push_back(touching);
        }
    }
    return onTop;
}

void ObjectsOnMeRecorder::OnStep() {
    if (!FirstObjectOnTopDispatcher.HasSubscribers() && !LastObjectOnTopDispatcher.HasSubscribers()) return;
    // Capped, since 65536 would wrap to 0 and read as an empty top.
    const auto onTop = static_cast<std::uint16_t>(std::min<std::size_t>(ObjectsOnTop().size(), UINT16_MAX));
    // Exactly one: two that arrive in the same step make no first arrival, though their leaving is a last departure.
    if (onTop == 1 && NumOnTopPreviousFrame == 0) FirstObjectOnTopDispatcher.Raise();
    // Counts of 0, 1, 2 and 0 over four steps raise the first event at 1 and the last event at the
    // final 0.
    if (onTop == 0 && NumOnTopPreviousFrame != 0) LastObjectOnTopDispatcher.Raise();
    NumOnTopPreviousFrame = onTop;
}

void ObjectsOnMeRecorder::OnContactEnter(const Contact& contact) {
    m_ObjectsTouching.push_back(contact.Other);
    if (m_ObjectsTouching.size() != 1) return;
    Checking.Cancel();
    Checking = Run(CheckForGoneColliders());
}

void ObjectsOnMeRecorder::OnContactExit(const Contact& contact) {
    RemoveOne(m_ObjectsTouching, contact.Other);
    if (m_ObjectsTouching.empty()) Checking.Cancel();
}

Routine ObjectsOnMeRecorder::CheckForGoneColliders() {
    // Has no end of its own: the exit that empties the list cancels it, and a contact that begins
    // a new list replaces it.
    for (;;) {
        co_await NextStep();
        ForgetGoneColliders(m_ObjectsTouching, m_TheCollider);
    }
}

}  // namespace vh
