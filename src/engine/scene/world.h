/*
 * Keeps each object in one owning map, while indexes and callback lists point into it without
 * owning. Creation fills them, the Doomed lists collect what has to go, and DestroyDoomed passes
 * it through the Ended lists to its release. Friend classes reach this state directly, so they
 * share the duty of keeping it consistent.
 */
#pragma once

#include <unordered_map>

#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace vh {

/// Objects by a text, oldest first.
using ObjectIndex = std::unordered_map<std::string, std::vector<Object*>, TextHash, std::equal_to<>>;

/// Holds every object of the run and gives their components their turns. Only the engine uses it.
class World {
public:
    World();
    ~World();
    static World& OfThisRun();

    void StartComponents();
    void RunStepCallbacks();
    void RunFrameCallbacks();
    void RunLateCallbacks();
    void DestroyDoomed();
    /// Destroys every object, also those kept across scenes.
    void DestroyEverything();

    std::size_t ObjectCount() const { return Objects.size(); }

private:
    friend class Assembly;
    friend class Component;
    friend class Node;
    friend class Object;
    friend class Scenes;

    Object& NewObject(std::string name, Object* parent, Scene* scene);
    Component& NewComponent(Object& object, const ComponentType& type);
    static void Index(ObjectIndex& index, const std::string& key, Object& object);
    static void Unindex(ObjectIndex& index, const std::string& key, Object& object);

    template <void (Component::*Callback)()>
    void RunCallbacks(const std::vector<Component*>& list);

    void EmptyScene(Scene& scene);
    /// Gives the names of the scenes.
    std::vector<std::string> EmptyAllScenes();
    void EndTree(Object& root);
    void EndComponent(Component& component);
    void FreeEnded();

    // Counts objects and components together, so a lower serial means an older one.
    std::uint64_t LastSerial = 0;
    std::vector<std::unique_ptr<Scene>> LoadedScenes;
    Ref<Scene> ActiveScene;
    // Stays outside LoadedScenes, so EmptyAllScenes leaves it alone.
    Scene KeptObjects{"kept across scenes"};
    // True while EmptyScene runs.
    bool Unloading = false;

    // Keyed by the object's own address, so a plain pointer is enough to free it.
    std::unordered_map<const Object*, std::unique_ptr<Object>> Objects;
    ObjectIndex ByName, ByTag;
    std::unordered_map<const ComponentType*, std::vector<Component*>> ByType;

    std::vector<Component*> ToStart, StepList, FrameList, LateList;
    // Set when a component ends, and spares FreeEnded the scan of the lists otherwise.
    bool ListsAreStale = false;

    std::vector<Ref<Object>> DoomedObjects;
    std::vector<Ref<Component>> DoomedComponents;
    // Ended but not yet freed; FreeEnded empties both lists.
    std::vector<Object*> EndedObjects;
    std::vector<Component*> EndedComponents;
};

}  // namespace vh
