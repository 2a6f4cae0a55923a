/*
 * Decides when a component is live and keeps the registry of component types. Changes to the
 * enabled flag and the end of creation meet in RefreshLive, which calls OnEnable or OnDisable only
 * when the combined state flips. Destruction and first starts are merely queued on the World.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

bool IsBefore(const ComponentType* type, std::string_view name) { return type->Name < name; }

}  // namespace

void Component::SetEnabled(bool enabled) {
    Enabled = enabled;
    RefreshLive();
}

void Component::DestroyComponent() { World::OfThisRun().DoomedComponents.emplace_back(this); }

void Component::Awaken() {
    Guard(this, [this] { OnCreate(); });
    // Set only after OnCreate, so a SetEnabled call made inside OnCreate stores the flag without
    // firing OnEnable or OnDisable.
    Created = true;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = Created && !Ending && Enabled && Host->Active;
    if (live == Live) return;
    // Stored before the callback, so an OnEnable that disables its own component sees the new
    // state and runs OnDisable at once.
    Live = live;
    Running = live && Started;
    if (live && !Started) World::OfThisRun().ToStart.push_back(this);
    Guard(this, [&] { live ? OnEnable() : OnDisable(); });
}

// The defaults tell the object that this component does not listen, since touches that last are many in a crowd.
void Component::OnTriggerStay(const Contact&) { HearsTriggerStay = false; }
void Component::OnContactStay(const Contact&) { HearsContactStay = false; }

void Component::OnStep() {
    WantsStep = false;
    World::OfThisRun().ListsAreStale = true;
}

void Component::OnFrame() {
    WantsFrame = false;
    World::OfThisRun().ListsAreStale = true;
}

void Component::OnLateFrame() {
    WantsLateFrame = false;
    World::OfThisRun().ListsAreStale = true;
}

ComponentRegistry& ComponentRegistry::OfThisRun() {
    static RunLocal<ComponentRegistry> registry;
    return *registry;
}

void ComponentRegistry::Add(const ComponentType& type) {
    const ComponentType* const known = Find(type.Name);
    // Adding the same type object again is harmless; only a different one with the same name is an
    // error.
    if (known == &type) return;
    if (known) throw GameError("Two component classes are named {}.", type.Name);
    // Inserting at the lower bound keeps the names sorted, which the binary search in Find relies
    // on.
    SortedTypes.insert(std::lower_bound(SortedTypes.begin(), SortedTypes.end(), type.Name, IsBefore), &type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = std::lower_bound(SortedTypes.begin(), SortedTypes.end(), name, IsBefore);
    return found != SortedTypes.end() && (*found)->Name == name ? *found : nullptr;
}

}  // namespace vh
