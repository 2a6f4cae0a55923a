#pragma once

#include <string>
#include <vector>

#include "engine/base/operation.h"
#include "engine/base/run_local.h"
#include "engine/scene/object.h"

namespace vh {

/// A loaded scene. It owns its objects, and any work that should last as long as it does.
class Scene final : public Owner {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}

    /// The address that it was loaded from.
    const std::string& Name() const { return m_Name; }
    std::vector<Ref<Object>> Roots() const { return {RootObjects.begin(), RootObjects.end()}; }
    std::string LogName() const override { return m_Name; }

private:
    friend class Object;
    friend class World;

    std::string m_Name;
    std::vector<Object*> RootObjects;
};

/// Loads and unloads scenes. Each request is carried out at the start of the next frame.
class Scenes {
public:
    /// Replaces all loaded scenes and becomes the active one. On a failure, which is logged too, the old ones stay.
    static Operation<Ref<Scene>> Load(std::string address);
    /// Loads it beside the others.
    static Operation<Ref<Scene>> Add(std::string address);
    /// When it was the active scene, the newest other one becomes active.
    static Operation<> Unload(Ref<Scene> scene);

    /// Where new objects go. There always is one; before the first load it has no name.
    static Ref<Scene> Active();
    static void SetActive(Ref<Scene> scene);
    static Ref<Scene> Find(std::string_view name);
    /// Whether objects are being destroyed because their scene or the run ends.
    static bool IsUnloading();

    /// After the creation callbacks of its objects, before they start.
    static inline RunLocal<Event<Ref<Scene>>> LoadedDispatcher;
    /// With the scene's name, after its objects are gone.
    static inline RunLocal<Event<std::string>> UnloadedDispatcher;
    static inline RunLocal<Event<Ref<Scene>>> ActiveChangedDispatcher;

private:
    static Operation<Ref<Scene>> Request(std::string address, bool alone);
    static Ref<Scene> Open(const std::string& address, bool alone);
};

}  // namespace vh
