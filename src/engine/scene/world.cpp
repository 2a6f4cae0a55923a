/*
 * Creates the run's objects and components, runs their callbacks and destroys them in two phases.
 * What is doomed first gets its destruction callbacks, and FreeEnded releases memory only after
 * the last of these, so pointers used inside a callback still hold. Emptying a scene repeats that
 * cycle until no root is left.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace vh {

// The unnamed first scene gives ActiveScene a target before anything is loaded.
World::World() { ActiveScene = *LoadedScenes.emplace_back(std::make_unique<Scene>("")); }

World::~World() = default;

World& World::OfThisRun() {
    static RunLocal<World> world;
    return *world;
}

Object& World::NewObject(std::string name, Object* parent, Scene* scene) {
    std::unique_ptr<Object> made(new Object);
    Object& object = *made;
    Objects.emplace(&object, std::move(made));
    // Index sorts by Serial, so the number must be set before the object enters ByName.
    object.Serial = ++LastSerial;
    object.m_Name = std::move(name);
    Index(ByName, object.m_Name, object);
    object.Relink(parent, scene ? scene : ActiveScene.Pointer());
    return object;
}

Component& World::NewComponent(Object& object, const ComponentType& type) {
    Component& component = *object.Components.emplace_back(type.Make());
    component.Host = &object;
    component.Serial = ++LastSerial;
    component.m_Type = &type;
    object.AnyHearsTriggerStay = object.AnyHearsContactStay = true;
    // A new component joins all three lists, whichever callbacks it wants; FreeEnded later drops
    // it from those whose Wants flag is false.
    for (auto* list : {&ByType[&type], &StepList, &FrameList, &LateList}) list->push_back(&component);
    return component;
}

void World::Index(ObjectIndex& index, const std::string& key, Object& object) {
    if (key.empty()) return;
    auto& bucket = index[key];
    const auto older = [](const Object* a, const Object* b) { return a->Serial < b->Serial; };
    // An object can receive its key long after it was made. With serials 3 and 9 in the bucket,
    // object 5 goes between them.
    bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), &object, older), &object);
}

void World::Unindex(ObjectIndex& index, const std::string& key, Object& object) {
    const auto bucket = index.find(key);
    if (bucket == index.end()) return;
    std::erase(bucket->second, &object);
    if (bucket->second.empty()) index.erase(bucket);
}

void World::StartComponents() {
    // OnStart may queue further components. Taking the batch out first keeps the loop's vector
    // unchanged, and the newcomers get the next round.
    while (!ToStart.empty()) {
        std::vector<Component*> batch = std::exchange(ToStart, {});
        std::sort(batch.begin(), batch.end(), [](const auto* a, const auto* b) { return a->Serial < b->Serial; });
        for (Component* component : batch) {
            // Started is set before the call, so a second entry for the same component is skipped.
            // One that is not Live leaves the queue unstarted.
            if (!component->Live || component->Started) continue;
            component->Started = component->Running = true;
            Guard(component, [&] { component->OnStart(); });
        }
    }
}

// Pending starts run first, so a component gets OnStart before its first turn. The count is read
// once: components appended by a callback wait for the next run, and indexing survives the
// reallocation they may cause.
template <void (Component::*Callback)()>
void World::RunCallbacks(const std::vector<Component*>& list) {
    StartComponents();
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (!component.Running) continue;
        try {
            (component.*Callback)();
        } catch (...) {
            Log::CurrentException(component.Name());
        }
    }
}

void World::RunStepCallbacks() { RunCallbacks<&Component::OnStep>(StepList); }
void World::RunFrameCallbacks() { RunCallbacks<&Component::OnFrame>(FrameList); }
void World::RunLateCallbacks() { RunCallbacks<&Component::OnLateFrame>(LateList); }

void World::DestroyDoomed() {
    // A destruction callback may doom more, and nothing is freed until all of them have run.
    while (!DoomedObjects.empty() || !DoomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(DoomedComponents, {})) {
            if (component) EndComponent(*component);
        }
        for (const Ref<Object>& object : std::exchange(DoomedObjects, {})) {
            if (object) EndTree(*object);
        }
    }
    FreeEnded();
}

void World::EndTree(Object& root) {
    // An object doomed twice, or along with its parent, is ended once.
    if (std::exchange(root.Ending, true)) return;
    EndedObjects.push_back(&root);
    // The size is read again on each pass, so a component added by an OnDestroy is ended too. The
    // children are walked on a copy, since callbacks may change the list.
    for (std::size_t i = 0; i < root.Components.size(); ++i) EndComponent(*root.Components[i]);
    for (Object* child : std::vector(root.ChildObjects)) EndTree(*child);
}

void World::EndComponent(Component& component) {
    if (std::exchange(component.Ending, true)) return;
    EndedComponents.push_back(&component);
    ListsAreStale = true;
    component.RefreshLive();
    Guard(&component, [&] { component.OnDestroy(); });
}

void World::FreeEnded() {
    // The callback lists hold plain pointers and must be purged while the ended components still
    // exist.
    if (std::exchange(ListsAreStale, false)) {
        std::erase_if(ToStart, [](const Component* c) { return c->Ending; });
        std::erase_if(StepList, [](const Component* c) { return c->Ending || !c->WantsStep; });
        std::erase_if(FrameList, [](const Component* c) { return c->Ending || !c->WantsFrame; });
        std::erase_if(LateList, [](const Component* c) { return c->Ending || !c->WantsLateFrame; });
    }
    for (Component* component : EndedComponents) component->EndLife();
    for (Object* object : EndedObjects) {
        object->EndLife();
        Unindex(ByName, object->m_Name, *object);
        Unindex(ByTag, object->m_Tag, *object);
        // Only the top of an ended tree leaves its siblings; further down, the list disappears
        // with its parent.
        if (!object->ParentObject || !object->ParentObject->Ending) std::erase(object->Siblings(), object);
    }
    // Erasing from the host frees the component, so the objects themselves have to go last.
    for (Component* component : std::exchange(EndedComponents, {})) {
        std::erase(ByType[component->m_Type], component);
        std::erase_if(component->Host->Components, [&](const auto& each) { return each.get() == component; });
    }
    for (const Object* object : std::exchange(EndedObjects, {})) Objects.erase(object);
}

void World::EmptyScene(Scene& scene) {
    Unloading = true;
    // A destruction callback may make new roots here, hence the loop.
    while (!scene.RootObjects.empty()) {
        for (Object* root : scene.RootObjects) root->DestroyObject();
        DestroyDoomed();
    }
    Unloading = false;
}

std::vector<std::string> World::EmptyAllScenes() {
    std::vector<std::string> names;
    // All scenes are doomed before the first is emptied, so their objects end in the same round.
    for (const auto& scene : LoadedScenes) {
        for (Object* root : scene->RootObjects) root->DestroyObject();
        if (!scene->Name().empty()) names.push_back(scene->Name());
    }
    for (const auto& scene : LoadedScenes) EmptyScene(*scene);
    // It takes whatever the destruction callbacks of the others made.
    EmptyScene(*ActiveScene);
    return names;
}

void World::DestroyEverything() {
    // Callbacks of kept objects may fill a scene again and the other way round, so this repeats
    // until nothing exists.
    while (!Objects.empty()) {
        for (Object* root : KeptObjects.RootObjects) root->DestroyObject();
        EmptyAllScenes();
        EmptyScene(KeptObjects);
    }
}

}  // namespace vh
